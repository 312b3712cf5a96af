/*
 * Keeps the scene tree: who owns whom, in which order, and where each node lies. Attach and Detach
 * carry ownership between parents, and Lifecycle is then told, so that components wake or sleep to
 * match. World transforms are cached: a change marks the node and all below it stale, and the next
 * reader works them out again from the parent down. Changes to size, anchors, pivot or order also
 * advance LayoutRevision, while plain movement does not.
 */
#include "engine/Core/Node.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Core/Lifecycle.h"
#include "engine/Core/Scenes.h"

namespace Vektal {

namespace {

// Holds a Ref, since the node may be gone before the wait is over.
Routine DestroyAfter(Ref<Node> node, double seconds) {
    co_await Seconds(seconds);
    Destroy(node);
}

/// World nodes, which come and go all the time, have no size and so no part in any layout.
void NoteRearranged(const Node& node) {
    if (node.Size() != Vec2(0) || (node.Parent() != nullptr && node.Parent()->Size() != Vec2(0))) {
        LayoutRevision::Advance();
    }
}

template <class Value>
void SetLayoutValue(Value& field, Value value) {
    // Setting the same value again leaves the revision alone.
    if (std::exchange(field, value) != value) {
        LayoutRevision::Advance();
    }
}

} // namespace

Node* Node::Create(std::string name, Node* parent) {
    // Without a parent there must be at least one open scene, as the first root is used unchecked.
    Node& holder = parent != nullptr ? *parent : *Scenes::Roots().front();
    Node* node = holder.Attach(std::make_unique<Node>(std::move(name)));
    node->m_layer = holder.m_layer;
    // Comes after attaching and the layer, so that whatever wakes finds the node in place.
    Lifecycle::RefreshActive(*node);
    return node;
}

void Node::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (const auto& child : m_children) {
        child->SetLayerRecursively(layer);
    }
}

std::string Node::Path() const {
    return Parent() != nullptr ? Parent()->Path() + '/' + m_name : m_name;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) {
        NoteRearranged(*this);
        Lifecycle::RefreshActive(*this);
    }
}

// Stops below the scene root, so the result is a top-level node and its m_parent is the scene
// root. SetParent relies on that.
Node* Node::Root() {
    return Parent() != nullptr ? Parent()->Root() : this;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (m_dying || IsDestroyed()) {
        return;
    }
    Node* holder = parent != nullptr ? parent : Root()->m_parent;
    // Refuses a node without a parent, such as a scene root, and a holder inside the node itself,
    // which would make a cycle. It throws before anything has changed.
    if (m_parent == nullptr || holder == nullptr || holder->IsDestroyed() || holder->IsInside(this)) {
        throw std::logic_error(fmt::format("{} cannot be moved to that parent", Path()));
    }
    if (holder == m_parent) {
        return;
    }

    // Both depend on the old parent, the size through stretched anchors, so they are read before
    // the node leaves it.
    const Affine world = WorldTransform();
    const Vec2 size = Size();
    holder->Attach(Detach());
    const Affine local = holder->WorldTransform().Inverse() * world;
    if (keepWorldTransform) {
        // Under a collapsed parent no scale can keep the old size; the node then keeps its own.
        if (const float width = glm::length(local.x); width > 0) {
            // Splits the local matrix into a turn and a scale, keeping the sign of the old x
            // scale. With an x axis of (-2, 0), a y axis of (0, 3) and a negative old scale, axis
            // is (1, 0), the rotation 0 and the scale (-2, 3); without the sign it would be 180
            // degrees and (2, -3). The y scale is a cross product, so it carries mirroring, but
            // any skew is lost.
            const Vec2 axis = local.x / std::copysign(width, m_scale.x);
            m_rotation = AngleOf(axis);
            m_scale = {std::copysign(width, m_scale.x), axis.x * local.y.y - axis.y * local.y.x};
        }
        SetSize(size);
        SetLocalPosition(local.origin);
    }
    MarkMoved();
    Lifecycle::RefreshActive(*this);
}

// Climbs by m_parent, so a scene root counts as an ancestor too.
bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (m_parent != nullptr && m_parent->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(m_children.size());
    std::ranges::transform(m_children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

int Node::SiblingIndex() const {
    if (m_parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + SiblingIndex();
    // Clamping lets SetAsLastSibling pass the largest int.
    const auto to = siblings.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (from != to) {
        NoteRearranged(*this);
    }
    // Shifts the nodes between by one and keeps their order: in A B C D, moving B to 3 gives A C D
    // B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Takes one step per call and hands the rest of the path on. Only the first child of a given name
// is tried, even if a later namesake holds the rest. Empty steps stay put, so "Panel//Title"
// equals "Panel/Title".
Node* Node::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Node* next = nullptr;
    if (first.empty() || first == ".") {
        next = this;
    } else if (first == "..") {
        // Uses m_parent, not Parent(), so that "../Other" also works between top-level nodes.
        next = m_parent;
    } else if (const auto child = std::ranges::find(m_children, first, &Node::m_name); child != m_children.end()) {
        next = child->get();
    }
    return next == nullptr || slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1));
}

// Never offers a scene root to `matches`, and skips an inactive child with its whole subtree; the
// starting node's own flag is not looked at. It loops over the live child lists, so `matches` must
// not add, move or remove nodes in them.
Node* Node::Search(const std::function<bool(Node&)>& matches, bool includeInactive) {
    if (!m_isSceneRoot && matches(*this)) {
        return this;
    }
    for (const auto& child : m_children) {
        if (includeInactive || child->m_activeSelf) {
            if (Node* found = child->Search(matches, includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

void Node::SetLocalRotation(float degrees) {
    m_rotation = degrees;
    MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    m_scale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(m_parent != nullptr ? m_parent->WorldToLocal(world) : world);
}

// Adds up the angles without wrapping: 200 under 200 gives 400.
float Node::Rotation() const {
    return m_rotation + (m_parent != nullptr ? m_parent->Rotation() : 0);
}

void Node::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (m_parent != nullptr ? m_parent->Rotation() : 0));
}

Vec2 Node::WorldScale() const {
    return m_parent != nullptr ? m_parent->WorldScale() * m_scale : m_scale;
}

void Node::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetLayoutValue(m_anchorMin, min);
    SetLayoutValue(m_anchorMax, max);
    MarkMoved();
}

void Node::SetPivot(Vec2 pivot) {
    SetLayoutValue(m_pivot, pivot);
    MarkMoved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    SetLayoutValue(m_sizeDelta, sizeDelta);
    // The node's own origin stays, but its children's anchor points depend on its size.
    MarkMoved();
}

// The pivot is the origin: size (100, 40) with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-m_pivot * size, (1.0f - m_pivot) * size};
}

Component* Node::AddComponent(const TypeInfo& type) {
    Component* component = AttachComponent(type);
    Lifecycle::Refresh(*component);
    return component;
}

Component* Node::AttachComponent(const TypeInfo& type) {
    // The cast is unchecked, so `type` must describe a component. Its address is kept and must
    // outlive the component.
    Component* component = m_components.emplace_back(static_cast<Component*>(type.create().release())).get();
    component->m_node = this;
    component->m_typeInfo = &type;
    return component;
}

Node* Node::Attach(std::unique_ptr<Node> child) {
    // Set first, because NoteRearranged looks at the new parent's size.
    child->m_parent = this;
    child->MarkMoved();
    NoteRearranged(*child);
    return m_children.emplace_back(std::move(child)).get();
}

// Needs a parent. The result is the node's only owner, so dropping it frees the node with all
// below it.
std::unique_ptr<Node> Node::Detach() {
    NoteRearranged(*this);
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // A destroyed node stays where it last was, for the rest of the frame.
    std::ignore = WorldTransform();
    m_parent = nullptr;
    return self;
}

Vec2 Node::AnchorSpan() const {
    // A parent 200 wide with anchors at 0.25 and 0.75 gives 100. Coinciding anchors skip the climb
    // through the parents' sizes.
    return m_parent == nullptr || m_anchorMin == m_anchorMax ? Vec2(0) : m_parent->Size() * (m_anchorMax - m_anchorMin);
}

Vec2 Node::AnchorPoint() const {
    if (m_parent == nullptr) {
        return Vec2(0);
    }
    // Measured from the parent's pivot: 200 wide with pivot 0.5 and both anchors at 1 gives 100,
    // the right edge.
    return m_parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

void Node::MarkMoved() {
    // Below a stale node everything is stale already. A moved scroll view's content marks hundreds of nodes a frame,
    // each far from the last in memory, so it asks for all the children before it reads the first.
    if (!std::exchange(m_worldStale, true)) {
        for (const auto& child : m_children) {
            child->Prefetch();
        }
        for (const auto& child : m_children) {
            child->MarkMoved();
        }
    }
}

void Node::RefreshWorldTransform() const {
    const Affine local = Affine::From(LocalPosition(), m_rotation, m_scale);
    // Refreshes stale ancestors first, so a fresh node never has a stale parent. MarkMoved depends
    // on this when it stops at a node that is already stale.
    m_world = m_parent != nullptr ? m_parent->WorldTransform() * local : local;
    m_worldStale = false;
}

void Destroy(Node* node) {
    if (node != nullptr) {
        Lifecycle::DestroyLater(*node);
    }
}

void Destroy(Node* node, double afterSeconds) {
    if (node != nullptr) {
        DestroyAfter(node, afterSeconds).Start(node);
    }
}

void DestroyImmediate(Node* node) {
    if (node != nullptr) {
        Lifecycle::DestroyNow(*node);
    }
}

} // namespace Vektal
