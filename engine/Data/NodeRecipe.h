#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Data.h"
#include "engine/Data/TypeInfo.h"

namespace Vektal {

/// A node as its file describes it, with bases and overrides merged: all that is left to do is build it.
struct NodeRecipe {
    /// One field's value, and where its node paths start, counted in parents above the component's node.
    struct Value {
        const Field<Object>* field;
        const Data* data;
        int nodeAbove;
        int fileRootAbove;
    };
    struct ComponentRecipe {
        const TypeInfo* type = nullptr;
        std::vector<Value> values;
    };

    /// The recipe of a scene or prefab file, kept until the engine stops. Throws `DataError`.
    static const NodeRecipe& OfFile(const std::string& file, std::string_view defaultName);

    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool active = true;
    Vec2 at{0};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    /// By class name, with "#2" for a second of the class.
    OrderedMap<std::string, ComponentRecipe> components;
    OrderedMap<std::string, const Data*> exposed;
    std::vector<NodeRecipe> children;
};

} // namespace Vektal
