/*
 * Turns a file name or path into bytes and hands them to the subclass's TryLoad; saving runs the
 * other way through TryToBytes. Downloads go through the absolute-path loader and named resources
 * through the resource-path loader, and a file that is not found gives null.
 */
#include "BubbleShooterFramework/Levels/BaseLevelLoader.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {
PerRun<BaseLevelLoader::DownloadLocator> s_downloadLocator;
}

void BaseLevelLoader::SetDownloadLocator(DownloadLocator locator) {
    *s_downloadLocator = std::move(locator);
}

LevelDataPtr BaseLevelLoader::TryLoadFromAbsolutePath(const std::filesystem::path& file) const {
    std::error_code unreadable;
    // The size is checked before reading, so an oversized file is never pulled into memory. A
    // failed size query, as for a missing file, falls through to the existence test and gives null
    // without this warning.
    if (const auto size = std::filesystem::file_size(file, unreadable); !unreadable && size > MostLevelFileBytes) {
        Log::Warning("The level file {} is {} bytes long, more than a level can be.", file.string(), size);
        return nullptr;
    }
    const auto bytes = Files::Exists(file) ? Files::Read(file) : std::nullopt;
    return bytes ? TryLoad(*bytes) : nullptr;
}

LevelDataPtr BaseLevelLoader::TryLoadFromDownloadManager(std::string_view fileName) const {
    const auto file = *s_downloadLocator ? (*s_downloadLocator)(CorrectFileExtension(fileName)) : std::nullopt;
    return file ? TryLoadFromAbsolutePath(*file) : nullptr;
}

LevelDataPtr BaseLevelLoader::TryLoadFromResources(std::string_view fileName) const {
    return TryLoadFromResourcesPath(ResourcesPath().append(fileName));
}

LevelDataPtr BaseLevelLoader::TryLoadFromResourcesPath(std::string_view path) const {
    const auto bytes = path.empty() ? std::nullopt : Resources::ReadText(CorrectFileExtension(path));
    return bytes ? TryLoad(*bytes) : nullptr;
}

bool BaseLevelLoader::Save(const std::filesystem::path& file, const ILevelData& level) const {
    // Encoding comes first, so a level that cannot be encoded leaves an existing file untouched.
    const auto bytes = TryToBytes(level);
    return bytes && Files::Write(file, *bytes);
}

std::string BaseLevelLoader::CorrectFileExtension(std::string_view fileName) const {
    if (fileName.ends_with(".txt") || fileName.ends_with(".bytes")) {
        // Both replacements run, so "a.txt.bytes" is cut to "a" before the extension is added.
        return Strings::Replace(Strings::Replace(fileName, ".txt", ""), ".bytes", "") + FileExtension();
    }
    return std::string(fileName) + FileExtension();
}

} // namespace Vektal
