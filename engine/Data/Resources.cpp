/*
 * Finds, reads and caches the engine's resources by relative path. A path is looked up among the
 * added texts first, then in the folders in order; `ReadData` parses the text and keeps the
 * result, and `LoadAsset` builds an asset from it. Parsed data and assets are handed out as
 * pointers and references into one shared cache, whose maps do not move their entries as they
 * grow. Assets are keyed by the identity of their data, so one piece of data gives one shared
 * object.
 */
#include "engine/Data/Resources.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/ReadValue.h"

#include <fstream>
#include <map>
#include <set>

namespace Vektal {

namespace fs = std::filesystem;

namespace {

struct Cache {
    // `std::less<>` allows lookups by `std::string_view` without building a string.
    std::map<std::string, std::string, std::less<>> addedTexts;
    std::map<std::string, Data, std::less<>> parsed;
    std::map<std::uint64_t, std::unique_ptr<DataAsset>> assets;
};
PerRun<Cache> cache;

// Whole path parts are compared: "a/../b" is refused, while "a/..b" passes. An empty path passes
// too, which lets `List` start at the top of each folder; `StaysInside` refuses it.
bool PathStaysInside(const fs::path& path) {
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::vector<fs::path> Folders() {
    std::vector<fs::path> folders;
    if (Engine::IsRunning()) {
        // The order is the priority: a file in an extra folder hides one of the same path in the
        // shared folders.
        folders = Engine::Options().extraResourceFolders;
    }
    folders.push_back(Resources::ShareFolder() / "Resources");
    folders.push_back(Resources::ShareFolder() / "Built");
    return folders;
}

} // namespace

class AssetLoader {
public:
    static DataAsset& Load(const Data& data, const TypeInfo* defaultType, std::string_view path) {
        // An asset written in place in a prefab is shared by all the prefab's instances.
        if (const auto found = cache->assets.find(data.Identity()); found != cache->assets.end()) {
            return *found->second;
        }
        // Without a default type the data has to name its class; with one, `type` is optional and
        // may choose another class.
        const Data* typeName = defaultType != nullptr ? data.Find("type") : &data.At("type");
        const TypeInfo& type = typeName != nullptr ? Detail::FindType(typeName->Text(), *typeName) : *defaultType;
        std::unique_ptr<Object> object = type.create();
        if (dynamic_cast<DataAsset*>(object.get()) == nullptr) {
            data.Fail(fmt::format("{} is not a data asset", type.name));
        }

        // Listed before its fields are read, so that two assets may refer to each other.
        auto& asset = cache->assets[data.Identity()];
        asset.reset(static_cast<DataAsset*>(object.release()));
        // Empty for an asset written in place. It is set before `OnLoaded` runs.
        asset->m_assetPath = path;
        try {
            // The empty context gives no node to start a path from. If two assets refer to each
            // other, the second finishes, `OnLoaded` included, while the first is still being
            // filled.
            ReadFields(data, *asset, type, {});
            asset->OnLoaded(data);
        } catch (...) {
            // A half-read asset must not stay listed, or the next load would return it as if it
            // were complete.
            cache->assets.erase(data.Identity());
            throw;
        }
        return *asset;
    }
};

DataAsset& Detail::ReadAsset(const Data& data, const TypeInfo* defaultType) {
    if (data.IsMap()) {
        return AssetLoader::Load(data, defaultType, {});
    }
    DataAsset* asset = Resources::LoadAsset(data.Text());
    if (asset == nullptr) {
        data.Fail(fmt::format("there is no asset '{}'", data.Text()));
    }
    return *asset;
}

namespace Resources {

const fs::path& ShareFolder() {
    // The executable's folder and its parent are stripped: "/opt/game/bin/game" leads to
    // "/opt/game/share". This relies on Linux's `/proc`.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return folder;
}

bool StaysInside(std::string_view path) {
    return !path.empty() && PathStaysInside(fs::path(path));
}

bool Exists(std::string_view path) {
    return cache->addedTexts.contains(path) || Locate(path).has_value();
}

std::optional<fs::path> Locate(std::string_view path) {
    if (PathStaysInside(path)) {
        for (const fs::path& folder : Folders()) {
            // With an error code, a folder that cannot be examined counts as not having the file,
            // and the search goes on.
            if (std::error_code ignored; fs::is_regular_file(folder / path, ignored)) {
                return folder / path;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path) {
    return Reader(path)();
}

std::function<std::optional<std::string>()> Reader(std::string_view path) {
    // The file is located now but read only when the returned function is called. That function
    // owns a copy of the text or the path, so it no longer depends on the cache or the folder
    // list.
    if (const auto added = cache->addedTexts.find(path); added != cache->addedTexts.end()) {
        return [text = added->second] { return std::optional(text); };
    }
    return [file = Locate(path)]() -> std::optional<std::string> {
        // Opening at the end makes `tellg` give the size. An unlocated file becomes an empty name,
        // which does not open.
        std::ifstream stream(file.value_or(""), std::ios::binary | std::ios::ate);
        const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
        if (!file || size < 0) {
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        stream.seekg(0);
        stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // An empty file gives an empty string; a read that falls short gives nothing.
        return stream ? std::optional(std::move(bytes)) : std::nullopt;
    };
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!PathStaysInside(folder)) {
        return {};
    }
    // The set sorts the paths and lists a file found in several folders once.
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().native().ends_with(suffix) && entry.is_regular_file()) {
                paths.insert(entry.path().lexically_relative(root));
            }
        }
    }
    // Joining with an empty part adds the closing slash, so "Levels" matches "Levels/a" but not
    // "Levels2/a".
    const std::string prefix = fs::path(folder) / "";
    for (const auto& [path, text] : cache->addedTexts) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

const Data* ReadData(std::string_view path) {
    if (const auto found = cache->parsed.find(path); found != cache->parsed.end()) {
        return &found->second;
    }
    const auto text = ReadText(path);
    // A missing file is not remembered, so it can still be found later.
    return text ? &cache->parsed.emplace(path, Data::Parse(*text, std::string(path))).first->second : nullptr;
}

void AddText(std::string path, std::string text) {
    // Call this before the path is first given to `ReadData`, which keeps returning what it has
    // already parsed.
    cache->addedTexts[std::move(path)] = std::move(text);
}

DataAsset* LoadAsset(std::string_view path) {
    const Data* data = ReadData(fmt::format("{}.asset.yaml", path));
    // No default type is passed, so an asset file must name its `type`.
    return data != nullptr ? &AssetLoader::Load(*data, nullptr, path) : nullptr;
}

} // namespace Resources
} // namespace Vektal
