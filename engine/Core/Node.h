#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Math.h"
#include "engine/Data/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vektal {

struct NodeRecipe;

/// A place in the scene tree, with a transform, a rectangle, components and children. Its parent (or its scene)
/// owns it; everyone else holds a `Ref`. World and UI nodes are the same thing: a world node just has no size.
class Node final : public Object {
public:
    /// A new empty node under `parent`, or at the root of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Use `Create` or `Instantiate`: a node made directly is in no scene and never wakes.
    explicit Node(std::string name) : m_name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// The object layer, 0 to 31, that cameras and physics queries filter by.
    [[nodiscard]] int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);
    /// "Canvas/Panel/Title".
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] std::string DebugName() const override { return Path(); }

    [[nodiscard]] bool IsActiveSelf() const { return m_activeSelf; }
    /// Starts bringing into the processor's cache what a walk over the tree reads of the node, so that a walk can
    /// ask for the children of a node all at once rather than wait for each in turn.
    void Prefetch() const {
        __builtin_prefetch(&m_parent);
        __builtin_prefetch(&m_dying);
    }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Null for a scene's top-level node.
    [[nodiscard]] Node* Parent() const { return m_parent != nullptr && !m_parent->m_isSceneRoot ? m_parent : nullptr; }
    [[nodiscard]] Node* Root();
    /// A null parent makes it a top-level node of the scene that it is in.
    void SetParent(Node* parent, bool keepWorldTransform = true);
    /// True for the node itself too.
    [[nodiscard]] bool IsInside(const Node* ancestor) const;
    [[nodiscard]] int ChildCount() const { return static_cast<int>(m_children.size()); }
    [[nodiscard]] Node* Child(int index) const { return m_children.at(index).get(); }
    /// A copy, so the loop over it may move or destroy them.
    [[nodiscard]] std::vector<Node*> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// By relative path ("Panel/Title", "../Icon", "."), active or not; null if there is none.
    [[nodiscard]] Node* Find(std::string_view path);
    /// The first node, depth first from this one, that `matches`.
    Node* Search(const std::function<bool(Node&)>& matches, bool includeInactive = false);

    // Transform

    /// The pivot's place in the parent's space.
    [[nodiscard]] Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// Degrees, anticlockwise.
    [[nodiscard]] float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    [[nodiscard]] Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 world);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    [[nodiscard]] Vec2 WorldScale() const;
    [[nodiscard]] const Affine& WorldTransform() const {
        if (m_worldStale) {
            RefreshWorldTransform();
        }
        return m_world;
    }
    [[nodiscard]] Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
    [[nodiscard]] Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }

    // Rectangle. Anchors are fractions of the parent's rectangle, the pivot of the node's own; y is up.

    /// The pivot's offset from the anchors; equal to the local position under a parent without a size.
    [[nodiscard]] Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 AnchorMin() const { return m_anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// How much larger than the space between its anchors it is; simply its size when they coincide.
    [[nodiscard]] Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    [[nodiscard]] Vec2 Size() const { return AnchorSpan() + m_sizeDelta; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // Components. `T` may be a base class or an interface.

    /// On an active node it wakes before this returns.
    template <std::derived_from<Component> T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found != nullptr ? found : AddComponent<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    /// Looks at this node first, active or not.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) {
        const Node* holder = Search([](Node& node) { return node.GetComponent<T>() != nullptr; }, includeInactive);
        return holder != nullptr ? holder->GetComponent<T>() : nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        Search(
            [&](Node& node) {
                node.AppendComponents(found);
                return false;
            },
            includeInactive);
        return found;
    }
    /// Looks at this node first.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->m_parent) {
            if (T* match = node->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

private:
    friend class Lifecycle;
    friend class NodeBuilder;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    Component* AttachComponent(const TypeInfo& type);
    Node* Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    [[nodiscard]] Vec2 AnchorSpan() const;
    [[nodiscard]] Vec2 AnchorPoint() const;
    void MarkMoved();
    void RefreshWorldTransform() const;

    // What a walk over the tree reads of each node comes first, together.
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isSceneRoot = false;
    bool m_dying = false;
    /// Its world transform is to be worked out again from its parent's, when asked for.
    mutable bool m_worldStale = true;

    std::string m_name;
    std::string m_tag;
    /// What it was built from, if from data; `Clone` builds that again.
    const NodeRecipe* m_recipe = nullptr;

    Vec2 m_anchoredPosition{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0};
    mutable Affine m_world;

    int m_layer = 0;
};

/// Destroys it, with all below it, at the end of the frame; until then it works as before. Null is ignored.
void Destroy(Node* node);
void Destroy(Node* node, double afterSeconds);
/// Destroys it now. Its memory stands until the end of the frame, so the caller may be one of its components.
void DestroyImmediate(Node* node);

template <class T>
T* Component::GetComponent() const {
    return m_node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_node->GetComponentInParent<T>();
}

} // namespace Vektal
