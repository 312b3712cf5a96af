#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Event.h"
#include "services/Downloads/TocResponse.h"

#include <functional>
#include <optional>
#include <string>

namespace Vektal {

/// The three content environments that the events editor reads and publishes to.
enum class CDNEnvironment { Sandbox = 0, Staging = 1, Production = 2 };
DESCRIBE_ENUM(CDNEnvironment, Sandbox, Staging, Production);

/// The events editor's way to the content network: the table of contents of one environment, the text of a file that it
/// lists, and uploads to the content-management system. The environment is kept between runs.
class CDNEventsEditorTool : public Component {
public:
    static constexpr std::string_view EnvironmentKey = "CurrentCdnEnvironmentForEventsEditor";
    static constexpr std::string_view StillFetching = "CDNManager is still fetching the data. Try again later.";
    static constexpr std::string_view NoTable = "TOC elements are absent.";
    static constexpr std::string_view NotListed = " is not listed in the TOC.";

    using TextCallback = std::function<void(bool success, std::string text)>;

    static void Describe(Fields<CDNEventsEditorTool>& fields);

    void Start() override;

    [[nodiscard]] CDNEnvironment CurrentCdnEnvironment() const { return m_currentCdnEnvironment; }
    /// Stores the choice at once, then fetches that environment's table of contents.
    void SetCurrentCdnEnvironment(CDNEnvironment environment);
    void FetchLatestData();
    [[nodiscard]] bool IsFetchingData() const { return m_fetches > 0; }
    [[nodiscard]] const std::optional<TocResponse>& Table() const { return m_cdnElements; }

    /// Answers once for each row that lists the name, and false at once for a name that no row lists.
    void GetTextFromFile(const std::string& fileName, TextCallback callback);
    /// Posts a local file to the content-management system, into the current environment.
    void UploadFileToCDN(const std::string& filePath);

    /// Raised when a fetch of the table of contents has ended, whether it succeeded or not.
    Event<> TOCDownloaded;
    /// With the path and whether the system took it.
    Event<std::string, bool> UploadFinished;

    /// The address of an environment's table of contents.
    [[nodiscard]] static std::string TableUrl(CDNEnvironment environment);
    /// "blimks-sandbox", "blimks-staging", or none for production.
    [[nodiscard]] static std::optional<std::string> GameType(CDNEnvironment environment);

private:
    Routine FetchTable(std::string url);
    Routine FetchText(std::string url, TextCallback callback);
    Routine Upload(std::string filePath, std::string bytes, CDNEnvironment environment);

    std::string m_stagingTOCUrl;
    std::string m_sandboxTOCUrl;
    std::string m_productionTOCUrl;
    /// Fetches of the table that have not ended: a second environment change may start another before the first ends.
    int m_fetches = 0;
    std::optional<TocResponse> m_cdnElements;
    CDNEnvironment m_currentCdnEnvironment = CDNEnvironment::Sandbox;
};

} // namespace Vektal
