/*
 * Fetches the table of contents for the configured environment, downloads single files from cloud
 * storage, and can also build a table from a storage listing. In the rows built here CDNURL is the
 * name without its folder, by which the manager knows the file, and fileName is the storage path
 * with a leading slash. A table that cannot be had is thrown as ServiceError, while a failed
 * download is passed to the report callback.
 */
#include "services/Downloads/FirebaseHelper.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "platform/Cloud/ICloudStorage.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace Vektal::FirebaseHelper {
namespace {

Task<TocElement> ParseDataToTocElement(std::string objectName) {
    StorageMetadata metadata;
    try {
        // A failed lookup is only logged, and the row is still returned with the stamp and
        // generation of a default StorageMetadata.
        metadata = co_await Platform::CloudStorage().GetMetadata(objectName);
    } catch (const ServiceError& error) {
        Log::Warning("No metadata for {}: {}", objectName, error.what());
    }
    // "Production/a.csv" becomes the CDNURL "a.csv" and the fileName "/Production/a.csv".
    co_return TocElement{.CDNURL = Strings::Replace(Strings::Replace(objectName, "Staging/", ""), "Production/", ""),
                         .fileName = "/" + objectName,
                         .lastModifiedOn = metadata.updated.Ticks(),
                         .VersionedCDNURL = std::to_string(metadata.generation)};
}

/// The environment of the content network that the game reads: "prod", or for a test build "staging" or "test".
std::string ContentEnvironment() {
    const std::string environment = Settings::GetString("services.contentEnvironment");
    if (environment == "staging" || environment == "test") {
        return environment;
    }
    if (environment != "prod") {
        Log::Warning("There is no content environment named {}; production is read", environment);
    }
    return "prod";
}

/// The storage folder that holds the same environment's files.
std::string_view StorageFolderOf(std::string_view environment) {
    // The results are views of literals, so they stay valid after the argument is gone.
    return environment == "staging" ? "Staging" : environment == "test" ? "Sandbox" : "Production";
}

} // namespace

Task<TocResponse> GetTocResponse() {
    // Nothing is put between the base address and the environment, so the setting has to bring its
    // own separator.
    const std::string url = Settings::GetString("services.contentUrl") + ContentEnvironment() + "/TOC.json";
    const HttpResponse response = co_await Platform::Http().Send(HttpRequest::Get(url));
    if (!response.Ok()) {
        throw ServiceError(response.error, response.status);
    }
    std::optional<TocResponse> table = ParseTocDocument(response.body);
    if (!table) {
        // An unreadable table is thrown like a failed request, so the download manager's fetch
        // loop tries again in both cases.
        throw ServiceError("The table of contents cannot be read");
    }
    co_return std::move(*table);
}

std::optional<TocResponse> ParseTocDocument(std::string_view text) {
    const std::optional<Json> document = ParseJson(text);
    TocResponse table;
    const std::string folder = fmt::format("/{}/", StorageFolderOf(ContentEnvironment()));
    if (!document || !Member(*document, "TOC").is_array() || !FromJson(Member(*document, "TOC"), table.TOC)) {
        return std::nullopt;
    }
    for (TocElement& row : table.TOC) {
        // The plain name is saved before fileName is overwritten: in production "a.csv" stays as
        // CDNURL, and fileName becomes "/Production/a.csv".
        row.CDNURL = row.fileName;
        row.fileName = folder + row.CDNURL;
        row.VersionedCDNURL = std::to_string(row.lastModifiedOn);
    }
    return table;
}

// The parameters are taken by value because they have to last across the suspension.
Task<> DownloadFiles(TocElement toc, DownloadPriority priority, std::filesystem::path target, DownloadReport report) {
    FbDownloadResult result{.IsSuccess = true};
    try {
        co_await Platform::CloudStorage().DownloadToFile(toc.fileName, target);
    } catch (const std::exception& error) {
        // Only the missing-object message rules out another attempt. Any other exception counts as
        // a network error, which makes the manager retry.
        result = {.isNetworkError = error.what() != ICloudStorage::MissingObjectMessage, .ErrorMessage = error.what()};
    } catch (...) {
        // Nothing says what went wrong, so another attempt may do better.
        result = {.isNetworkError = true, .ErrorMessage = "The download ended without saying why"};
    }
    if (report) {
        // Called outside the try block, so an exception from the callback is not mistaken for a
        // failed download and goes to whoever awaits the task.
        report(result, toc.CDNURL, priority);
    }
}

// Holds up the calling thread until the response is there. A failed request and an unreadable body
// both give null.
std::optional<DataStorage> GetData(const std::string& url) {
    const HttpResponse response = Platform::Http().SendBlocking(HttpRequest::Get(url));
    return response.Ok() ? FromJsonText<DataStorage>(response.body) : std::nullopt;
}

Task<TocResponse> CreateDataList(DataStorage data) {
    TocResponse table;
    for (const DataStorage::Items& item : data.items) {
        // Metadata is requested for one item after another, so the rows keep the order of the
        // listing.
        TocElement row = co_await ParseDataToTocElement(item.name);
        if (Strings::Contains(item.name, "Production")) {
            table.TOC.push_back(std::move(row));
        }
    }
    co_return table;
}

} // namespace Vektal::FirebaseHelper
