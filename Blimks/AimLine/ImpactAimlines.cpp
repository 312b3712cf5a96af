#include "Blimks/AimLine/ImpactAimlines.h"

#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/BounceSuperBubble.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

void PatternImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    CreateBubbleOverlayObject(m_landingOnBoardArtwork, impact.cell, impact.board);
    for (const ImpactPatterns::Impact& hit : PatternAt(impact.cell)) {
        if (hit.cell != impact.cell) {
            CheckAndCreateBubbleOverlay(hit.cell, impact.board);
        }
    }
}

void TumbelSuperImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    CreateBubbleOverlayObject(m_impactEmptyArtwork, impact.cell, impact.board);
    const std::vector<IBubble*> bubbles =
        BounceSuperBubble::GetListOfAffectedObjects(impact.point, impact.direction, impact.board);
    if (auto* super = dynamic_cast<BounceSuperBubble*>(impact.shot); super != nullptr && !bubbles.empty()) {
        super->SetBubblesToPop(bubbles);
    }
    for (const IBubble* bubble : bubbles) {
        CheckAndCreateBubbleOverlay(bubble->Position(), impact.board);
    }
}

void SingleBubbleImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    if (BlimksBubbleShooter::AimLineActive()) {
        CreateBubbleOverlayObject(m_impactEmptyArtwork, impact.cell, impact.board);
    }
}

void ColorClearBoosterImpactAimline::Start() {
    m_bubbleShooter = Scenes::FindComponent<BubbleShooter>();
}

void ColorClearBoosterImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    CreateBubbleOverlayObject(m_landingOnBoardArtwork, impact.cell, impact.board);
    IBubble* hitBubble = impact.board.GetCell(impact.cell, 0);
    if (!m_bubbleShooter || hitBubble == nullptr) {
        return;
    }
    for (const auto& manager : m_bubbleShooter->BubbleManagers()) {
        if (auto* forecast = dynamic_cast<IColorClearForecast*>(manager.get())) {
            for (const VectorHex cell : forecast->ForecastCells(hitBubble, &impact.board)) {
                CreateBubbleOverlayObject(m_impactFilledArtwork, cell, impact.board);
            }
            return;
        }
    }
}

} // namespace Vektal
