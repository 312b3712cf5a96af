/*
 * Flattens the node trees into a sorted list of renderers, then filters that list once for each
 * camera and once for the overlay. The walk hands each node a copy of what it inherits, such as
 * canvas, sort key, mask and alpha, so changes reach the nodes below but not siblings. Masks form
 * chains of indices, which are resolved to clip rectangles only when a view is added. The returned
 * list is overwritten by the next call.
 */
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
    // The screen rectangle of a rotated item is larger than the item, so the point is also taken
    // back into local space and tested there.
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
    // Sorted once for all views: each view picks its entries in this order.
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
    // The first walk of a frame finds little of the tree in the cache: what it reads next is asked for ahead.
    for (int i = 0; i < node.ChildCount(); ++i) {
        node.Child(i)->Prefetch();
    }
    for (const auto& owned : node.Components()) {
        __builtin_prefetch(owned.get());
    }
    for (const auto& owned : node.Components()) {
        Component* component = owned.get();
        const Kind kind = KindOf(*component);
        if (!component->IsActiveAndEnabled()) {
            if (kind == Kind::Canvas) {
                // A disabled canvas hides its whole subtree, including renderers of this node that
                // were listed before the canvas was reached. Other disabled components are merely
                // skipped.
                m_entries.resize(first);
                return;
            }
            continue;
        }
        switch (kind) {
        case Kind::Renderer:
            m_entries.push_back(
                {.renderer = static_cast<Renderer*>(component), .sequence = static_cast<int>(m_entries.size())});
            break;
        case Kind::Canvas:
            Enter(static_cast<const Canvas&>(*component), scope);
            break;
        case Kind::CanvasGroup:
            Enter(static_cast<const CanvasGroup&>(*component), scope);
            break;
        case Kind::SortingGroup:
            sortingGroup = static_cast<const SortingGroup*>(component);
            break;
        case Kind::Mask:
            masks = true;
            break;
        case Kind::WorldPointer:
            scope.worldPointer = true;
            break;
        case Kind::Other:
            break;
        }
    }
    // Done after all the components are read, so a canvas or group counts for a renderer on its
    // node whichever comes first. In the world each renderer has its own key; under a canvas they
    // share the canvas's and keep tree order.
    for (Entry& entry : std::span(m_entries).subspan(first)) {
        entry.scope = scope;
        if (scope.canvas == nullptr) {
            entry.scope.key = entry.renderer->GetSortKey();
        }
    }

    // Comes after the node's own entries have their scope: a mask clips what is below its node,
    // not the node's own renderers.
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
        // Entries from `first` on are this node's subtree. If they hold places 4 to 6, they are
        // sorted among themselves, then all get the group's key and the sequences 4, 5 and 6.
        // Later sorts thus keep them together and in this order. Inner groups are finished first,
        // by the recursion.
        SortFrom(first);
        for (std::size_t i = first; i < m_entries.size(); ++i) {
            m_entries[i].scope.key = sortingGroup->GetSortKey();
            m_entries[i].sequence = static_cast<int>(i);
        }
    }
}

VisibleSet::Kind VisibleSet::KindOf(const Component& component) {
    // Finding out costs a cast through the class's bases and a comparison of names for each kind, for every component
    // of every node in every walk; what it finds depends on the class alone.
    const std::type_info& type = typeid(component);
    constexpr std::uint64_t Spread = 0x9e3779b97f4a7c15;
    // The top eight bits of the product give a place from 0 to 255, so the shift must match the
    // size of `m_kinds`.
    std::size_t slot = static_cast<std::size_t>((std::bit_cast<std::uintptr_t>(&type) * Spread) >> 56U);
    for (std::size_t tried = 0; tried < m_kinds.size(); ++tried, slot = (slot + 1) % m_kinds.size()) {
        if (m_kinds[slot].first == &type) {
            return m_kinds[slot].second;
        }
        if (m_kinds[slot].first == nullptr) {
            break;
        }
    }
    Kind kind = Kind::Other;
    // Any class derived from Renderer counts as one; the other kinds must match exactly.
    if (dynamic_cast<const Renderer*>(&component) != nullptr) {
        kind = Kind::Renderer;
    } else if (type == typeid(Canvas)) {
        kind = Kind::Canvas;
    } else if (type == typeid(CanvasGroup)) {
        kind = Kind::CanvasGroup;
    } else if (type == typeid(SortingGroup)) {
        kind = Kind::SortingGroup;
    } else if (type == typeid(Mask)) {
        kind = Kind::Mask;
    } else if (type == typeid(WorldPointer)) {
        kind = Kind::WorldPointer;
    }
    // With every place taken, as no game has so many classes, it is found out each time.
    if (m_kinds[slot].first == nullptr) {
        m_kinds[slot] = {&type, kind};
    }
    return kind;
}

void VisibleSet::Enter(const Canvas& canvas, Scope& scope) {
    if (scope.canvas == nullptr) {
        // A nested canvas keeps the outermost one's camera. `scope.canvas` is set last because
        // these tests need the old value.
        scope.camera = canvas.GetCamera();
    }
    if (scope.canvas == nullptr || canvas.OverridesSorting()) {
        scope.key = canvas.GetSortKey();
        // A canvas with its own place in the order also leaves the masks above it behind.
        scope.mask = -1;
    }
    scope.canvas = &canvas;
    scope.blocksRaycasts = scope.blocksRaycasts && canvas.ReceivesRaycasts();
}

void VisibleSet::Enter(const CanvasGroup& group, Scope& scope) {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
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
        // Canvas entries go to the one view whose camera matches, null being the overlay. World
        // entries go to every camera that sees their node, so one renderer may be listed several
        // times, but not in the overlay.
        const bool seen = scope.canvas != nullptr ? scope.camera == camera
                                                  : camera != nullptr && camera->Sees(*entry.renderer->GetNode());
        if (!seen) {
            continue;
        }
        Rect clip = viewClip;
        for (int mask = scope.mask; mask >= 0; mask = m_masks[mask].outer) {
            const Node& node = *m_masks[mask].node;
            // From the innermost mask outwards. A rotated mask clips by the upright rectangle
            // around it.
            clip = clip.Intersection((view.worldToScreen * node.WorldTransform()).Bounds(node.LocalRect()));
        }
        m_items.push_back({entry.renderer, camera, scope.canvas, view.worldToScreen, clip, scope.alpha,
                           scope.interactable, scope.blocksRaycasts, scope.canvas != nullptr || scope.worldPointer});
    }
}

} // namespace Vektal
