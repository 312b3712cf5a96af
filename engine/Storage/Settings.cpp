#include "engine/Storage/Settings.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"

#include <yaml-cpp/yaml.h>

#include <map>

namespace Vektal::Settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

/// Aliases can make a document contain itself.
constexpr int DeepestNesting = 8;

void Flatten(const YAML::Node& node, const std::string& key, Values& values, int depth = 0) {
    if (node.IsMap() && depth < DeepestNesting) {
        for (const auto& entry : node) {
            Flatten(entry.second, (key.empty() ? "" : key + ".") + entry.first.as<std::string>(), values, depth + 1);
        }
    } else if (node.IsSequence()) {
        values[key] = Strings::Join(node.as<std::vector<std::string>>(), ",");
    } else if (!node.IsNull()) {
        values[key] = node.as<std::string>();
    }
}

Values ReadFile(const std::string& name, const std::optional<std::string>& text) {
    Values values;
    try {
        Flatten(YAML::Load(text.value_or("")), "", values);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", name, error.mark.line + 1, error.msg);
    }
    return values;
}

class Store {
public:
    Store() {
        for (const std::string& path : Resources::List("Settings", ".yaml")) {
            Values values = ReadFile(path, Resources::ReadText(path));
            m_defaults.merge(values);
            for (const auto& [key, value] : values) {
                Log::Error("{}: the setting {} has a default already", path, key);
            }
        }
        const auto userFile = Engine::Options().configFolder / "settings.yaml";
        for (const auto& [key, value] : ReadFile(userFile.string(), Files::Read(userFile))) {
            Override(key, value);
        }
        for (const auto& [key, value] : Engine::Options().settings) {
            Override(key, value);
        }
    }

    void Override(std::string_view key, std::string_view value) {
        if (!m_defaults.contains(key)) {
            Log::Warning("There is no setting named {}", key);
        }
        m_overrides[std::string(key)] = value;
    }

    const std::string& Text(std::string_view key) const {
        if (!m_defaults.contains(key)) {
            throw std::out_of_range("There is no setting named " + std::string(key));
        }
        return (m_overrides.contains(key) ? m_overrides : m_defaults).find(key)->second;
    }

    template <class T>
    T Typed(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
        if (!parse(Text(key))) {
            Log::Warning("The setting {} has a value of the wrong kind; its default is used", key);
            m_overrides.erase(std::string(key));
        }
        return parse(Text(key)).value();
    }

private:
    Values m_defaults;
    Values m_overrides;
};
PerRun<Store> s_store;

} // namespace

std::string GetString(std::string_view key) {
    return s_store->Text(key);
}

int GetInt(std::string_view key) {
    return s_store->Typed(key, Strings::ParseInt);
}

float GetFloat(std::string_view key) {
    return s_store->Typed(key, Strings::ParseFloat);
}

bool GetBool(std::string_view key) {
    return s_store->Typed(key, Strings::ParseBool);
}

float GetSeconds(std::string_view key) {
    const auto number = [](std::string_view text) {
        const auto seconds = Strings::ParseFloat(text);
        return seconds && !std::isnan(*seconds) ? seconds : std::nullopt;
    };
    return std::clamp(s_store->Typed<float>(key, number), 0.0F, LongestSeconds);
}

std::vector<std::string> GetList(std::string_view key) {
    return Strings::Split(s_store->Text(key), ',', Strings::EmptyParts::Remove);
}

void Override(std::string_view key, std::string_view value) {
    s_store->Override(key, value);
}

} // namespace Vektal::Settings
