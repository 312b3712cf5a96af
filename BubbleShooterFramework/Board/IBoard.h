#pragma once

#include "BubbleShooterFramework/Board/IGrid.h"
#include "BubbleShooterFramework/Bubbles/IBubble.h"
#include "BubbleShooterFramework/Colors/ColorRandomizer.h"
#include "BubbleShooterFramework/Levels/BubbleTypeBubbleDataPair.h"

namespace Vektal {

class IBubbleDatabase;

/// A whole board in save form, for the level editor's undo.
struct BoardMemento {
    std::vector<BubbleTypeBubbleDataPair> Bubbles;
    ColorRandomizerMap ColorRandomizers;
};

/// The bubbles of a level in their grid, and where its cells lie in the scene.
class IBoard : public IGrid<IBubble> {
public:
    Event<IBubble*> BubbleAddedEvent;
    Event<IBubble*> BubbleRemovedEvent;
    /// Columns and rows; raised by every `Resize`, changed or not.
    Event<int, int> BoardSizeChanged;

    virtual void Init() = 0;
    /// Forgets every bubble, without events.
    virtual void Finish() = 0;
    virtual void ClearAndDestroyBubbles() = 0;
    virtual void RepositionBubbles() = 0;

    /// The parent of the bubbles, which scrolls. It is never turned or scaled.
    [[nodiscard]] virtual Node* BubbleContainer() const = 0;
    [[nodiscard]] virtual Node* Ceiling() const = 0;
    [[nodiscard]] virtual float CellRadius() const = 0;
    [[nodiscard]] virtual float VerticalDistanceBetweenBubbles() const = 0;
    /// The world heights between which the rows in view lie.
    [[nodiscard]] virtual float MaxY() const = 0;
    [[nodiscard]] virtual float MinY() const = 0;
    /// How far up the container must move for the lowest rows to fit under the top of the screen.
    [[nodiscard]] virtual float GetScrollAmount(int maxRowsOnScreen, bool useLastOccupiedRow) const = 0;

    /// Odd rows hold one cell fewer. There is no lowest row.
    [[nodiscard]] virtual bool IsValidGridPosition(VectorHex position) const = 0;
    [[nodiscard]] virtual Vec2 GetLocalPosition(VectorHex position) const = 0;
    [[nodiscard]] virtual Vec2 GetWorldPosition(VectorHex position) const = 0;
    /// The cell under a point, valid or not.
    [[nodiscard]] virtual VectorHex GetIndexFromWorldPoint(Vec2 point) const = 0;
    /// The cell under the point if it is free, else the nearest free one of its neighbours. A neighbour that holds one
    /// of `ignoredBubbleTypes` counts as free.
    [[nodiscard]] virtual std::optional<VectorHex>
    GetNearestAvailableIndexFromWorldPoint(Vec2 point, std::span<const int> ignoredBubbleTypes = {}) const = 0;

    /// The bubbles of every layer in the six cells around one, in neighbour order.
    [[nodiscard]] virtual std::vector<IBubble*> GetNeighborBubbles(VectorHex position) const = 0;

    /// The colours of the bubbles that are staying. Those of every colour never count; those that say they do not
    /// (`IBubble::CountsForBoardColors`) count only when asked for.
    [[nodiscard]] virtual BubbleColorMask GetBubbleColorsOnBoard(bool useDragonfly = false) const = 0;
    /// The colours that the level began with.
    [[nodiscard]] virtual BubbleColorMask LevelBubbleColors() const = 0;
    virtual void SetLevelBubbleColors(BubbleColorMask colors) = 0;

    [[nodiscard]] virtual BoardMemento CreateMemento() const = 0;
    virtual void LoadMemento(const BoardMemento& memento, const IBubbleDatabase& bubbleDatabase) = 0;
    /// The editor's labels beside the rows, counted from the bottom.
    virtual void SpawnRowNumbers() = 0;
    virtual void ClearRowNumbers() = 0;
};

} // namespace Vektal
