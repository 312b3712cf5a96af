#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vektal {

class IDownloadManager;

/// How a timed event keeps its downloaded table: the copy in the downloads folder is read when there is one, the file
/// is asked for when it is missing or out of date, and each successful download of it is read again. A file that cannot
/// be read, decrypted or parsed is logged and leaves the table in use.
class EventTableDownload {
public:
    /// Reads the encrypted text of the file into the owner's table; false when it could not be used.
    using Reader = std::function<bool(std::string_view encrypted)>;

    EventTableDownload(std::string fileName, Reader reader)
        : m_fileName(std::move(fileName)), m_reader(std::move(reader)) {}
    EventTableDownload(const EventTableDownload&) = delete;
    EventTableDownload& operator=(const EventTableDownload&) = delete;
    ~EventTableDownload();

    /// Reads the local copy and asks for the file once the download manager is ready. Without one, nothing happens.
    void Start(IDownloadManager* downloadManager);
    /// Reads the copy in the downloads folder, if there is one; false when there is none or it was refused.
    bool ReadLocalCopy();

    [[nodiscard]] const std::string& FileName() const { return m_fileName; }

private:
    void Fetch();
    void HandleDownloadResult(const std::string& fileName, bool isSuccessful);

    std::string m_fileName;
    Reader m_reader;
    /// The download manager may go first when the scene that holds both is torn down.
    Ref<IDownloadManager> m_downloads;
    Subscription m_initialized;
    Subscription m_results;
};

/// The cohort that a constant names, or `fallback` when the constant is missing or empty.
[[nodiscard]] std::string EventCohort(std::string_view constantKey, std::string_view fallback);

/// The number of the next level that the player can play, which events compare with their required level.
[[nodiscard]] int NextLevelNumber();

} // namespace Vektal
