/*
 * Resolves a method named in data to a target object and a method field once, at construction, so
 * that a later call only has to apply the field. `SendMessage` instead looks the method up by name
 * on each component at every call.
 */
#include "engine/Data/Callback.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

const Field<Object>& SetActiveMethod() {
    static const Detail::MethodField<Object, Node, void, bool> method("SetActive", &Node::SetActive);
    return method;
}

} // namespace

Callback::Callback(const Data& data, const LoadContext& context) : m_node(context.node), m_fileRoot(context.fileRoot) {
    if (data.IsMap()) {
        for (const Data& entry : data.Entries()) {
            if (entry.Key() == "with") {
                m_argument = entry;
            } else if (entry.Key() != "call") {
                Detail::FailUnknownField(entry, "Callback");
            }
        }
    }
    const std::string_view text = (data.IsMap() ? data.At("call") : data).Text();
    // "Menu/Exit:Button.Press" splits into the path "Menu/Exit" and the member "Button.Press".
    // Without a colon `npos + 1` wraps to 0, so the whole text is the member.
    const auto colon = text.rfind(':');
    const std::string_view member = text.substr(colon + 1);
    Node& node = Detail::FindNode(colon == std::string_view::npos ? "." : text.substr(0, colon), data, context);
    if (member == SetActiveMethod().Name()) {
        m_target = &node;
        m_method = &SetActiveMethod();
        return;
    }

    // The named class comes first; failing that any will do, since an instance may have swapped in a subclass.
    const auto dot = member.find('.');
    // The first component with the method is taken, and a later one replaces it only if its type
    // has the written class name. Without a dot the whole member serves as both names.
    for (const auto& component : node.Components()) {
        const Field<Object>* method = component->GetTypeInfo().FindMethod(member.substr(dot + 1));
        if (method != nullptr && (m_method == nullptr || component->GetTypeInfo().name == member.substr(0, dot))) {
            m_target = component.get();
            m_method = method;
        }
    }
    if (m_method == nullptr) {
        data.Fail(fmt::format("{} has no method '{}'", node.Name(), member));
    }
}

void Callback::operator()(const Data& argument) const {
    if (m_target) {
        m_method->Apply(*m_target, m_argument ? *m_argument : argument, {m_node, m_fileRoot});
    }
}

bool SendMessage(Node& node, std::string_view name, const Data& argument) {
    bool received = false;
    // A method called earlier in this loop may destroy a component that comes later, hence the
    // test just before each call.
    for (Component* component : node.GetComponents<Component>()) {
        const Field<Object>* method = component->GetTypeInfo().FindMethod(name);
        if (method != nullptr && !component->IsDestroyed()) {
            received = true;
            method->Apply(*component, argument, {&node, &node});
        }
    }
    return received;
}

} // namespace Vektal
