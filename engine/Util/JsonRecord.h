#pragma once

#include "engine/Core/Enum.h"
#include "engine/Util/DateTime.h"
#include "engine/Util/Json.h"

#include <memory>
#include <utility>

// Records to JSON and back. A record names its members once, in a template that needs no JSON header:
//
//     template <class Visit> void Members(Visit& visit) { visit("coins", coins); visit("boosters", boosters); }
//
// A member may be a number, a truth value, a text, a date, an enumeration, a Json, another record, or a vector, map,
// optional or smart pointer of these. A type with a form of its own has `Json ToJson() const` and
// `bool FromJson(const Json&)` in place of `Members`.
namespace Vektal {

namespace JsonDetail {

template <class T>
concept Custom = requires(T value, const Json& json) { value.FromJson(json); };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

/// The double that has the float's shortest text, so that 0.1f is not written as 0.10000000149.
double Widen(float value);

} // namespace JsonDetail

/// Writes every member; an empty optional or pointer is null. An enumeration is a number, or its name as a map's key.
template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (std::is_same_v<T, float>) {
        return Widen(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, DateTimeOffset>) {
        return value.ToIsoString();
    } else if constexpr (Custom<T>) {
        return value.ToJson();
    } else if constexpr (Optional<T> || Pointer<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            object[WriteKey(key)] = ToJson(item);
        }
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) {
            array.push_back(ToJson(item));
        }
        return array;
    } else {
        Json object = Json::object();
        auto write = [&object](const char* name, const auto& member) { object[name] = ToJson(member); };
        const_cast<T&>(value).Members(write); // One list of members serves both directions; this one only reads.
        return object;
    }
}

/// Fills values from JSON, saving what it can: a member or element that does not convert is left out and noted. A
/// member that is missing keeps its value, and null empties one. Numbers and texts convert into each other.
class JsonReader {
public:
    /// False, with the value untouched, when the JSON is of the wrong kind altogether.
    template <class T>
    bool Read(const Json& json, T& value) {
        using namespace JsonDetail;
        if constexpr (std::is_same_v<T, Json>) {
            value = json;
            return true;
        } else if constexpr (Custom<T>) {
            return value.FromJson(json);
        } else if constexpr (Optional<T> || Pointer<T> || Map<T> || List<T>) {
            T fresh{};
            return (json.is_null() || ReadContents(json, fresh)) && Assign(std::move(fresh), value);
        } else if constexpr (std::is_enum_v<T>) {
            return ReadEnum(json, value);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            int64_t wide = 0;
            return ReadScalar(json, wide) && std::in_range<T>(wide) && Assign(static_cast<T>(wide), value);
        } else if constexpr (requires { ReadScalar(json, value); }) {
            return ReadScalar(json, value);
        } else {
            auto read = [this, &json](const char* name, auto& member) {
                if (const auto found = json.find(name); found != json.end()) {
                    this->ReadPart(name, *found, member);
                }
            };
            value.Members(read);
            return json.is_object();
        }
    }

    /// The names of what was left out.
    const std::vector<std::string>& Skipped() const { return m_skipped; }
    void WarnOfSkipped() const;

private:
    static bool ReadScalar(const Json& json, bool& value);
    static bool ReadScalar(const Json& json, int64_t& value);
    static bool ReadScalar(const Json& json, float& value);
    static bool ReadScalar(const Json& json, double& value);
    static bool ReadScalar(const Json& json, std::string& value);
    static bool ReadScalar(const Json& json, DateTime& value);
    static bool ReadScalar(const Json& json, DateTimeOffset& value);

    template <class T>
    static bool Assign(T from, T& to) {
        to = std::move(from);
        return true;
    }

    template <class T>
    bool ReadPart(std::string_view name, const Json& json, T& value) {
        const bool read = Read(json, value);
        if (!read && !json.is_null()) {
            m_skipped.emplace_back(name);
        }
        return read;
    }

    template <class E>
    bool ReadEnum(const Json& json, E& value) {
        if constexpr (NamedEnum<E>) {
            if (json.is_string()) {
                const auto named = ParseEnum<E>(json.get_ref<const std::string&>(), true);
                return named && Assign(*named, value);
            }
        }
        std::underlying_type_t<E> number{};
        return Read(json, number) && Assign(static_cast<E>(number), value);
    }

    template <class T>
    bool ReadContents(const Json& json, T& empty) {
        using namespace JsonDetail;
        if constexpr (Optional<T>) {
            return Read(json, empty.emplace());
        } else if constexpr (Pointer<T>) {
            empty = std::make_unique<typename T::element_type>();
            return Read(json, *empty);
        } else if constexpr (Map<T>) {
            for (auto entry = json.begin(); json.is_object() && entry != json.end(); ++entry) {
                typename T::key_type key{};
                typename T::mapped_type item{};
                if (ReadPart(entry.key(), entry.key(), key) && ReadPart(entry.key(), *entry, item)) {
                    empty[key] = std::move(item);
                }
            }
            return json.is_object();
        } else {
            for (size_t index = 0; json.is_array() && index < json.size(); ++index) {
                if (typename T::value_type item{}; ReadPart("an element", json[index], item)) {
                    empty.push_back(std::move(item));
                }
            }
            return json.is_array();
        }
    }

    std::vector<std::string> m_skipped;
};

/// `JsonReader::Read`, with a warning for each thing left out.
template <class T>
bool FromJson(const Json& json, T& value) {
    JsonReader reader;
    const bool read = reader.Read(json, value);
    reader.WarnOfSkipped();
    return read;
}

/// None when the text is not JSON, or is JSON of another kind.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    const auto json = ParseJson(text);
    T value{};
    return json && FromJson(*json, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

/// One member, or the fallback when it is missing, null or does not convert.
template <class T>
T MemberOr(const Json& object, std::string_view name, T fallback) {
    if (const Json& member = Member(object, name); !member.is_null()) {
        JsonReader().Read(member, fallback);
    }
    return fallback;
}

inline std::string MemberOr(const Json& object, std::string_view name, const char* fallback) {
    return MemberOr(object, name, std::string(fallback));
}

} // namespace Vektal
