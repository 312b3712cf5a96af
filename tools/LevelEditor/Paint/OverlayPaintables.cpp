/*
 * Decides where the overlay tools may put their bubbles and how those bubbles are set up. The
 * CanPlace methods look at layer 0 of the cell, which holds the bubble to be covered. The
 * Configure methods copy the tool's own setting to the bubble, and Describe exposes that setting
 * as a field.
 */
#include "tools/LevelEditor/Paint/OverlayPaintables.h"

#include "Blimks/Boss/FreezeBallBubble.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "Blimks/Bubbles/Prizes/SuperFillBubble.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Data/Fields.h"

namespace Vektal {

// An empty cell is refused too, because a dynamic_cast of null gives null.
bool OverlayPaintable::CanPlace(const IBoard& board, VectorHex cell) const {
    return dynamic_cast<const ColoredBubble*>(board.GetCell(cell, 0)) != nullptr;
}

// Stricter than the base rule: the type must match exactly, so a special bubble that is also a
// ColoredBubble does not pass.
bool CoverBubblePaintable::CanPlace(const IBoard& board, VectorHex cell) const {
    const IBubble* under = board.GetCell(cell, 0);
    return under != nullptr && under->GetBubbleType() == NormalBubbleType;
}

// The layer has to be chosen before the base method runs, because that one files the bubble under
// its own layer.
void FreezeBallPaintable::SetCell(IBoard& board, VectorHex cell, IBubble& bubble) const {
    if (auto* ball = As<FreezeBallBubble>(bubble)) {
        ball->SetToFrontLayerForLevelEditor();
    }
    OverlayPaintable::SetCell(board, cell, bubble);
}

void ButterflyBubblePaintable::Describe(Fields<ButterflyBubblePaintable>& fields) {
    // Goes straight to BubblePaintable, since OverlayPaintable between them has no fields of its
    // own.
    fields.Base<BubblePaintable>();
    fields.Add("color", &ButterflyBubblePaintable::m_color);
}

void DragonflyBubblePaintable::Describe(Fields<DragonflyBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("color", &DragonflyBubblePaintable::m_color);
}

void BubbleSpawnerPaintable::Describe(Fields<BubbleSpawnerPaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("direction", &BubbleSpawnerPaintable::m_direction);
}

bool BubbleSpawnerPaintable::CanPlace(const IBoard& board, VectorHex cell) const {
    const auto* body = dynamic_cast<const ColoredBubble*>(board.GetCell(cell, 0));
    return body != nullptr && body->IsRandomizable();
}

void BubbleSpawnerPaintable::Configure(IBubble& bubble) const {
    if (auto* spawner = As<BubbleSpawner>(bubble)) {
        spawner->SetSpawnDirection(m_direction);
    }
}

void GhostBubblePaintable::Describe(Fields<GhostBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_startInvisible", &GhostBubblePaintable::m_startInvisible);
}

void GhostBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* ghost = As<GhostBubble>(bubble)) {
        // The setting is the inverse of the bubble's flag: the default false gives a visible
        // ghost.
        ghost->SetIsVisible(!m_startInvisible);
    }
}

void SuperFillBubblePaintable::Describe(Fields<SuperFillBubblePaintable>& fields) {
    fields.Base<BubblePaintable>();
    fields.Add("m_fillAmount", &SuperFillBubblePaintable::m_fillAmount);
}

void SuperFillBubblePaintable::Configure(IBubble& bubble) const {
    if (auto* fill = As<SuperFillBubble>(bubble)) {
        fill->SetFillAmount(m_fillAmount);
    }
}

} // namespace Vektal
