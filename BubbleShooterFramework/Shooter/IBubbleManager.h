#pragma once

#include <memory>
#include <vector>

namespace Vektal {

class IBoard;
class IBubble;

/// A rule that spans the board and belongs to no one bubble. The shooter owns its managers for one level.
class IBubbleManager {
public:
    virtual ~IBubbleManager() = default;
    /// After the bubbles' own landing hooks. `hitBubble` may be null.
    virtual void OnBubbleLandedOnBoard(IBubble* thrownBubble, IBubble* hitBubble, IBoard* board) = 0;
    virtual void OnUpdate(IBoard* board) = 0;
};

using BubbleManagerCollection = std::vector<std::unique_ptr<IBubbleManager>>;

} // namespace Vektal
