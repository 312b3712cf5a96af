/*
 * Applies sorting layers, sorting orders and a fixed viewport shape to what is drawn at or below a
 * node. The two sorting setters act on the renderers found at the time of the call, so one added
 * later is not touched until the next change.
 */
#include "BubbleShooterFramework/Views/SortingComponents.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"

namespace Vektal {

void SetSortingLayer::Describe(Fields<SetSortingLayer>& fields) {
    fields.Add("m_sortingLayer", &SetSortingLayer::m_sortingLayer);
}

void SetSortingLayer::SetLayerName(std::string sortingLayer) {
    m_sortingLayer = std::move(sortingLayer);
    for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
        renderer->SetSortingLayer(m_sortingLayer);
    }
}

void SortingOrder::Describe(Fields<SortingOrder>& fields) {
    fields.Add("m_sortingOrder", &SortingOrder::m_sortingOrder);
}

void SortingOrder::SetOrder(int sortingOrder) {
    // Only the difference from the old order is applied: going from 2 to 5 adds 150, so renderers
    // at 101 and 103 move to 251 and 253.
    const int shift = (sortingOrder - std::exchange(m_sortingOrder, sortingOrder)) * Multiplier;
    if (shift != 0) {
        for (Renderer* renderer : GetNode()->GetComponentsInChildren<Renderer>()) {
            renderer->SetSortingOrder(renderer->SortingOrder() + shift);
        }
    }
}

void ForceAspectRatio::Describe(Fields<ForceAspectRatio>& fields) {
    fields.Add("targetaspect", &ForceAspectRatio::m_targetAspect);
}

void ForceAspectRatio::Start() {
    if (auto* camera = GetComponent<Camera>()) {
        // Above 1 the screen is wider than the target. A square screen with target 0.5625 gives
        // 1.78, so the viewport is 0.5625 wide and full height.
        const float excess = Screen::Size().x / Screen::Size().y / m_targetAspect;
        camera->SetViewport(Rect::FromCenter(Vec2(0.5f), excess < 1 ? Vec2(1, excess) : Vec2(1 / excess, 1)));
    }
}

} // namespace Vektal
