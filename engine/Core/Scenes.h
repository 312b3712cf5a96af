#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/Task.h"

/// The loaded scenes. The scene "X" is the resource "Scenes/X.scene.yaml". Changes happen at the start of the next
/// frame, in the order they were asked for; a scene that is missing or broken fails its task and changes nothing.
namespace Vektal::Scenes {

/// Raised with the scene's name after its components have woken, and before they start.
inline Event<std::string> LoadedEvent;
inline Event<std::string> UnloadedEvent;

[[nodiscard]] bool Exists(std::string_view name);
/// Replaces all loaded scenes; persistent nodes stay.
Task<> Load(std::string name);
Task<> LoadAdditive(std::string name);
Task<> Unload(std::string name);

/// The scene's nodes as its file has them, in no scene and asleep, as a prefab's template is: for reading what it
/// holds before it is loaded. Throws `DataError` if it is missing or broken.
[[nodiscard]] std::unique_ptr<Node> ReadAsleep(std::string_view name);

/// The scene that new top-level nodes go to: the first of those loaded. Empty before the first scene.
[[nodiscard]] std::string ActiveName();
[[nodiscard]] bool IsLoaded(std::string_view name);

/// Makes `node` a top-level node that survives scene changes.
void KeepAcrossScenes(Node* node);
/// One hidden node for each scene, whose children are its top-level nodes; the persistent nodes' comes last.
[[nodiscard]] const std::vector<Node*>& Roots();

/// The first node in any scene that `matches`.
Node* Search(const std::function<bool(Node&)>& matches, bool includeInactive = false);
/// An active node by name, or by a path that starts at any node.
[[nodiscard]] Node* Find(std::string_view nameOrPath);
[[nodiscard]] Node* FindWithTag(std::string_view tag);

/// Walks every scene: keep the result instead of asking each frame.
template <class T>
[[nodiscard]] T* FindComponent(bool includeInactive = false) {
    const Node* holder = Search([](Node& node) { return node.GetComponent<T>() != nullptr; }, includeInactive);
    return holder != nullptr ? holder->GetComponent<T>() : nullptr;
}
template <class T>
[[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (Node* root : Roots()) {
        std::ranges::copy(root->GetComponentsInChildren<T>(includeInactive), std::back_inserter(found));
    }
    return found;
}

/// A new persistent node that holds just a `T`.
template <class T>
T* CreatePersistent(std::string name) {
    Node* node = Node::Create(std::move(name));
    KeepAcrossScenes(node);
    return node->AddComponent<T>();
}

} // namespace Vektal::Scenes
