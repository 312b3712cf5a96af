#include "engine/Storage/Settings.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"

#include "engine/Data/Data.h"

#include <map>

namespace Vektal::Settings {
namespace {

void Flatten(const Data& node, const std::string& key, Values& values) {
    if (node.IsMap()) {
        for (const Data& entry : node.Entries()) {
            Flatten(entry, (key.empty() ? "" : key + ".") + entry.Key(), values);
        }
    } else if (node.IsList()) {
        std::vector<std::string> items;
        for (const Data& item : node.Items()) {
            items.push_back(item.Text());
        }
        values[key] = Strings::Join(items, ",");
    } else if (!node.IsNull()) {
        values[key] = node.Text();
    }
}

/// All of a file, or nothing of it and the reason.
struct FileValues {
    Values values;
    std::optional<std::string> problem;
};

FileValues ReadFile(const std::string& name, const std::optional<std::string>& text) {
    FileValues file;
    try {
        file.values = Parse(text.value_or(""), name);
    } catch (const DataError& error) {
        Log::Error("{}; none of its settings are used", error.what());
        return {{}, error.what()};
    }
    return file;
}

} // namespace

Values Parse(std::string_view yaml, const std::string& fileName) {
    Values values;
    Flatten(Data::Parse(yaml, fileName), "", values);
    return values;
}

namespace {

class Store {
public:
    Store() {
        for (const std::string& path : Resources::List("Settings", ".yaml")) {
            Values values = ReadFile(path, Resources::ReadText(path)).values;
            m_defaults.merge(values);
            for (const auto& [key, value] : values) {
                Log::Error("{}: the setting {} has a default already", path, key);
            }
        }
        const auto userFile = Engine::Options().configFolder / "settings.yaml";
        const FileValues user = ReadFile(userFile.string(), Files::Read(userFile));
        for (const auto& [key, value] : user.values) {
            Override(key, value);
        }
        m_userFileProblem = user.problem;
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

    template <class Parse>
    auto Typed(std::string_view key, Parse parse, std::string_view kind = "of the wrong kind") {
        if (!parse(Text(key))) {
            const std::string refusal = fmt::format("The setting {} is {}; its default is used", key, kind);
            Log::Warning("{}", refusal);
            m_overrides.erase(std::string(key));
            m_refusal = m_refusal.value_or(refusal);
        }
        return parse(Text(key)).value();
    }

    std::optional<std::string> UserFileProblem() const { return m_userFileProblem ? m_userFileProblem : m_refusal; }
    bool UserFileRefusedWhole() const { return m_userFileProblem.has_value(); }

private:
    Values m_defaults;
    Values m_overrides;
    std::optional<std::string> m_userFileProblem;
    /// The first value that was refused.
    std::optional<std::string> m_refusal;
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
    return std::clamp(s_store->Typed(key, number), 0.0F, LongestSeconds);
}

std::string GetBase64(std::string_view key, size_t minimumBytes) {
    const auto bytes = [minimumBytes](std::string_view text) {
        auto decoded = Crypto::FromBase64(text);
        return decoded && decoded->size() >= minimumBytes ? decoded : std::nullopt;
    };
    return s_store->Typed(key, bytes, fmt::format("not Base64 of {} bytes or more", minimumBytes));
}

std::vector<std::string> GetList(std::string_view key) {
    return Strings::Split(s_store->Text(key), ',', Strings::EmptyParts::Remove);
}

void Override(std::string_view key, std::string_view value) {
    s_store->Override(key, value);
}

std::optional<std::string> UserFileProblem() {
    return s_store->UserFileProblem();
}

bool UserFileRefusedWhole() {
    return s_store->UserFileRefusedWhole();
}

} // namespace Vektal::Settings
