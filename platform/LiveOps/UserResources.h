#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Util/JsonFwd.h"

#include <optional>
#include <string>

namespace Vektal {

/// A named group of remote values: attribute names and their texts, in the service's order.
///
/// The typed reads give the default for an attribute that is missing or null, and throw std::invalid_argument for a
/// text that does not convert.
struct UserResource {
    OrderedMap<std::string, std::optional<std::string>> attributes;

    bool HasAttribute(const std::string& name) const;
    std::optional<std::string> FindText(const std::string& name) const;

    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    /// As `GetInt`, held to `least` to `most`: a number outside is logged as an error, and `defaultValue` given.
    int GetIntWithin(const std::string& name, int least, int most, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    bool GetBool(const std::string& name, bool defaultValue = false) const;
};

/// All that the live-ops service holds for the player, or nothing before the first set has come.
class UserResources {
public:
    /// From {"RESOURCE": {"attribute": "text"}}. Numbers and truth values become their text.
    static UserResources FromJson(const Json& json);

    bool IsLoaded() const { return m_resources.has_value(); }
    /// Throws std::logic_error while no set is loaded.
    bool HasResource(const std::string& id) const;
    /// Null when there is none. Good until the next set comes.
    const UserResource* Find(const std::string& id) const;
    /// An empty resource when there is none, so that every read of it gives its default.
    const UserResource& operator[](const std::string& id) const;

private:
    std::optional<OrderedMap<std::string, UserResource>> m_resources;
};

} // namespace Vektal
