#pragma once

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/Task.h"
#include "model/Content/DataStorage.h"
#include "services/Downloads/TocResponse.h"

namespace Vektal {

/// How one transfer ended.
struct FbDownloadResult {
    bool IsSuccess = false;
    /// Any failure but a missing object, so another attempt may succeed.
    bool isNetworkError = false;
    std::string ErrorMessage = {};
};

/// The way to the content network's table of contents and to the files in cloud storage. It keeps nothing.
namespace FirebaseHelper {

/// With the result, the file's bare name and the priority that the transfer was given.
using DownloadReport = std::function<void(const FbDownloadResult&, const std::string&, DownloadPriority)>;

/// Fails with a `ServiceError` when there is no readable answer.
Task<TocResponse> GetTocResponse();
/// None without a "TOC" array: an empty table wipes the cache, so a stray answer must not pass for one.
[[nodiscard]] std::optional<TocResponse> ParseTocDocument(std::string_view text);

/// Writes the target whole or not at all, then reports. A failure is reported, never thrown.
Task<> DownloadFiles(TocElement toc, DownloadPriority priority, std::filesystem::path target, DownloadReport report);

/// Reads the bucket's listing at `url`, holding up the game meanwhile. None if that fails.
[[nodiscard]] std::optional<DataStorage> GetData(const std::string& url);
/// A table of a listing's production files, made from their metadata. Its stamps are ticks, so they cannot be compared
/// with those of `GetTocResponse`.
Task<TocResponse> CreateDataList(DataStorage data);

} // namespace FirebaseHelper
} // namespace Vektal
