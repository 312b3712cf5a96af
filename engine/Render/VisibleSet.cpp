#include "engine/Render/VisibleSet.h"

#include "engine/Core/Scenes.h"

namespace Vektal {

Rect VisibleItem::ScreenRect() const {
    return LocalToScreen().Bounds(renderer->LocalBounds(UnitsPerPixel()));
}

bool VisibleItem::IsShowing() const {
    const Vec2 seen = ScreenRect().Intersection(clip).Size();
    return alpha * renderer->Alpha() > 0 && seen.x > 0 && seen.y > 0;
}

bool VisibleItem::Contains(Vec2 screenPoint) const {
    const Rect seen = ScreenRect().Intersection(clip);
    return seen.Size().x > 0 && seen.Size().y > 0 && seen.Contains(screenPoint) &&
           renderer->LocalBounds(UnitsPerPixel()).Contains(LocalToScreen().Inverse().Point(screenPoint));
}

const std::vector<VisibleItem>& VisibleSet::Collect() {
    Canvas::FitAll();
    m_entries.clear();
    m_masks.clear();
    m_items.clear();
    for (const Node* root : Scenes::Roots()) {
        Visit(*root, {});
    }
    SortFrom(0);
    for (const Camera* camera : Camera::All()) {
        AddView(camera, camera->GetView());
    }
    AddView(nullptr, View::Overlay());
    return m_items;
}

void VisibleSet::Visit(const Node& node, Scope scope) {
    const std::size_t first = m_entries.size();
    const SortingGroup* sortingGroup = nullptr;
    bool masks = false;
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        const std::type_info& type = typeid(*component);
        if (!component->IsActiveAndEnabled()) {
            if (type == typeid(Canvas)) {
                m_entries.resize(first);
                return;
            }
        } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
            m_entries.push_back({.renderer = renderer, .sequence = static_cast<int>(m_entries.size())});
        } else if (type == typeid(Canvas)) {
            Enter(static_cast<const Canvas&>(*component), scope);
        } else if (type == typeid(CanvasGroup)) {
            Enter(static_cast<const CanvasGroup&>(*component), scope);
        } else if (type == typeid(SortingGroup)) {
            sortingGroup = static_cast<const SortingGroup*>(component);
        } else if (type == typeid(Mask)) {
            masks = true;
        } else if (type == typeid(WorldPointer)) {
            scope.worldPointer = true;
        }
    }
    for (Entry& entry : std::span(m_entries).subspan(first)) {
        entry.scope = scope;
        if (scope.canvas == nullptr) {
            entry.scope.key = entry.renderer->GetSortKey();
        }
    }

    if (masks) {
        m_masks.push_back({&node, scope.mask});
        scope.mask = static_cast<int>(m_masks.size()) - 1;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node& child = *node.Child(i); child.IsActiveSelf()) {
            Visit(child, scope);
        }
    }

    if (sortingGroup != nullptr && scope.canvas == nullptr) {
        SortFrom(first);
        for (std::size_t i = first; i < m_entries.size(); ++i) {
            m_entries[i].scope.key = sortingGroup->GetSortKey();
            m_entries[i].sequence = static_cast<int>(i);
        }
    }
}

void VisibleSet::Enter(const Canvas& canvas, Scope& scope) {
    if (scope.canvas == nullptr) {
        scope.camera = canvas.GetCamera();
    }
    if (scope.canvas == nullptr || canvas.OverridesSorting()) {
        scope.key = canvas.GetSortKey();
        scope.mask = -1;
    }
    scope.canvas = &canvas;
    scope.blocksRaycasts = scope.blocksRaycasts && canvas.ReceivesRaycasts();
}

void VisibleSet::Enter(const CanvasGroup& group, Scope& scope) {
    scope.alpha *= Clamp01(group.Alpha());
    scope.interactable = scope.interactable && group.IsInteractable();
    scope.blocksRaycasts = scope.blocksRaycasts && group.BlocksRaycasts();
}

void VisibleSet::SortFrom(std::size_t first) {
    // Not a stable sort, which would allocate.
    std::ranges::sort(std::span(m_entries).subspan(first), [](const Entry& a, const Entry& b) {
        return a.scope.key != b.scope.key ? a.scope.key < b.scope.key : a.sequence < b.sequence;
    });
}

void VisibleSet::AddView(const Camera* camera, const View& view) {
    const Rect viewClip = view.pixelRect.Intersection(Screen::Bounds());
    for (const Entry& entry : m_entries) {
        const Scope& scope = entry.scope;
        const bool seen = scope.canvas != nullptr ? scope.camera == camera
                                                  : camera != nullptr && camera->Sees(*entry.renderer->GetNode());
        if (!seen) {
            continue;
        }
        Rect clip = viewClip;
        for (int mask = scope.mask; mask >= 0; mask = m_masks[mask].outer) {
            const Node& node = *m_masks[mask].node;
            clip = clip.Intersection((view.worldToScreen * node.WorldTransform()).Bounds(node.LocalRect()));
        }
        m_items.push_back({entry.renderer, camera, scope.canvas, view.worldToScreen, clip, scope.alpha,
                           scope.interactable, scope.blocksRaycasts, scope.canvas != nullptr || scope.worldPointer});
    }
}

} // namespace Vektal
