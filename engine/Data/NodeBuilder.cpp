/*
 * Builds trees of nodes from recipes and puts them into the scene. `Build` works in two passes
 * over the same recipe: `CreateNodes` makes the nodes and components, then `SetFields` fills them
 * in, matching both by position. `Place` attaches the finished tree, lets the caller prepare it
 * and only then refreshes its active state. Prefab handles point into `sources`, which keeps one
 * entry per path with its recipe and template, each fetched at first use.
 */
#include "engine/Data/NodeBuilder.h"

#include "engine/Core/Lifecycle.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/NodeRecipe.h"
#include "engine/Data/Resources.h"

#include <map>

namespace Vektal {

struct PrefabSource {
    [[nodiscard]] const NodeRecipe& Recipe() {
        if (recipe == nullptr) {
            recipe = &NodeRecipe::OfFile(file, name);
        }
        return *recipe;
    }

    std::string path;
    std::string name;
    std::string file;
    const NodeRecipe* recipe = nullptr;
    std::unique_ptr<Node> sleeper;
};

namespace {

// `Prefab` holds plain pointers to these entries. A `std::map` never moves its elements when
// others are added, so the pointers stay good; a container that relocates them would break every
// handle.
PerRun<std::map<std::string, PrefabSource, std::less<>>> sources;

// A handle from `Load` for a file that doesn't exist has no source, and it is first refused here,
// when it is used.
PrefabSource& Require(PrefabSource* source) {
    if (source == nullptr) {
        throw DataError("a prefab is missing");
    }
    return *source;
}

} // namespace

// "Popups/Exit" gives the file "Popups/Exit.prefab.yaml" and the name "Exit". A path without a
// slash is its own name, as `npos + 1` wraps to 0. A missing file isn't remembered, so the next
// call looks for it again.
Prefab Prefab::Load(std::string_view path) {
    auto found = sources->find(path);
    if (found == sources->end()) {
        std::string file = fmt::format("{}.prefab.yaml", path);
        if (!Resources::Exists(file)) {
            return {};
        }
        const std::string_view name = path.substr(path.rfind('/') + 1);
        found = sources->emplace(path, PrefabSource{std::string(path), std::string(name), std::move(file)}).first;
    }
    Prefab prefab;
    prefab.m_source = &found->second;
    return prefab;
}

const std::string& Prefab::Path() const {
    return Require(m_source).path;
}

const std::string& Prefab::Name() const {
    return Require(m_source).name;
}

// The source owns this tree and returns the same one each time. It never goes through `Place`, so
// it has no parent and no refresh of its active state here.
Node* Prefab::Template() const {
    PrefabSource& source = Require(m_source);
    if (!source.sleeper) {
        source.sleeper = NodeBuilder::BuildFile(source.file, source.name);
    }
    return source.sleeper.get();
}

void Prefab::Preload() const {
    (void)Require(m_source).Recipe();
}

std::unique_ptr<Node> NodeBuilder::BuildFile(const std::string& file, std::string_view defaultName) {
    return Build(NodeRecipe::OfFile(file, defaultName), 0);
}

Node* NodeBuilder::Instantiate(Prefab prefab, Node* parent, const std::function<void(Node&)>& prepare) {
    return Place(Build(Require(prefab.m_source).Recipe(), parent != nullptr ? parent->m_layer : 0), parent, prepare);
}

// The copy is built anew from the recipe, not from the original's present state. Only the active
// flag and the placement are carried over; component fields changed since then, and children
// added, are not.
Node* NodeBuilder::Clone(const Node& original, Node* parent) {
    if (original.m_recipe == nullptr) {
        throw std::logic_error(fmt::format("{} was made in code and cannot be cloned", original.Path()));
    }
    return Place(Build(*original.m_recipe, original.m_layer, original.m_parent), parent, [&](Node& copy) {
        copy.m_activeSelf = original.m_activeSelf;
        copy.SetAnchors(original.m_anchorMin, original.m_anchorMax);
        copy.SetPivot(original.m_pivot);
        copy.SetSizeDelta(original.m_sizeDelta);
        copy.SetAnchoredPosition(original.m_anchoredPosition);
        copy.SetLocalRotation(original.m_rotation);
        copy.SetLocalScale(original.m_scale);
    });
}

std::unique_ptr<Node> NodeBuilder::Build(const NodeRecipe& recipe, int inheritedLayer, Node* surroundings) {
    // Every node and component exists before the first field is read, so references may point anywhere.
    std::unique_ptr<Node> root = CreateNodes(recipe, inheritedLayer);
    // The parent is only lent while fields are read, so that `above` can climb past the root of a
    // cloned part. It is taken back before `Place` attaches the tree properly.
    root->m_parent = surroundings;
    SetFields(*root, recipe);
    root->m_parent = nullptr;
    return root;
}

std::unique_ptr<Node> NodeBuilder::CreateNodes(const NodeRecipe& recipe, int inheritedLayer) {
    auto node = std::make_unique<Node>(recipe.name);
    node->m_recipe = &recipe;
    node->m_tag = recipe.tag;
    // A node without a layer of its own takes its parent's: under a node on layer 3 it gets 3, and
    // passes that on to its children.
    node->m_layer = recipe.layer.value_or(inheritedLayer);
    node->m_activeSelf = recipe.active;
    node->m_anchoredPosition = recipe.at;
    node->m_scale = recipe.scale;
    node->m_rotation = recipe.rotation;
    node->m_sizeDelta = recipe.size;
    node->m_pivot = recipe.pivot;
    node->m_anchorMin = recipe.anchors.min;
    node->m_anchorMax = recipe.anchors.max;
    for (const auto& [key, component] : recipe.components) {
        node->AttachComponent(*component.type);
    }
    for (const NodeRecipe& child : recipe.children) {
        node->Attach(CreateNodes(child, node->m_layer));
    }
    return node;
}

void NodeBuilder::SetFields(Node& node, const NodeRecipe& recipe) {
    // 0 steps give the node itself and 1 its parent; climbing past the top gives null.
    const auto above = [&](int steps) {
        Node* ancestor = &node;
        for (; steps > 0 && ancestor != nullptr; --steps) {
            ancestor = ancestor->m_parent;
        }
        return ancestor;
    };
    std::size_t index = 0;
    for (const auto& [key, component] : recipe.components) {
        // `index` relies on `CreateNodes` having attached one component per entry in the recipe's
        // order. The children below are matched the same way.
        for (const NodeRecipe::Value& value : component.values) {
            value.field->Apply(*node.m_components[index], *value.data,
                               {above(value.nodeAbove), above(value.fileRootAbove)});
        }
        ++index;
    }
    for (std::size_t i = 0; i < recipe.children.size(); ++i) {
        SetFields(*node.m_children[i], recipe.children[i]);
    }
}

// `prepare` runs when the node already has its parent but before `RefreshActive`, so a position or
// active flag set there is in place by the time the refresh happens. Without a parent the node
// goes under the first scene root.
Node* NodeBuilder::Place(std::unique_ptr<Node> node, Node* parent, const std::function<void(Node&)>& prepare) {
    node->m_name += "(Clone)";
    Node* placed = (parent != nullptr ? parent : Scenes::Roots().front())->Attach(std::move(node));
    if (prepare) {
        prepare(*placed);
    }
    Lifecycle::RefreshActive(*placed);
    return placed;
}

Node* Instantiate(Prefab prefab, Node* parent, const std::function<void(Node&)>& prepare) {
    return NodeBuilder::Instantiate(prefab, parent, prepare);
}

Node* InstantiateAt(Prefab prefab, Vec2 worldPosition, Node* parent) {
    return Instantiate(prefab, parent, [&](Node& node) { node.SetPosition(worldPosition); });
}

Node* Clone(const Node& original, Node* parent) {
    return NodeBuilder::Clone(original, parent);
}

} // namespace Vektal
