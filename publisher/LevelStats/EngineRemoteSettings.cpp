/*
 * Looks a key up in the remote settings and falls back to the defaults given at construction.
 */
#include "publisher/LevelStats/EngineRemoteSettings.h"

#include "engine/Util/Strings.h"
#include "platform/Analytics/IAnalytics.h"
#include "platform/Platform.h"

namespace Vektal {
namespace {

// An empty key counts as not found and is not passed to the service.
std::optional<std::string> FindSetting(const std::string& key) {
    return key.empty() ? std::nullopt : Platform::EngineAnalytics().FindRemoteSetting(key);
}

// A key without a default gives 0 or an empty string.
template <class T>
T DefaultOf(const std::map<std::string, T>& defaults, const std::string& key) {
    return !key.empty() && defaults.contains(key) ? defaults.at(key) : T{};
}

} // namespace

// The result tells whether the key exists, not whether it holds a number: "abc" with a default of
// 5 returns true and sets `value` to 5.
bool EngineRemoteSettings::TryGetInt(const std::string& key, int& value) const {
    const auto setting = FindSetting(key);
    value = Strings::ParseInt(setting.value_or("")).value_or(DefaultOf(m_intDefaults, key));
    return setting.has_value();
}

bool EngineRemoteSettings::TryGetString(const std::string& key, std::string& value) const {
    const auto setting = FindSetting(key);
    value = setting.value_or(DefaultOf(m_stringDefaults, key));
    return setting.has_value();
}

} // namespace Vektal
