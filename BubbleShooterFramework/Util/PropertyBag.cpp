/*
 * Converts saved values between their kinds, and moves them between a bag and an object through
 * the mapping's getters and setters.
 */
#include "BubbleShooterFramework/Util/PropertyBag.h"

#include "engine/Util/Strings.h"

namespace Vektal {

std::int64_t PropertyValue::ToNumber() const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        // A number is tried first, then a flag: "12" gives 12, "true" gives 1 and "abc" gives 0.
        return Strings::ParseLong(*text).value_or(Strings::ParseBool(*text).value_or(false) ? 1 : 0);
    }
    return IsFlag() ? std::int64_t{std::get<bool>(m_value)} : std::get<std::int64_t>(m_value);
}

std::string PropertyValue::ToText() const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        return *text;
    }
    return IsFlag() ? Strings::FromBool(std::get<bool>(m_value)) : std::to_string(ToNumber());
}

std::optional<PropertyValue> PropertyMapping::GetPropertyValue(std::string_view key) const {
    const Property* property = m_properties.Find(key);
    return property != nullptr ? std::optional(property->get()) : std::nullopt;
}

// The getters read the object at this moment, so it must still be alive.
PropertyBag PropertyMapping::Save() const {
    PropertyBag bag;
    for (const auto& [key, property] : m_properties) {
        bag.TryAdd(std::string(key), property.get());
    }
    return bag;
}

void PropertyMapping::Load(const PropertyBag& bag) const {
    // The bag's order decides which setter runs first, not the mapping's.
    for (const auto& [key, value] : bag) {
        if (const Property* property = m_properties.Find(key)) {
            property->set(value);
        }
    }
}

} // namespace Vektal
