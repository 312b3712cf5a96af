/*
 * Builds a set of named groups from JSON as texts, and converts a text to a number or truth value
 * only when it is read. A read finds the group, takes the attribute with `FindText` and, for the
 * typed ones, passes it through `Convert`. A malformed text therefore goes unnoticed until
 * something asks for it.
 */
#include "platform/LiveOps/UserResources.h"

#include "engine/Core/Log.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

// An empty `value` can only mean that `parse` refused a text that is present: with a default of 5,
// a missing attribute gives 5, but an unparsable one throws.
template <class T>
T Convert(const UserResource& resource, const std::string& name, T defaultValue,
          std::optional<T> (*parse)(std::string_view)) {
    const auto text = resource.FindText(name);
    const auto value = text ? parse(*text) : defaultValue;
    if (!value) {
        throw std::invalid_argument("The attribute " + name + " was not in a correct format");
    }
    return *value;
}

} // namespace

// True for a null attribute too, although `FindText` gives nothing for it.
bool UserResource::HasAttribute(const std::string& name) const {
    return attributes.contains(name);
}

std::optional<std::string> UserResource::FindText(const std::string& name) const {
    return attributes.GetOr(name);
}

std::string UserResource::GetString(const std::string& name, const std::string& defaultValue) const {
    return FindText(name).value_or(defaultValue);
}

int UserResource::GetInt(const std::string& name, int defaultValue) const {
    return Convert(*this, name, defaultValue, Strings::ParseInt);
}

int UserResource::GetIntWithin(const std::string& name, int least, int most, int defaultValue) const {
    const int value = GetInt(name, defaultValue);
    // Both bounds are allowed: for 1 to 10 with default 5, 10 is returned as it is and 11 gives 5.
    if (value < least || value > most) {
        Log::Error("The live-ops attribute {} is {}, outside {} to {}: {} is kept", name, value, least, most,
                   defaultValue);
        return defaultValue;
    }
    return value;
}

float UserResource::GetFloat(const std::string& name, float defaultValue) const {
    return Convert(*this, name, defaultValue, Strings::ParseFloat);
}

bool UserResource::GetBool(const std::string& name, bool defaultValue) const {
    return Convert(*this, name, defaultValue, Strings::ParseBool);
}

UserResources UserResources::FromJson(const Json& json) {
    UserResources set;
    // Made before the loop, so that an empty JSON object still counts as a loaded set.
    auto& resources = set.m_resources.emplace();
    for (const auto& [id, attributes] : json.items()) {
        // Qualified because the plain name would find the static member, which takes one argument.
        Vektal::FromJson(attributes, resources[id].attributes);
    }
    return set;
}

bool UserResources::HasResource(const std::string& id) const {
    if (!m_resources) {
        throw std::logic_error("The user resources are not yet available");
    }
    return m_resources->contains(id);
}

const UserResource* UserResources::Find(const std::string& id) const {
    return m_resources ? m_resources->Find(id) : nullptr;
}

const UserResource& UserResources::operator[](const std::string& id) const {
    // Static, so that the reference returned for a missing id stays valid after the call.
    static const UserResource Empty;
    const UserResource* found = Find(id);
    return found != nullptr ? *found : Empty;
}

} // namespace Vektal
