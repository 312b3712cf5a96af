#pragma once

#include "engine/Core/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Vektal {

/// One saved value: a whole number (enumerations too), a flag or a text.
class PropertyValue {
public:
    PropertyValue() = default;
    PropertyValue(bool flag) : m_value(flag) {}
    PropertyValue(std::string text) : m_value(std::move(text)) {}
    PropertyValue(const char* text) : m_value(std::string(text)) {}
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    PropertyValue(T number) : m_value(static_cast<std::int64_t>(number)) {}

    [[nodiscard]] bool IsNumber() const { return std::holds_alternative<std::int64_t>(m_value); }
    [[nodiscard]] bool IsFlag() const { return std::holds_alternative<bool>(m_value); }
    [[nodiscard]] bool IsText() const { return std::holds_alternative<std::string>(m_value); }

    /// Converts between the kinds; a text that is no number counts as 0.
    template <class T>
    [[nodiscard]] T As() const {
        if constexpr (std::same_as<T, std::string>) {
            return ToText();
        } else {
            return static_cast<T>(ToNumber());
        }
    }

    bool operator==(const PropertyValue&) const = default;

private:
    [[nodiscard]] std::int64_t ToNumber() const;
    [[nodiscard]] std::string ToText() const;

    std::variant<std::int64_t, bool, std::string> m_value;
};

/// The save form of a bubble. Values are applied in the order in which they were put in.
class PropertyBag : public OrderedMap<std::string, PropertyValue> {
public:
    using OrderedMap::OrderedMap;

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T fallback = {}) const {
        const PropertyValue* value = Find(key);
        return value != nullptr ? value->As<T>() : fallback;
    }
};

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual PropertyBag GetSaveData() = 0;
    virtual void Load(const PropertyBag& bag) = 0;
};

/// Ties the keys of a bag to the fields and properties of one object, for the length of one save or load.
class PropertyMapping {
public:
    template <class T>
    void Add(std::string_view key, T& field) {
        m_properties[key] = {[&field] { return PropertyValue(field); },
                             [&field](const PropertyValue& value) { field = value.As<T>(); }};
    }
    template <class Owner, class Getter, class Setter>
    void Add(std::string_view key, Owner* owner, Getter getter, Setter setter) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, Owner*>>;
        m_properties[key] = {[=] { return PropertyValue(std::invoke(getter, owner)); },
                             [=](const PropertyValue& value) { std::invoke(setter, owner, value.As<T>()); }};
    }
    void Remove(std::string_view key) { m_properties.Remove(key); }

    [[nodiscard]] std::optional<PropertyValue> GetPropertyValue(std::string_view key) const;
    [[nodiscard]] PropertyBag Save() const;
    /// Keys that are not mapped are skipped.
    void Load(const PropertyBag& bag) const;

private:
    struct Property {
        std::function<PropertyValue()> get;
        std::function<void(const PropertyValue&)> set;
    };

    OrderedMap<std::string_view, Property> m_properties;
};

} // namespace Vektal
