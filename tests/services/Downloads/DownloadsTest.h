#pragma once

#include "services/Backend/FirebaseManager.h"
#include "services/Downloads/DownloadManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {

/// A download manager against the stand-ins, with its requests and its reports on record.
class DownloadsTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    static DownloadManager& Downloads() { return *DownloadManager::Instance(); }

    void StartDownloads() {
        m_http = &StandIns::HttpSpy::Install();
        m_reports.clear();
        FirebaseManager::CreateInstance();
        DownloadManager::CreateInstance();
        Downloads().DownloadResultEvent.Add(
            [this](const std::string& name, bool success) { m_reports.push_back(success ? name : "!" + name); });
    }
    void WaitUntilInitialized() {
        ASSERT_TRUE(RunUntil([] { return Downloads().IsInitialized(); }));
    }

    /// The files asked of the storage in this run, in order.
    [[nodiscard]] Names Transfers() const {
        Names names;
        for (const HttpRequest& request : m_http->Requests("/objects/")) {
            names.push_back(request.url.substr(request.url.rfind('/') + 1));
        }
        return names;
    }
    static Names FolderContents() {
        Names names;
        for (const auto& file : Files::List(DownloadCache::Directory())) {
            names.push_back(file.filename());
        }
        return names;
    }

    StandIns::HttpSpy* m_http = nullptr;
    /// A failure has a "!" in front.
    Names m_reports;
};

} // namespace Vektal
