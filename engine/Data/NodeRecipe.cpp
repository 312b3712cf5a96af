/*
 * Merges a file, the bases it builds on and its overrides into one recipe, done once per file.
 * `OfFile` starts `Merge` at the file's top node; `Merge` copies in the base, then handles
 * structure and keys, and reaches lower nodes through `MergeChild`. Component fields are not read
 * here: the recipe keeps pointers into the parsed data that `Resources` holds, so that data must
 * live as long as the recipes. Where a value is set twice, the later one wins. A depth travels
 * along, so that node paths inside a value can start from the right node when the tree is built.
 */
#include "engine/Data/NodeRecipe.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/ReadValue.h"

#include <map>

namespace Vektal {

namespace {

constexpr int LayerCount = 32;

/// A file that is being read is listed without a recipe.
PerRun<std::map<std::string, std::optional<NodeRecipe>>> recipes;

/// How far the node being changed lies below the node whose map says so, and below the top of that file.
struct Depth {
    // Stays 0 for a field written directly in its component; only the steps that an exposed name
    // leads down add to it.
    int belowWriter = 0;
    int belowFileRoot = 0;
};

// Two numbers put both corners on one point: `[0.5, 1]` gives (0.5, 1) twice, the same as "top". A
// list of any other length goes to the `Rect` reader, which insists on four.
Rect ReadAnchors(const Data& data) {
    if (data.IsList()) {
        return data.Items().size() == 2 ? Rect{ReadAs<Vec2>(data), ReadAs<Vec2>(data)} : ReadAs<Rect>(data);
    }
    static const OrderedMap<std::string_view, Vec4> named{
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},      {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, 0.5, 1, 0.5}},  {"stretch-y", {0.5, 0, 0.5, 1}},
        {"stretch-top", {0, 1, 1, 1}},    {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}}};
    const Vec4* edges = named.Find(data.Text());
    if (edges == nullptr) {
        data.Fail(fmt::format("there is no anchor '{}'", data.Text()));
    }
    return {{edges->x, edges->y}, {edges->z, edges->w}};
}

// Asked only for children and components, so "remove" is ordinary text as, say, a tag.
bool IsRemoval(const Data& data) {
    return data.IsScalar() && data.Text() == "remove";
}

/// Follows a path of child names, adding the steps taken to `steps`.
NodeRecipe& Descend(NodeRecipe& node, std::string_view path, const Data& blamed, int& steps) {
    if (path.empty() || path == ".") {
        return node;
    }
    // For "Body/Label" the first name is "Body" and the rest "Label". At the last name there is no
    // slash to skip, and `std::min` keeps `substr` from starting past the end, which would throw.
    const std::string_view first = path.substr(0, path.find('/'));
    const auto child = std::ranges::find(node.children, first, &NodeRecipe::name);
    if (child == node.children.end()) {
        blamed.Fail(fmt::format("{} has no child '{}'", node.name, first));
    }
    return Descend(*child, path.substr(std::min(first.size() + 1, path.size())), blamed, ++steps);
}

NodeRecipe::ComponentRecipe& ComponentOf(NodeRecipe& node, std::string_view key, const Data& blamed) {
    const TypeInfo& type = Detail::FindType(key.substr(0, key.find('#')), blamed);
    if (!type.isComponent) {
        blamed.Fail(fmt::format("{} is not a component", type.name));
    }
    // The whole key is used, so "Foo" and "Foo#2" are two components of one class. One that is not
    // there yet is added, also when an exposed name leads here.
    auto& component = node.components[std::string(key)];
    component.type = &type;
    return component;
}

void SetField(NodeRecipe::ComponentRecipe& component, std::string_view name, const Data& value, Depth depth) {
    const Field<Object>* field = component.type->FindField(name);
    if (field == nullptr) {
        value.Fail(fmt::format("{} has no field '{}'", component.type->name, name));
    }
    // A field has at most one value in the list: an override drops the inherited one and goes to
    // the end.
    std::erase_if(component.values, [&](const auto& old) { return old.field == field; });
    component.values.push_back({field, &value, depth.belowWriter, depth.belowFileRoot});
}

// Returns false for a key that is not a node's own, which sends `SetKey` on to the exposed names.
// An exposed name therefore cannot replace an own key.
bool SetOwnKey(NodeRecipe& node, std::string_view key, const Data& value) {
    if (key == "at") {
        node.at = ReadAs<Vec2>(value);
    } else if (key == "size") {
        node.size = ReadAs<Vec2>(value);
    } else if (key == "anchor") {
        node.anchors = ReadAnchors(value);
    } else if (key == "pivot") {
        node.pivot = ReadAs<Vec2>(value);
    } else if (key == "scale") {
        node.scale = ReadAs<Vec2>(value);
    } else if (key == "rotation") {
        node.rotation = ReadAs<float>(value);
    } else if (key == "active") {
        node.active = value.Bool();
    } else if (key == "tag") {
        node.tag = value.Text();
    } else if (key == "name") {
        // Paths find children by this name, so later overrides must use the new one.
        node.name = value.Text();
    } else if (key == "layer") {
        node.layer = ReadAs<int>(value);
        if (*node.layer < 0 || *node.layer >= LayerCount) {
            value.Fail("a layer is a number from 0 to 31");
        }
    } else {
        return false;
    }
    return true;
}

/// Sets one of the node's own keys, or whatever it exposes under that name.
void SetKey(NodeRecipe& node, std::string_view key, const Data& value, Depth depth) {
    if (SetOwnKey(node, key, value)) {
        return;
    }
    const Data* targets = node.exposed.GetOr(key);
    if (targets == nullptr) {
        value.Fail(fmt::format("{} has no key '{}'", node.name, key));
    }
    // One target is treated as a list of one; with several, the value is set on each.
    for (const Data& target : targets->IsList() ? std::span(targets->Items()) : std::span(targets, 1)) {
        const std::string_view text = target.Text();
        const auto colon = text.rfind(':');
        // With the target "Body/Label:Text.color" the path is "Body/Label" and the member
        // "Text.color". Without a colon, `npos + 1` wraps to 0 and the whole text is the member.
        const std::string_view member = text.substr(colon + 1);
        int steps = 0;
        NodeRecipe& holder = Descend(node, colon == std::string_view::npos ? "" : text.substr(0, colon), target, steps);
        // For that target the two steps turn a depth of {0, 1} into {2, 3}: the value lands two
        // nodes below the one whose map holds it.
        const Depth deeper{depth.belowWriter + steps, depth.belowFileRoot + steps};
        if (const auto dot = member.find('.'); dot != std::string_view::npos) {
            SetField(ComponentOf(holder, member.substr(0, dot), target), member.substr(dot + 1), value, deeper);
        } else if (steps == 0 && member == key) {
            // The same name on the same node would call `SetKey` with the same arguments without
            // end.
            target.Fail("an exposed name cannot stand for itself");
        } else {
            SetKey(holder, member, value, deeper);
        }
    }
}

void Merge(NodeRecipe& node, const Data& data, int depth);

void MergeChild(NodeRecipe& node, const Data& entry, int depth) {
    const std::string_view path = entry.Key();
    const auto slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    // `Descend` adds its steps to `depth`. For "Panel/Title" at depth 0 it becomes 1, and Title is
    // merged at 2. Panel must exist already; only the last name of a path can be created.
    auto& siblings = Descend(node, slash == std::string_view::npos ? "" : path.substr(0, slash), entry, depth).children;
    auto child = std::ranges::find(siblings, name, &NodeRecipe::name);
    if (IsRemoval(entry)) {
        if (child == siblings.end()) {
            entry.Fail(fmt::format("there is no '{}' to remove", path));
        }
        siblings.erase(child);
        return;
    }
    if (child == siblings.end()) {
        child = siblings.insert(child, NodeRecipe{.name = std::string(name)});
    }
    Merge(*child, entry, depth + 1);
    if (const Data* index = entry.Find("index")) {
        NodeRecipe moved = std::move(*child);
        siblings.erase(child);
        // The position counts the siblings without the moved one. Of three children, index 9 is
        // cut to 2, which is the end.
        siblings.insert(siblings.begin() + std::clamp<long long>(index->Integer(), 0, std::ssize(siblings)),
                        std::move(moved));
    }
}

void MergeComponent(NodeRecipe& node, const Data& entry, int depth) {
    if (IsRemoval(entry)) {
        if (!node.components.Remove(entry.Key())) {
            entry.Fail(fmt::format("there is no {} to remove", entry.Key()));
        }
        return;
    }
    auto& component = ComponentOf(node, entry.Key(), entry);
    for (const Data& field : entry.Entries()) {
        SetField(component, field.Key(), field, {0, depth});
    }
}

void Merge(NodeRecipe& node, const Data& data, int depth) {
    if (const Data* base = data.Find("base")) {
        const auto prefab = ReadAs<Prefab>(*base);
        // The copy below overwrites the whole node, whatever was merged into it before included.
        // Only the name is kept, since the parent's overrides look the child up by it.
        std::string name = std::move(node.name);
        // This is a copy, so overrides leave the base's own recipe untouched. Its values keep
        // depths counted from the top of the base's file, not of this one.
        node = NodeRecipe::OfFile(prefab.Path() + ".prefab.yaml", prefab.Name());
        node.name = std::move(name);
    }
    // Structure first, so that an exposed name can reach a child that is written after it.
    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "children") {
            for (const Data& child : entry.Entries()) {
                MergeChild(node, child, depth);
            }
        } else if (entry.Key() == "exposes") {
            for (const Data& alias : entry.Entries()) {
                node.exposed[alias.Key()] = &alias;
            }
        } else if (std::isupper(static_cast<unsigned char>(entry.Key()[0])) != 0) {
            // A capital first letter marks a component's class. The cast is needed because
            // `std::isupper` is undefined for negative values.
            MergeComponent(node, entry, depth);
        }
    }
    // These keys come after the components, so an exposed name wins over the same field written
    // out in this map.
    for (const Data& entry : data.Entries()) {
        const std::string& key = entry.Key();
        if (key != "base" && key != "children" && key != "exposes" && key != "index" &&
            std::isupper(static_cast<unsigned char>(key[0])) == 0) {
            SetKey(node, key, entry, {0, depth});
        }
    }
}

} // namespace

const NodeRecipe& NodeRecipe::OfFile(const std::string& file, std::string_view defaultName) {
    // The empty entry is put in before reading, so a chain of bases that returns to this file
    // finds it and fails instead of recursing forever. Map entries do not move, so references
    // handed out stay good while other files are added. `defaultName` counts only on the first
    // read.
    const auto [entry, isNew] = recipes->try_emplace(file);
    if (!isNew) {
        if (!entry->second) {
            throw DataError(fmt::format("{}: it is its own base", file));
        }
        return *entry->second;
    }
    try {
        const Data* data = Resources::ReadData(file);
        if (data == nullptr) {
            throw DataError(fmt::format("{}: there is no such file", file));
        }
        NodeRecipe recipe{.name = std::string(defaultName)};
        Merge(recipe, *data, 0);
        return entry->second.emplace(std::move(recipe));
    } catch (...) {
        // Without this, the next try would find the empty entry and wrongly report the file as its
        // own base.
        recipes->erase(entry);
        throw;
    }
}

} // namespace Vektal
