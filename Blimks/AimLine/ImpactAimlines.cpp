#include "Blimks/AimLine/ImpactAimlines.h"

#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubbleManager.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/BounceSuperBubble.h"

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

void ColorClearBoosterImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    CreateBubbleOverlayObject(m_landingOnBoardArtwork, impact.cell, impact.board);
    if (const IBubble* hitBubble = impact.board.GetCell(impact.cell, 0)) {
        for (const VectorHex cell : ColorClearBoosterBubbleManager::ForecastCells(*hitBubble, impact.board)) {
            CreateBubbleOverlayObject(m_impactFilledArtwork, cell, impact.board);
        }
    }
}

} // namespace Vektal
