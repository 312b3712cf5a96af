#pragma once

#include "engine/Data/Data.h"
#include "engine/Data/TypeInfo.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Vektal {

/// A table or other shared, read-only object, written as "<path>.asset.yaml" with its class under `type`.
/// It is loaded once and lives until the engine stops.
class DataAsset : public Object {
public:
    /// The path that it was loaded by; empty for one written inside another file.
    [[nodiscard]] const std::string& AssetPath() const { return m_assetPath; }
    /// The last part of that path.
    [[nodiscard]] std::string AssetName() const { return m_assetPath.substr(m_assetPath.rfind('/') + 1); }

    /// Runs once its fields are set: the place to build indices, and to refuse bad data with `source.Fail`.
    virtual void OnLoaded(const Data& /*source*/) {}

private:
    friend class AssetLoader;
    std::string m_assetPath;
};

/// The built-in files: the authored resources, then what the build made of them (atlases, sounds, fonts).
/// Paths are relative and use "/"; one that is absolute or holds ".." is simply not found.
namespace Resources {

/// The folder beside the program's that holds "Resources", "Built" and "content".
[[nodiscard]] const std::filesystem::path& ShareFolder();

/// Relative, without "..": a path that cannot lead outside the resources. Every lookup here refuses the others.
[[nodiscard]] bool StaysInside(std::string_view path);
[[nodiscard]] bool Exists(std::string_view path);
/// Where the file is on disk, for libraries that open files themselves.
[[nodiscard]] std::optional<std::filesystem::path> Locate(std::string_view path);
/// The file's bytes, text or not.
[[nodiscard]] std::optional<std::string> ReadText(std::string_view path);
/// `ReadText` in two steps: the file is found now, and read when the result is called, which may be on any thread.
[[nodiscard]] std::function<std::optional<std::string>()> Reader(std::string_view path);
/// The sorted paths of all files under `folder`, at any depth, whose names end in `suffix`.
[[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});
/// A parsed YAML file, kept until the engine stops; null if it is missing.
[[nodiscard]] const Data* ReadData(std::string_view path);
/// Adds or hides a file until the engine stops. For tests, before the file is first read.
void AddText(std::string path, std::string text);

/// Null if there is no "<path>.asset.yaml"; throws `DataError` if it is broken.
DataAsset* LoadAsset(std::string_view path);
template <std::derived_from<DataAsset> T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadAsset(path));
}
/// Every `T` under `folder`, by path: how a list that each feature adds a file to is joined.
template <std::derived_from<DataAsset> T>
std::vector<T*> LoadAll(std::string_view folder) {
    constexpr std::string_view suffix = ".asset.yaml";
    std::vector<T*> assets;
    for (const std::string& file : List(folder, suffix)) {
        if (T* asset = Load<T>(std::string_view(file).substr(0, file.size() - suffix.size()))) {
            assets.push_back(asset);
        }
    }
    return assets;
}

} // namespace Resources
} // namespace Vektal
