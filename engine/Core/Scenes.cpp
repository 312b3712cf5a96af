/*
 * Keeps the list of open scenes and the queue of changes to it. Load, LoadAdditive and Unload only
 * queue a closure and hand back a task; ApplyRequestedChanges runs the closures in the order of
 * asking. The last root is the persistent one, and between changes at least one other stands
 * before it, a nameless blank if need be, so the front root can be taken as the active scene. The
 * state lasts for one run, and DestroyAll takes the nodes down at its end.
 */
#include "engine/Core/Scenes.h"

#include "engine/Core/Lifecycle.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/SceneChanges.h"
#include "engine/Data/NodeBuilder.h"
#include "engine/Data/Resources.h"

namespace Vektal::Scenes {

namespace {

struct Change {
    std::function<void()> apply;
    TaskSource<> done;
};

/// There is always an active scene, if only an empty one without a name, and the persistent scene after the others.
class SceneList {
public:
    SceneList() {
        Open(std::make_unique<Node>("Persistent"));
        Open(std::make_unique<Node>(""));
    }

    void Open(std::unique_ptr<Node> root) {
        Node& opened = *root;
        // Goes before the persistent root: opening B in [A, P] gives [A, B, P]. The very first
        // root goes at the end.
        roots.insert(roots.empty() ? roots.end() : roots.end() - 1, &opened);
        m_owned.push_back(std::move(root));
        Lifecycle::OpenScene(opened);
    }

    void Close(Node& root) {
        // Still listed while it is destroyed; after that it leaves both lists, and its ownership
        // passes to Lifecycle.
        Lifecycle::DestroyNow(root);
        std::erase(roots, &root);
        const auto owned = std::ranges::find(m_owned, &root, &std::unique_ptr<Node>::get);
        Lifecycle::Bury(std::move(*owned));
        m_owned.erase(owned);
    }

    // A copy, so callers can close scenes while they walk it.
    [[nodiscard]] std::vector<Node*> Loaded() const { return {roots.begin(), roots.end() - 1}; }

    std::vector<Node*> roots;
    std::vector<Change> changes;

private:
    std::vector<std::unique_ptr<Node>> m_owned;
};

PerRun<SceneList> scenes;

std::string FileOf(std::string_view name) {
    return fmt::format("Scenes/{}.scene.yaml", name);
}

Task<> Request(std::function<void()> change) {
    return scenes->changes.emplace_back(std::move(change)).done.GetTask();
}

void Close(Node& root) {
    const std::string name = root.Name();
    // What the departing components make in their last callbacks needs a scene to be in.
    if (scenes->Loaded().size() == 1) {
        scenes->Open(std::make_unique<Node>(""));
    }
    scenes->Close(root);
    if (!name.empty()) {
        UnloadedEvent.InvokeSafely(name);
    }
}

void Open(std::unique_ptr<Node> root) {
    // Read before root is moved away.
    const std::string name = root->Name();
    // A nameless blank in front only held the place, and gives way to the new scene.
    if (Node* first = scenes->roots.front(); first->Name().empty()) {
        scenes->Close(*first);
    }
    scenes->Open(std::move(root));
    LoadedEvent.InvokeSafely(name);
}

} // namespace

bool Exists(std::string_view name) {
    return Resources::Exists(FileOf(name));
}

Task<> Load(std::string name) {
    return Request([name = std::move(name)] { Detail::ReplaceNow(name); });
}

Task<> LoadAdditive(std::string name) {
    return Request([name = std::move(name)] { Open(NodeBuilder::BuildFile(FileOf(name), name)); });
}

Task<> Unload(std::string name) {
    return Request([name = std::move(name)] {
        const auto loaded = scenes->Loaded();
        // An unknown name changes nothing; of two scenes with one name, the first goes.
        if (const auto found = std::ranges::find(loaded, name, &Node::Name); found != loaded.end()) {
            Close(**found);
        }
    });
}

std::unique_ptr<Node> ReadAsleep(std::string_view name) {
    return NodeBuilder::BuildFile(FileOf(name), name);
}

std::string ActiveName() {
    return Roots().front()->Name();
}

bool IsLoaded(std::string_view name) {
    return std::ranges::any_of(scenes->Loaded(), [&](const Node* root) { return root->Name() == name; });
}

void KeepAcrossScenes(Node* node) {
    node->SetParent(Roots().back());
}

const std::vector<Node*>& Roots() {
    return scenes->roots;
}

Node* Search(const std::function<bool(Node&)>& matches, bool includeInactive) {
    for (Node* root : Roots()) {
        if (Node* found = root->Search(matches, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

Node* Find(std::string_view nameOrPath) {
    const std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    Node* found = nullptr;
    const Node* start = Search([&](Node& node) {
        // For "Menu/Play", first is "Menu" and node.Find gets "/Play". An inactive match does not
        // end the search, so found may be set though start is null.
        found = node.Name() == first ? node.Find(nameOrPath.substr(first.size())) : nullptr;
        return found != nullptr && found->IsActiveInHierarchy();
    });
    return start != nullptr ? found : nullptr;
}

Node* FindWithTag(std::string_view tag) {
    return Search([&](const Node& node) { return node.Tag() == tag; });
}

void Detail::ApplyRequestedChanges() {
    // The queue is emptied first, so changes requested while these run wait for the next call.
    for (const Change& change : std::exchange(scenes->changes, {})) {
        try {
            change.apply();
        } catch (const DataError& error) {
            change.done.SetError(error);
        }
        change.done.SetResult();
    }
}

void Detail::ReplaceNow(const std::string& name) {
    // Built first, so that a broken file leaves the old scene standing.
    auto root = ReadAsleep(name);
    // From [A, B, P]: closing A leaves [B, P], closing B leaves a blank in its place, and Open
    // swaps that for the new scene.
    for (Node* old : scenes->Loaded()) {
        Close(*old);
    }
    Open(std::move(root));
}

void Detail::DestroyAll() {
    // Changes still waiting are dropped, not applied.
    scenes->changes.clear();
    // Services go last, and in the reverse of the order they came in, so that each can still use those before it.
    for (Node* root : scenes->Loaded()) {
        // Without Close, so no blank is opened and UnloadedEvent is not raised.
        Lifecycle::DestroyNow(*root);
    }
    for (Node* persistent = Roots().back(); persistent->ChildCount() > 0;) {
        DestroyImmediate(persistent->Child(persistent->ChildCount() - 1));
    }
    Lifecycle::DestroyNow(*Roots().back());
}

} // namespace Vektal::Scenes
