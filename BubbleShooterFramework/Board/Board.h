/*
 * Keeps a level's bubbles in the layered grid of BaseGrid and ties each cell to a place in the
 * scene. Positions come in two kinds: local ones are relative to BubbleContainer(), which scrolls,
 * so they stay the same while world ones move with it. Queries go from a VectorHex to a point or
 * back, and a snapshot of the bubbles and colour randomizers can be taken and loaded again.
 */
#pragma once

#include "BubbleShooterFramework/Board/BaseGrid.h"
#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// The board of a level scene. Its container's origin is the top left corner of the first cell.
class Board : public BaseGrid<IBubble, IBoard> {
public:
    static constexpr std::string_view ShowRowNumberKey = "EditorShowRowNumber";

    static void Describe(Fields<Board>& fields);

    using BaseGrid::RemoveCell;
    using BaseGrid::SetCell;
    /// Does nothing at a cell that is not valid.
    void SetCell(int col, int row, IBubble* bubble, int layer) override;
    // An override hides the inherited overloads of the same name; the using declarations keep
    // those that take a VectorHex callable on a Board.
    void RemoveCell(int col, int row, int layer) override;
    void Resize(int colCount, int rowCount) override;

    void Init() override;
    void Finish() override { DropLayers(); }
    void ClearAndDestroyBubbles() override;
    void RepositionBubbles() override;

    // Falls back to the board's own node, so callers get a parent for bubbles and effects even
    // when no container is set.
    [[nodiscard]] Node* BubbleContainer() const override {
        return m_bubbleContainer ? m_bubbleContainer.Get() : GetNode();
    }
    // No fallback here, unlike the container: an unset ceiling comes back as null.
    [[nodiscard]] Node* Ceiling() const override { return m_ceiling; }
    [[nodiscard]] float CellRadius() const override { return m_cellRadius; }
    [[nodiscard]] float VerticalDistanceBetweenBubbles() const override;
    [[nodiscard]] float MaxY() const override;
    [[nodiscard]] float MinY() const override;
    [[nodiscard]] float GetScrollAmount(int maxRowsOnScreen, bool useLastOccupiedRow) const override;

    [[nodiscard]] bool IsValidGridPosition(VectorHex position) const override;
    [[nodiscard]] Vec2 GetLocalPosition(VectorHex position) const override;
    /// Without the shift of the odd rows.
    [[nodiscard]] virtual Vec2 GetLocalPositionNoOffset(VectorHex position) const;
    [[nodiscard]] Vec2 GetWorldPosition(VectorHex position) const override;
    [[nodiscard]] virtual VectorHex GetIndexFromLocalPoint(Vec2 point) const;
    [[nodiscard]] VectorHex GetIndexFromWorldPoint(Vec2 point) const override;
    // The result is empty when neither the cell under the point nor one of its neighbours is free,
    // so callers must test it before use.
    [[nodiscard]] std::optional<VectorHex>
    GetNearestAvailableIndexFromLocalPoint(Vec2 point, std::span<const int> ignoredBubbleTypes = {}) const;
    [[nodiscard]] std::optional<VectorHex>
    GetNearestAvailableIndexFromWorldPoint(Vec2 point, std::span<const int> ignoredBubbleTypes = {}) const override;
    [[nodiscard]] std::vector<IBubble*> GetNeighborBubbles(VectorHex position) const override;

    [[nodiscard]] BubbleColorMask GetBubbleColorsOnBoard(bool useDragonfly = false) const override;
    // A stored value, set from outside; GetBubbleColorsOnBoard is the one that follows the bubbles
    // still in place.
    [[nodiscard]] BubbleColorMask LevelBubbleColors() const override { return m_levelBubbleColors; }
    void SetLevelBubbleColors(BubbleColorMask colors) override { m_levelBubbleColors = colors; }

    [[nodiscard]] BoardMemento CreateMemento() const override;
    void LoadMemento(const BoardMemento& memento, const IBubbleDatabase& bubbleDatabase) override;
    [[nodiscard]] const ColorRandomizerMap& CurrentColorRandomizers() const { return m_currentColorRandomizers; }
    void SpawnRowNumbers() override;
    void ClearRowNumbers() override;

protected:
    int m_maxRowsOnScreen = 10;
    /// From the top of the screen to the top of the rows in view: room for the HUD.
    float m_topOfScreenOffset = -1.2f;
    float m_offSetYBoss = 0;

private:
    void Place(IBubble& bubble) const;

    float m_cellRadius = 0.5f;
    Ref<Node> m_bubbleContainer;
    Ref<Node> m_ceiling;
    Prefab m_rowMarkerPrefab;
    std::vector<Ref<Node>> m_spawnedRowMarkers;
    BubbleColorMask m_levelBubbleColors = BubbleColorMask::colorless;
    ColorRandomizerMap m_currentColorRandomizers;
};

} // namespace Vektal
