#pragma once

#include "engine/Data/Data.h"
#include "engine/Data/TypeInfo.h"

namespace Vektal {

/// A method of a component, named in data: "Path:Class.Method" ("Class.Method" on the node itself), or
/// `{call: "Path:Class.Method", with: argument}`. "Path:SetActive" calls the node. Does nothing once its target is
/// gone.
class Callback {
public:
    Callback() = default;
    Callback(const Data& data, const LoadContext& context);

    /// The method gets the argument written in the data if there is one, and `argument` otherwise.
    void operator()(const Data& argument = {}) const;
    [[nodiscard]] Object* Target() const { return m_target; }

private:
    Ref<Object> m_target;
    const Field<Object>* m_method = nullptr;
    std::optional<Data> m_argument;
    Ref<Node> m_node;
    Ref<Node> m_fileRoot;
};

/// Calls the described method `name` on each of the node's components that has one. False if none has.
bool SendMessage(Node& node, std::string_view name, const Data& argument = {});

} // namespace Vektal
