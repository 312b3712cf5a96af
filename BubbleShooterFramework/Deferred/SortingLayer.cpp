/*
 * Pushes one sorting layer and order onto renderers. The setters store their value and call Apply
 * at once, as waking does, and LateUpdate repeats it in each frame if asked, which also reaches
 * renderers added since.
 */
#include "BubbleShooterFramework/Deferred/SortingLayer.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Renderer.h"

namespace Vektal::Misc {

void SortingLayer::Describe(Fields<SortingLayer>& fields) {
    fields.Add("m_sortingLayerName", &SortingLayer::m_sortingLayerName);
    fields.Add("m_sortingOrder", &SortingLayer::m_sortingOrder);
    fields.Add("applyToHierarchy", &SortingLayer::m_applyToHierarchy);
    fields.Add("executeOnUpdate", &SortingLayer::m_executeOnUpdate);
}

void SortingLayer::LateUpdate() {
    if (m_executeOnUpdate) {
        Apply();
    }
}

void SortingLayer::SetSortingLayerName(std::string name) {
    m_sortingLayerName = std::move(name);
    Apply();
}

void SortingLayer::SetSortingOrder(int order) {
    m_sortingOrder = order;
    Apply();
}

void SortingLayer::Apply() {
    Node& node = *GetNode();
    for (Renderer* renderer :
         m_applyToHierarchy ? node.GetComponentsInChildren<Renderer>() : node.GetComponents<Renderer>()) {
        // Without a name the layer is left alone, but the order below is still written, so an
        // untouched component sets it to 0.
        if (!m_sortingLayerName.empty()) {
            renderer->SetSortingLayer(m_sortingLayerName);
        }
        renderer->SetSortingOrder(m_sortingOrder);
    }
}

} // namespace Vektal::Misc
