#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

namespace Vektal {

/// What the selection tool needs of the editor.
class ILevelEditor {
public:
    virtual ~ILevelEditor() = default;

    [[nodiscard]] virtual IBoard& GetBoard() const = 0;
    [[nodiscard]] virtual const IBubbleDatabase& GetBubbleDatabase() const = 0;
    /// The edited level's.
    [[nodiscard]] virtual ColorRandomizerMap ColorRandomizers() const = 0;
};

class IUndo {
public:
    virtual ~IUndo() = default;

    virtual void TakeSnapshot() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

} // namespace Vektal
