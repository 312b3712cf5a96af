/*
 * Keeps a version stamp for each cached file, in memory for lookups and in the preferences for the
 * next run. Load has to come first: it converts the stamps of the old single record, then pairs
 * the files found in the folder with their saved stamps. Add writes to both places, while Delete
 * removes the file and its entry in memory but leaves the preference.
 */
#include "services/Downloads/DownloadCache.h"

#include "engine/Storage/Preferences.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Rounding.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

constexpr std::string_view OldTimestampsKey = "CdnFileServerTimestamps";

struct OldFileTimestamp {
    template <class Visit>
    void Members(Visit& visit) {
        visit("Filename", Filename);
        visit("TimestampTicks", TimestampTicks);
    }

    std::string Filename;
    int64_t TimestampTicks = 0;
};

struct OldTimestampContainer {
    template <class Visit>
    void Members(Visit& visit) {
        visit("Timestamps", Timestamps);
    }

    std::vector<OldFileTimestamp> Timestamps;
};

std::string TimestampKey(const std::string& fileName) {
    return std::string(DownloadCache::FileTimestampPrefix) + fileName;
}

void SaveTimestampToDisk(const std::string& fileName, int64_t timestamp) {
    Preferences::SetString(TimestampKey(fileName), std::to_string(timestamp));
}

// Has to run before Load reads the stamps, or the converted values would be missed until the next
// start.
void MigrateOldTimestamps() {
    const auto old = FromJsonText<OldTimestampContainer>(Preferences::GetString(OldTimestampsKey));
    if (!old || old->Timestamps.empty()) {
        return;
    }
    for (const auto& [fileName, ticks] : old->Timestamps) {
        // Halves go to the even neighbour, so 1.5 and 2.5 seconds after the epoch both become 2.
        const double seconds = RoundHalfEven((DateTime(ticks) - DateTime::UnixEpoch()).TotalSeconds());
        // A stamp from the far future would keep its file current for good.
        if (seconds == TruncateToInt(seconds)) {
            SaveTimestampToDisk(fileName, TruncateToInt(seconds));
        }
    }
    // The old record goes last: if the run ends during the loop, the next start converts it again
    // from the beginning.
    Preferences::DeleteKey(OldTimestampsKey);
}

} // namespace

void DownloadCache::Load() {
    MigrateOldTimestamps();
    Files::CreateFolder(Directory());
    for (const Files::Path& file : Files::List(Directory())) {
        const std::string name = file.filename().string();
        // A file without a saved stamp gets -1, and one whose stamp is not a number gets 0, so a
        // listed stamp above 0 makes either count as outdated.
        m_timestamps[name] = Strings::ParseLong(Preferences::GetString(TimestampKey(name), "-1")).value_or(0);
    }
}

std::optional<int64_t> DownloadCache::Timestamp(const std::string& fileName) const {
    const auto found = m_timestamps.find(fileName);
    return found != m_timestamps.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> DownloadCache::FileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, timestamp] : m_timestamps) {
        names.push_back(name);
    }
    return names;
}

void DownloadCache::Add(const std::string& fileName, int64_t timestamp) {
    m_timestamps[fileName] = timestamp;
    SaveTimestampToDisk(fileName, timestamp);
}

void DownloadCache::Delete(const std::string& fileName) {
    if (!Files::Exists(PathOf(fileName)) || Files::Delete(PathOf(fileName))) {
        m_timestamps.erase(fileName);
    }
}

void DownloadCache::DeleteUnlisted(const Manifest& manifest) {
    // The walk is over the folder and not over m_timestamps, because Delete erases from that map.
    for (const Files::Path& file : Files::List(Directory())) {
        if (const std::string name = file.filename().string(); !manifest.contains(name)) {
            Delete(name);
        }
    }
}

} // namespace Vektal
