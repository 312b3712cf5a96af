#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Data/Callback.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"

#include <utility>

// How each kind of field is read from data. A type of your own becomes a field type by having a static `Describe`,
// or by an overload of `ReadValue` beside it.
namespace Vektal {

void ReadValue(const Data& data, bool& value, const LoadContext& context);
void ReadValue(const Data& data, std::string& value, const LoadContext& context);
/// `[x, y]`, or one number for both.
void ReadValue(const Data& data, Vec2& value, const LoadContext& context);
void ReadValue(const Data& data, Vec4& value, const LoadContext& context);
/// `"#rrggbb"`, `"#rrggbbaa"`, or a list of three or four fractions.
void ReadValue(const Data& data, Color& value, const LoadContext& context);
/// `[minX, minY, maxX, maxY]`.
void ReadValue(const Data& data, Rect& value, const LoadContext& context);
/// Its path, without the extension.
void ReadValue(const Data& data, Prefab& value, const LoadContext& context);
void ReadValue(const Data& data, Callback& value, const LoadContext& context);
void ReadValue(const Data& data, Data& value, const LoadContext& context);

namespace Detail {
long long ReadEnum(const Data& data, const EnumTable& table);
/// Blames `data` if there is no such node.
Node& FindNode(std::string_view path, const Data& data, const LoadContext& context);
const TypeInfo& FindType(std::string_view name, const Data& data);
/// The asset at the path that `data` holds, or the one written in place; `defaultType` serves when that has no `type`.
DataAsset& ReadAsset(const Data& data, const TypeInfo* defaultType);
/// `ClassName`, or `ClassName: {fields}`.
std::unique_ptr<Object> ReadObject(const Data& data, const LoadContext& context);
[[noreturn]] void FailWrongType(const Data& data, const std::type_info& wanted);
[[noreturn]] void FailUnknownField(const Data& entry, std::string_view className);
std::vector<Callback> ReadCallbacks(const Data& data, const LoadContext& context);
} // namespace Detail

/// Sets the fields that the map `data` names.
void ReadFields(const Data& data, Object& object, const TypeInfo& type, const LoadContext& context);

template <std::floating_point T>
void ReadValue(const Data& data, T& value, const LoadContext& /*context*/) {
    value = static_cast<T>(data.Number());
}

template <std::integral T>
void ReadValue(const Data& data, T& value, const LoadContext& /*context*/) {
    if (!std::in_range<T>(data.Integer())) {
        data.Fail("the number is out of range");
    }
    value = static_cast<T>(data.Integer());
}

/// A name, a number, or a list of flags.
template <NamedEnum E>
void ReadValue(const Data& data, E& value, const LoadContext& /*context*/) {
    value = static_cast<E>(Detail::ReadEnum(data, EnumTableOf(value)));
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value, const LoadContext& context) {
    value.reset();
    if (!data.IsNull()) {
        ReadValue(data, value.emplace(), context);
    }
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& values, const LoadContext& context) {
    values.clear();
    for (const Data& item : data.Items()) {
        T value{};
        ReadValue(item, value, context);
        values.push_back(std::move(value));
    }
}

template <class Key, class Value>
void ReadValue(const Data& data, OrderedMap<Key, Value>& values, const LoadContext& context) {
    values.clear();
    for (const Data& entry : data.Entries()) {
        Key key{};
        ReadValue(entry.KeyAsData(), key, context);
        ReadValue(entry, values[key], context);
    }
}

/// A node's path; the path of a node that has a `T`; or a data asset's path, or the asset itself written in place.
template <class T>
void ReadValue(const Data& data, Ref<T>& value, const LoadContext& context) {
    using Target = std::remove_const_t<T>;
    value = nullptr;
    if (data.IsNull()) {
        return;
    }
    if constexpr (std::same_as<Target, Node>) {
        value = &Detail::FindNode(data.Text(), data, context);
    } else if constexpr (!std::derived_from<Target, DataAsset>) {
        value = Detail::FindNode(data.Text(), data, context).GetComponent<Target>();
    } else if constexpr (std::is_abstract_v<Target>) {
        value = dynamic_cast<T*>(&Detail::ReadAsset(data, nullptr));
    } else {
        value = dynamic_cast<T*>(&Detail::ReadAsset(data, &TypeOf<Target>()));
    }
    if (!value) {
        Detail::FailWrongType(data, typeid(T));
    }
}

/// An owned object of any registered class that derives from `T`.
template <std::derived_from<Object> T>
void ReadValue(const Data& data, std::unique_ptr<T>& value, const LoadContext& context) {
    std::unique_ptr<Object> object = Detail::ReadObject(data, context);
    if (dynamic_cast<T*>(object.get()) == nullptr) {
        Detail::FailWrongType(data, typeid(T));
    }
    value.reset(static_cast<T*>(object.release()));
}

/// One `Callback` or a list of them, as handlers. A single plain argument of the event is passed on.
template <class... Args>
void ReadValue(const Data& data, Event<Args...>& event, const LoadContext& context) {
    for (const Callback& callback : Detail::ReadCallbacks(data, context)) {
        event.Add(callback.Target(), [callback]([[maybe_unused]] const Args&... args) {
            if constexpr (sizeof...(Args) == 1 &&
                          ((std::is_arithmetic_v<Args> || std::same_as<Args, std::string>) && ...)) {
                callback(Data(fmt::format("{}", args...)));
            } else {
                callback();
            }
        });
    }
}

/// A map of the fields that `T::Describe` names; the others keep their values.
template <class T>
    requires requires { &T::Describe; }
void ReadValue(const Data& data, T& value, const LoadContext& context) {
    if constexpr (std::derived_from<T, Object>) {
        ReadFields(data, value, TypeOf<T>(), context);
    } else {
        static const FieldList<T> fields = [] {
            FieldList<T> list;
            Fields<T> describer(list);
            T::Describe(describer);
            return list;
        }();
        for (const Data& entry : data.Entries()) {
            const auto found = std::ranges::find(fields, entry.Key(), [](const auto& field) { return field->Name(); });
            if (found == fields.end()) {
                Detail::FailUnknownField(entry, Detail::ShortTypeName(typeid(T)));
            }
            (*found)->Apply(value, entry, context);
        }
    }
}

template <class T>
T ReadAs(const Data& data, const LoadContext& context = {}) {
    T value{};
    ReadValue(data, value, context);
    return value;
}

} // namespace Vektal
