/*
 * Shows a preview as pooled overlays and returns them to the pool before the next one is drawn.
 * The subclass's drawing hook calls the create helpers, which note each overlay in one list, and
 * clearing works from that list alone.
 */
#include "Blimks/AimLine/BaseImpactAimline.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void BaseImpactAimline::Describe(Fields<BaseImpactAimline>& fields) {
    fields.Add("m_impactEmptyArtwork", &BaseImpactAimline::m_impactEmptyArtwork);
    fields.Add("m_impactFilledArtwork", &BaseImpactAimline::m_impactFilledArtwork);
    fields.Add("m_landingOnBoardArtwork", &BaseImpactAimline::m_landingOnBoardArtwork);
}

void BaseImpactAimline::DrawImpactAimline(const AimedImpact& impact) {
    ClearImpactAimline();
    DoDrawImpactAimline(impact);
}

void BaseImpactAimline::ClearImpactAimline() {
    std::ranges::for_each(m_activeImpacts, PoolManager::PoolObject);
    // Emptied once the overlays are back in the pool, so that the next clear does not return them
    // twice.
    m_activeImpacts.clear();
}

void BaseImpactAimline::CreateBubbleOverlayObject(Prefab artwork, VectorHex cell, const IBoard& board) {
    if (Node* overlay = PoolManager::GetInstance(artwork, GetNode())) {
        overlay->SetPosition(board.GetWorldPosition(cell));
        m_activeImpacts.emplace_back(overlay);
    }
}

void BaseImpactAimline::CheckAndCreateBubbleOverlay(VectorHex cell, const IBoard& board) {
    // Checked first, so that the board is not asked for the contents of a cell it does not have.
    if (board.IsValidGridPosition(cell)) {
        CreateBubbleOverlayObject(board.GetCells(cell).empty() ? m_impactEmptyArtwork : m_impactFilledArtwork, cell,
                                  board);
    }
}

} // namespace Vektal
