#pragma once

#include <map>
#include <string>

namespace Vektal {

/// Reads the remote settings of the map hub's analytics service, with defaults of its owner's choosing.
class EngineRemoteSettings {
public:
    explicit EngineRemoteSettings(std::map<std::string, std::string> stringDefaults = {},
                                  std::map<std::string, int> intDefaults = {})
        : m_stringDefaults(std::move(stringDefaults)), m_intDefaults(std::move(intDefaults)) {}

    /// True if the service holds the key. `value` is set either way, to the default when it does not.
    bool TryGetInt(const std::string& key, int& value) const;
    bool TryGetString(const std::string& key, std::string& value) const;

private:
    std::map<std::string, std::string> m_stringDefaults;
    std::map<std::string, int> m_intDefaults;
};

} // namespace Vektal
