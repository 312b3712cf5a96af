/*
 * Maps names to type descriptions held by pointer, so a description must outlive the registry; a
 * second claim to a name throws and leaves the first in place.
 */
#include "engine/Core/Registry.h"

namespace Vektal {

void Registry::AddAs(const std::string& name, const TypeInfo& type) {
    if (!m_types.emplace(name, &type).second) {
        throw std::logic_error(fmt::format("two types are registered as {}", name));
    }
}

const TypeInfo* Registry::FindType(std::string_view name) const {
    const auto found = m_types.find(name);
    return found != m_types.end() ? found->second : nullptr;
}

} // namespace Vektal
