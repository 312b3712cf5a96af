#pragma once

#include "engine/Storage/Files.h"
#include "services/Downloads/TocResponse.h"

#include <map>

namespace Vektal {

/// The downloads folder and the version stamp of each copy in it. The stamps are preferences, and outlive their files.
class DownloadCache {
public:
    static constexpr std::string_view FileTimestampPrefix = "fileTimestamp_";

    [[nodiscard]] static Files::Path Directory() { return Files::DataFolder() / "Downloads"; }
    [[nodiscard]] static Files::Path PathOf(const std::string& fileName) { return Directory() / fileName; }

    /// Takes over an older release's stamps, and finds out what the folder holds.
    void Load();

    /// None for a file that is not cached; -1 for a copy of unknown version.
    [[nodiscard]] std::optional<int64_t> Timestamp(const std::string& fileName) const;
    [[nodiscard]] std::vector<std::string> FileNames() const;

    /// For a file that has just arrived.
    void Add(const std::string& fileName, int64_t timestamp);
    /// A file that cannot be deleted stays cached.
    void Delete(const std::string& fileName);
    void DeleteUnlisted(const Manifest& manifest);

private:
    std::map<std::string, int64_t> m_timestamps;
};

} // namespace Vektal
