/*
 * Works out which cells each kind of shot marks and puts overlays on them. MarkedCells gives the
 * cells without drawing, and the drawing hooks place artwork on its result, except for the bounce
 * super's, which needs the bubbles themselves to pass to the shot. The pattern and colour-clear
 * previews put the landing cell at the front of the list, and their drawing relies on that to give
 * it artwork of its own.
 */
#include "Blimks/AimLine/ImpactAimlines.h"

#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubbleManager.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/BounceSuperBubble.h"

namespace Vektal {

std::vector<VectorHex> PatternImpactAimline::MarkedCells(const AimedImpact& impact) const {
    // Added without a condition, so the list is never empty and its front can be read when
    // drawing.
    std::vector<VectorHex> cells{impact.cell};
    for (const ImpactPatterns::Impact& hit : PatternAt(impact.cell)) {
        // A pattern may contain the landing cell itself, which must not be marked twice.
        if (hit.cell != impact.cell && impact.board.IsValidGridPosition(hit.cell)) {
            cells.push_back(hit.cell);
        }
    }
    return cells;
}

void PatternImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    const std::vector<VectorHex> cells = MarkedCells(impact);
    CreateBubbleOverlayObject(m_landingOnBoardArtwork, cells.front(), impact.board);
    for (const VectorHex cell : std::span(cells).subspan(1)) {
        CheckAndCreateBubbleOverlay(cell, impact.board);
    }
}

std::vector<VectorHex> TumbelSuperImpactAimline::MarkedCells(const AimedImpact& impact) const {
    std::vector<VectorHex> cells;
    for (const IBubble* bubble :
         BounceSuperBubble::GetListOfAffectedObjects(impact.point, impact.direction, impact.board)) {
        cells.push_back(bubble->Position());
    }
    return cells;
}

void TumbelSuperImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    CreateBubbleOverlayObject(m_impactEmptyArtwork, impact.cell, impact.board);
    const std::vector<IBubble*> bubbles =
        BounceSuperBubble::GetListOfAffectedObjects(impact.point, impact.direction, impact.board);
    // Drawing also changes the shot: it is handed the same bubbles that are marked below. An empty
    // list is not passed on.
    if (auto* super = dynamic_cast<BounceSuperBubble*>(impact.shot); super != nullptr && !bubbles.empty()) {
        super->SetBubblesToPop(bubbles);
    }
    for (const IBubble* bubble : bubbles) {
        CheckAndCreateBubbleOverlay(bubble->Position(), impact.board);
    }
}

std::vector<VectorHex> SingleBubbleImpactAimline::MarkedCells(const AimedImpact& impact) const {
    // Without the booster the list is empty, and so the drawing below marks nothing.
    return BlimksBubbleShooter::AimLineActive() ? std::vector{impact.cell} : std::vector<VectorHex>{};
}

void SingleBubbleImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    for (const VectorHex cell : MarkedCells(impact)) {
        CreateBubbleOverlayObject(m_impactEmptyArtwork, cell, impact.board);
    }
}

std::vector<VectorHex> ColorClearBoosterImpactAimline::MarkedCells(const AimedImpact& impact) const {
    std::vector<VectorHex> cells{impact.cell};
    // The forecast starts from the bubble in the landing cell. If there is none, only that cell is
    // marked.
    if (const IBubble* hitBubble = impact.board.GetCell(impact.cell, 0)) {
        std::ranges::copy(ColorClearBoosterBubbleManager::ForecastCells(*hitBubble, impact.board),
                          std::back_inserter(cells));
    }
    return cells;
}

void ColorClearBoosterImpactAimline::DoDrawImpactAimline(const AimedImpact& impact) {
    const std::vector<VectorHex> cells = MarkedCells(impact);
    CreateBubbleOverlayObject(m_landingOnBoardArtwork, cells.front(), impact.board);
    for (const VectorHex cell : std::span(cells).subspan(1)) {
        // Takes the filled mark without looking at the cell, unlike the pattern previews, which
        // choose between empty and filled.
        CreateBubbleOverlayObject(m_impactFilledArtwork, cell, impact.board);
    }
}

} // namespace Vektal
