/*
 * Fetches the table of contents of the chosen CDN environment, downloads files that it lists, and
 * uploads local files. `Start` fills in the addresses and restores the last environment, and each
 * choice of environment stores it and fetches its table into `m_cdnElements`. `GetTextFromFile`
 * looks names up in that table, so it has to wait for a fetch to finish. Network work runs in
 * routines that answer through a callback or an event.
 */
#include "tools/EventsEditor/CDNEventsEditorTool.h"

#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"

#include <filesystem>

namespace Vektal {
namespace {

// `TableUrl` picks the folder by the numeric value of `CDNEnvironment`, so this order must follow
// that of the enum.
constexpr std::array<std::string_view, 3> Folders{"test", "staging", "prod"};

void ShowLoading(bool visible) {
    if (NewPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

/// Only the web: a table of contents that names another kind of address is not followed.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// Gives a table only if the text is a JSON object whose "TOC" is an array that converts; otherwise
// nothing, so no half-read table gets out.
std::optional<TocResponse> ParseTable(std::string_view text) {
    const std::optional<Json> document = ParseJson(text);
    TocResponse table;
    if (!document || !document->is_object() || !Member(*document, "TOC").is_array() ||
        !FromJson(Member(*document, "TOC"), table.TOC)) {
        return std::nullopt;
    }
    return table;
}

} // namespace

void CDNEventsEditorTool::Describe(Fields<CDNEventsEditorTool>& fields) {
    fields.Add("m_stagingTOCUrl", &CDNEventsEditorTool::m_stagingTOCUrl);
    fields.Add("m_sandboxTOCUrl", &CDNEventsEditorTool::m_sandboxTOCUrl);
    fields.Add("m_productionTOCUrl", &CDNEventsEditorTool::m_productionTOCUrl);
}

std::string CDNEventsEditorTool::TableUrl(CDNEnvironment environment) {
    return Settings::GetString("eventsEditor.contentUrl") + std::string(Folders.at(static_cast<size_t>(environment))) +
           "/TOC.json";
}

// Production has no game type, and `Upload` then leaves the header out.
std::optional<std::string> CDNEventsEditorTool::GameType(CDNEnvironment environment) {
    switch (environment) {
    case CDNEnvironment::Staging:
        return "blimks-staging";
    case CDNEnvironment::Sandbox:
        return "blimks-sandbox";
    case CDNEnvironment::Production:
        break;
    }
    return std::nullopt;
}

void CDNEventsEditorTool::Start() {
    // An address set in the scene is kept; only empty ones are derived. This comes before the
    // environment is chosen, because that choice fetches from these addresses at once.
    for (auto [field, environment] :
         {std::pair{&m_sandboxTOCUrl, CDNEnvironment::Sandbox}, std::pair{&m_stagingTOCUrl, CDNEnvironment::Staging},
          std::pair{&m_productionTOCUrl, CDNEnvironment::Production}}) {
        if (field->empty()) {
            *field = TableUrl(environment);
        }
    }
    const std::string stored = Preferences::GetString(EnvironmentKey, "Sandbox");
    // A stored name that matches no environment falls back to Sandbox, which is then stored in its
    // place.
    SetCurrentCdnEnvironment(ParseEnum<CDNEnvironment>(stored).value_or(CDNEnvironment::Sandbox));
}

void CDNEventsEditorTool::SetCurrentCdnEnvironment(CDNEnvironment environment) {
    m_currentCdnEnvironment = environment;
    Preferences::SetString(EnvironmentKey, EnumName(environment));
    Preferences::Save();
    FetchLatestData();
}

void CDNEventsEditorTool::FetchLatestData() {
    switch (m_currentCdnEnvironment) {
    case CDNEnvironment::Production:
        StartRoutine(FetchTable(m_productionTOCUrl));
        break;
    case CDNEnvironment::Staging:
        StartRoutine(FetchTable(m_stagingTOCUrl));
        break;
    case CDNEnvironment::Sandbox:
        StartRoutine(FetchTable(m_sandboxTOCUrl));
        break;
    }
}

Routine CDNEventsEditorTool::FetchTable(std::string url) {
    ShowLoading(true);
    // A count and not a flag, because switching environments can start a fetch while another is
    // still out.
    ++m_fetches;
    const HttpResponse response = co_await Platform::Http().Send(HttpRequest::Get(url));
    if (!response.Ok()) {
        Log::Warning("The table of contents at {} did not come: {}", url, response.error);
    } else if (auto table = ParseTable(response.body)) {
        // Replaced only by a table that reads. After a failure the earlier one stays, and the
        // event below is raised all the same, so it tells that a fetch ended, not that it
        // succeeded.
        m_cdnElements = std::move(table);
    } else {
        Log::Warning("The table of contents at {} does not read", url);
    }
    // Lowered before the event, so that its listeners already find this fetch finished.
    --m_fetches;
    ShowLoading(false);
    TOCDownloaded.Invoke();
}

// A refusal before any download may carry a reason in the text; a bad address or a failed download
// gives an empty one. The refusals call back before this returns.
void CDNEventsEditorTool::GetTextFromFile(const std::string& fileName, TextCallback callback) {
    if (IsFetchingData()) {
        callback(false, std::string(StillFetching));
        return;
    }
    if (!m_cdnElements || m_cdnElements->TOC.empty()) {
        callback(false, std::string(NoTable));
        return;
    }
    bool listed = false;
    // The search does not stop at the first match: a name listed twice is fetched twice, and the
    // callback runs for each row.
    for (const TocElement& row : m_cdnElements->TOC) {
        if (row.fileName != fileName) {
            continue;
        }
        listed = true;
        if (IsWebAddress(row.VersionedCDNURL)) {
            StartRoutine(FetchText(row.VersionedCDNURL, callback));
        } else {
            Log::Warning("{} is listed at {}, which is not a web address", fileName, row.VersionedCDNURL);
            callback(false, {});
        }
    }
    // Whoever asks waits for an answer, so a name that no row lists is answered too.
    if (!listed) {
        callback(false, fileName + std::string(NotListed));
    }
}

Routine CDNEventsEditorTool::FetchText(std::string url, TextCallback callback) {
    const HttpResponse response = co_await Platform::Http().Send(HttpRequest::Get(url));
    if (response.Ok()) {
        callback(true, response.body);
    } else {
        callback(false, {});
    }
}

void CDNEventsEditorTool::UploadFileToCDN(const std::string& filePath) {
    std::optional<std::string> bytes = Files::Read(filePath);
    if (!bytes) {
        Log::Error("Upload of {} failed: the file cannot be read", filePath);
        UploadFinished.Invoke(filePath, false);
        return;
    }
    // The bytes and the environment are settled now, so changing the file or the environment
    // during the upload does not affect it.
    StartRoutine(Upload(filePath, std::move(*bytes), m_currentCdnEnvironment));
}

Routine CDNEventsEditorTool::Upload(std::string filePath, std::string bytes, CDNEnvironment environment) {
    // The file part is named without its folders, while the query carries the path as given:
    // "events/day.json" is sent as "day.json".
    const std::string fileName = std::filesystem::path(filePath).filename().string();
    // The path goes into the query as one value, so that nothing in it can add to the query or end it.
    HttpRequest request = HttpRequest::PostMultipart(
        Settings::GetString("eventsEditor.uploadUrl") + "?" + EncodeFields({{"uploadedFiles", filePath}}),
        {{.name = "uploadedfiles", .content = std::move(bytes), .fileName = fileName}});
    // Basic authentication joins name and password with a colon and splits at the first one, so
    // the user name must not contain any.
    const std::string credential =
        Settings::GetString("eventsEditor.uploadUser") + ":" + Settings::GetString("eventsEditor.uploadPassword");
    request.headers.emplace_back("Authorization", "Basic " + Crypto::ToBase64(credential));
    if (const auto gameType = GameType(environment)) {
        request.headers.emplace_back("GameType", *gameType);
    }
    const HttpResponse response = co_await Platform::Http().Send(std::move(request));
    if (response.Ok()) {
        Log::Info("Successfully uploaded :{}", filePath);
    } else {
        Log::Error("Upload of {} failed: {}", filePath, response.error);
    }
    // Raised on success and failure alike, as for an unreadable file, so whoever waits for the
    // upload hears of its end.
    UploadFinished.Invoke(filePath, response.Ok());
}

} // namespace Vektal
