#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Shooter/IBubbleManager.h"

namespace Vektal {

enum class PopDecision { Unknown, DoNotPop, PopWithoutActivate, ActivateInsteadOfPop };

struct BubbleWithPopDecision {
    IBubble* bubble = nullptr;
    PopDecision popDecision = PopDecision::Unknown;
};

/// When a colour-clear booster lands, pops what goes with the bubble that it hit: its colour, or its kind. It keeps
/// nothing from one landing to the next, and lasts as long as its shooter.
class ColorClearBoosterBubbleManager : public IBubbleManager {
public:
    /// In the board's order. The preview and the landing both ask this, so they agree.
    [[nodiscard]] static std::vector<BubbleWithPopDecision> CalculateBubblesToPop(const IBubble& hitBubble,
                                                                                  const IBoard& board);
    /// Their cells, without those under fog.
    [[nodiscard]] static std::vector<VectorHex> ForecastCells(const IBubble& hitBubble, const IBoard& board);

    void OnBubbleLandedOnBoard(IBubble* thrownBubble, IBubble* hitBubble, IBoard* board) override;
    void OnUpdate(IBoard* /*board*/) override {}
};

} // namespace Vektal
