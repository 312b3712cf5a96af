#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// Where the shot that is being aimed would end.
struct AimedImpact {
    IBoard& board;
    /// The front of the queue.
    IBubble* shot = nullptr;
    Vec2 point{0};
    /// Of the path's last stretch.
    Vec2 direction{0};
    VectorHex cell;
};

/// Marks the cells that one kind of shot would clear. It owns the pooled overlays; a subclass chooses the cells.
class BaseImpactAimline : public Component {
public:
    static void Describe(Fields<BaseImpactAimline>& fields);

    /// In place of what it showed before.
    void DrawImpactAimline(const AimedImpact& impact);
    /// The cells that it marks for that impact, all on the board: for a special shot, what the shot would take.
    [[nodiscard]] virtual std::vector<VectorHex> MarkedCells(const AimedImpact& impact) const = 0;
    void ClearImpactAimline();
    /// On any cell, valid or not.
    void CreateBubbleOverlayObject(Prefab artwork, VectorHex cell, const IBoard& board);
    [[nodiscard]] const std::vector<Ref<Node>>& ActiveImpacts() const { return m_activeImpacts; }

protected:
    virtual void DoDrawImpactAimline(const AimedImpact& impact) = 0;
    /// The empty or the filled mark, and none off the board.
    void CheckAndCreateBubbleOverlay(VectorHex cell, const IBoard& board);

    Prefab m_impactEmptyArtwork;
    Prefab m_impactFilledArtwork;
    Prefab m_landingOnBoardArtwork;

private:
    std::vector<Ref<Node>> m_activeImpacts;
};

} // namespace Vektal
