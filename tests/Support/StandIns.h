#pragma once

#include "engine/Util/JsonFwd.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "platform/StandIns/ServiceSwitch.h"

#include <functional>

/// Stocks and watches the stand-ins from an `EngineTest`. What is stocked lies in the test's profile, over the game's
/// own content, and is still there after a restart. `ServiceSwitch` makes a service fail.
namespace Vektal::StandIns {

/// Hides the game's own content for this run.
void UseOnlyTestContent();
/// Any file of the content folder, such as "remote-config/Test.json".
void WriteContent(const std::string& path, std::string_view text);

/// Offers a download, stamped in seconds since 1970. A table is encrypted when it is served.
void Publish(const std::string& name, std::string_view bytes, int64_t stamp = 1000);
void PublishTable(const std::string& name, std::string_view text, int64_t stamp = 1000);
void Withdraw(const std::string& name);

/// Such as {"HEART_LIMIT": {"HEART_LIMIT": "7"}}. Replaces the test's earlier ones, and is delivered if live-ops runs.
void SetLiveOpsResources(std::string_view json);
/// Such as {"hello": {"trigger": "iam.shop.opened", "pages": [{"buttons": [{"label": "OK"}]}]}}. Likewise.
void SetCampaigns(std::string_view json);

/// The screens are "TestPurchase" (0 buys, 1 cancels), "TestAd" (0 skips), "TestBanner" and "InAppMessage".
[[nodiscard]] bool IsShowing(std::string_view screen);
void Press(std::string_view screen, int button);

/// The parameters of each logged event of that name, oldest first.
[[nodiscard]] std::vector<Json> AnalyticsEvents(std::string_view name);

/// Stands between the game and the HTTP client for the rest of the run.
class HttpSpy : public IHttpClient {
public:
    static HttpSpy& Install();

    Task<HttpResponse> Send(HttpRequest request) override;
    HttpResponse SendBlocking(const HttpRequest& request) override;

    /// Gives this answer to every address that contains `urlPart`. A later script wins over an earlier one.
    void Script(std::string urlPart, HttpResponse answer) {
        m_scripts.emplace_back(std::move(urlPart), std::move(answer));
    }
    void ClearScripts() { m_scripts.clear(); }
    /// Runs `action` once, just before the first request whose address contains `urlPart` goes on.
    void Before(std::string urlPart, std::function<void()> action) {
        m_before.emplace_back(std::move(urlPart), std::move(action));
    }
    /// Those sent so far whose address contains `urlPart`.
    [[nodiscard]] std::vector<HttpRequest> Requests(std::string_view urlPart = {}) const;

private:
    std::optional<HttpResponse> Intercept(const HttpRequest& request);

    IHttpClient& m_client = Platform::Http();
    std::vector<std::pair<std::string, HttpResponse>> m_scripts;
    std::vector<std::pair<std::string, std::function<void()>>> m_before;
    std::vector<HttpRequest> m_requests;
};

} // namespace Vektal::StandIns
