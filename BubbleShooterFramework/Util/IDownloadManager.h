#pragma once

#include "engine/Core/Event.h"

#include <filesystem>
#include <optional>

namespace Vektal {

/// The queue serves the highest first.
enum class DownloadPriority { Low, Normal, High, Blocker };

/// What the framework needs of the service that fetches newer content. Whoever implements it is an `Object`.
class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    /// True once it knows what there is to fetch.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsDownloaded(const std::string& fileName) const = 0;
    [[nodiscard]] virtual bool IsDownloadedAndUpToDate(const std::string& fileName) const = 0;
    /// Empty for a file that was never downloaded.
    [[nodiscard]] virtual std::optional<std::filesystem::path>
    GetDownloadedFilePath(const std::string& fileName) const = 0;
    virtual void RequestDownload(const std::string& fileName, DownloadPriority priority = DownloadPriority::Normal) = 0;

    Event<> InitializedEvent;
    /// With the file's name and whether it succeeded.
    Event<std::string, bool> DownloadResultEvent;
};

} // namespace Vektal
