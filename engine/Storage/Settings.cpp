/*
 * Holds every setting as text under a dotted key and parses it when a getter asks. The Store fills
 * itself when constructed: defaults first, then the user's file, then the run's options, the last
 * two through Override so that the later one wins. Text looks among the overrides before the
 * defaults, and Typed drops an override that does not parse. So trouble with the user's file as a
 * whole is known from the start, but a bad value is found only when a typed getter reads it.
 */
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

// Walks the tree and writes one entry per leaf: a map "a" holding "b" with the value 1 becomes
// "a.b" = "1". A null adds no entry, so a key left blank in the user's file keeps its default.
void Flatten(const Data& node, const std::string& key, Values& values) {
    if (node.IsMap()) {
        for (const Data& entry : node.Entries()) {
            // The top level has an empty key, and joining it with a dot would give ".a" in place
            // of "a".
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

Refusal::Why WhyFileIsRefused(DataFault fault) {
    switch (fault) {
    case DataFault::NestedTooDeeply:
        return Refusal::Why::FileNestedTooDeeply;
    case DataFault::UndefinedAnchor:
        return Refusal::Why::FileUndefinedAnchor;
    case DataFault::TooManyCopies:
        return Refusal::Why::FileTooManyCopies;
    case DataFault::WrittenTwice:
        return Refusal::Why::FileWrittenTwice;
    case DataFault::WrongKind:
        return Refusal::Why::FileWrongKind;
    case DataFault::Unreadable:
    case DataFault::Other:
        break;
    }
    return Refusal::Why::FileUnreadable;
}

/// All of a file, or nothing of it and the reason.
struct FileValues {
    Values values;
    std::optional<std::string> problem;
    std::optional<Refusal> refusal;
};

FileValues ReadFile(const std::string& name, const std::optional<std::string>& text) {
    FileValues file;
    try {
        // Parse builds its result apart and throws before anything is assigned, so a file with one
        // fault yields no values at all. A file without text is parsed as an empty one.
        file.values = Parse(text.value_or(""), name);
    } catch (const DataError& error) {
        Log::Error("{}; none of its settings are used", error.what());
        // The error may name no file of its own; the name that was asked for then stands in.
        const Refusal refusal{.why = WhyFileIsRefused(error.fault),
                              .file = error.file.empty() ? name : error.file,
                              .line = error.line,
                              .key = error.subject};
        return {{}, error.what(), refusal};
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
            // merge moves over only the keys that are not there yet and leaves the rest behind.
            // What remains in `values` is therefore exactly the duplicates, and the file listed
            // first keeps its default.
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
        m_userFileRefusal = user.refusal;
        for (const auto& [key, value] : Engine::Options().settings) {
            Override(key, value);
        }
    }

    void Override(std::string_view key, std::string_view value) {
        // An unknown key is stored all the same, but Text checks the defaults first and throws for
        // it, so it never gains a value.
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

    /// With `base64Bytes`, the value is refused as not Base64 of that many bytes or more.
    template <class Parse>
    auto Typed(std::string_view key, Parse parse, std::optional<size_t> base64Bytes = std::nullopt) {
        // The text is parsed once to test it and again for the result. With a default of "60" and
        // an override of "abc", the integer test fails, the override is erased and the second
        // parse gives 60. A default has nothing behind it: if it does not parse either, value()
        // throws std::bad_optional_access.
        if (!parse(Text(key))) {
            const std::string kind = base64Bytes ? fmt::format("not Base64 of {} bytes or more", *base64Bytes)
                                                 : std::string("of the wrong kind");
            const std::string refusal = fmt::format("The setting {} is {}; its default is used", key, kind);
            Log::Warning("{}", refusal);
            // With the override gone, later reads get the default without another warning, and so
            // does GetString for the same key.
            m_overrides.erase(std::string(key));
            if (!m_refusal) {
                m_refusal = refusal;
                m_valueRefusal = Refusal{
                    .why = base64Bytes ? Refusal::Why::ValueNotBase64 : Refusal::Why::ValueWrongKind,
                    .key = std::string(key),
                    .bytes = base64Bytes.value_or(0),
                };
            }
        }
        return parse(Text(key)).value();
    }

    // A file refused as a whole goes before any refused value. UserFileRefusal chooses in the same
    // order, so that the sentence and its parts describe the same problem.
    std::optional<std::string> UserFileProblem() const { return m_userFileProblem ? m_userFileProblem : m_refusal; }
    std::optional<Refusal> UserFileRefusal() const { return m_userFileRefusal ? m_userFileRefusal : m_valueRefusal; }
    bool UserFileRefusedWhole() const { return m_userFileProblem.has_value(); }

private:
    Values m_defaults;
    Values m_overrides;
    std::optional<std::string> m_userFileProblem;
    std::optional<Refusal> m_userFileRefusal;
    /// The first value that was refused.
    std::optional<std::string> m_refusal;
    std::optional<Refusal> m_valueRefusal;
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
        // NaN has to be refused here, because every comparison with it is false and std::clamp
        // would hand it back unchanged. Other numbers are held to the range: -3 becomes 0 and
        // 100000 becomes 86400.
        return seconds && !std::isnan(*seconds) ? seconds : std::nullopt;
    };
    return std::clamp(s_store->Typed(key, number), 0.0F, LongestSeconds);
}

std::string GetBase64(std::string_view key, size_t minimumBytes) {
    const auto bytes = [minimumBytes](std::string_view text) {
        auto decoded = Crypto::FromBase64(text);
        // The minimum applies to the decoded bytes, not to the text: "AAAA" is four characters but
        // three bytes, and is refused when four are needed.
        return decoded && decoded->size() >= minimumBytes ? decoded : std::nullopt;
    };
    return s_store->Typed(key, bytes, minimumBytes);
}

std::vector<std::string> GetList(std::string_view key) {
    // Undoes the joining in Flatten. Empty parts are dropped, so "a,,b" gives two items, and an
    // item that holds a comma itself comes back as two.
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

std::optional<Refusal> UserFileRefusal() {
    return s_store->UserFileRefusal();
}

} // namespace Vektal::Settings
