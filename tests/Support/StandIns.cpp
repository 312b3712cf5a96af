#include "tests/Support/StandIns.h"

#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/Analytics/StandInAnalytics.h"
#include "platform/LiveOps/StandInLiveOps.h"
#include "platform/StandIns/StandInData.h"
#include "platform/StandIns/StandInScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utime.h>

namespace Vektal::StandIns {
namespace {

Files::Path TestContent() {
    return StandInData::Folder() / "content";
}

void WriteStamped(const std::string& path, std::string_view bytes, int64_t stamp) {
    WriteContent(path, bytes);
    // Sets the access and modification times, in Unix seconds. It has to follow the write, which
    // would stamp the file with the present time.
    const utimbuf times{stamp, stamp};
    ::utime((TestContent() / path).c_str(), &times);
}

void WriteLiveOps(const std::string& path, std::string_view json) {
    WriteContent(path, json);
    // Before live ops are initialized the file alone is written; afterwards they have to be told
    // to read it again.
    if (Platform::LiveOps().IsInitialized()) {
        dynamic_cast<StandInLiveOps&>(Platform::LiveOps()).Refresh();
    }
}

} // namespace

void UseOnlyTestContent() {
    Settings::Override("standIns.contentFolder", TestContent().string());
}

void WriteContent(const std::string& path, std::string_view text) {
    EXPECT_TRUE(Files::Write(TestContent() / path, text));
}

void Publish(const std::string& name, std::string_view bytes, int64_t stamp) {
    // Clears a table of the same name too, so that the name stands for the file only.
    // `PublishTable` does not do this in return.
    Withdraw(name);
    WriteStamped("files/" + name, bytes, stamp);
}

void PublishTable(const std::string& name, std::string_view text, int64_t stamp) {
    WriteStamped("tables/" + name, text, stamp);
}

void Withdraw(const std::string& name) {
    // Removing a file that does not exist is no error, so a name never published can be withdrawn.
    std::filesystem::remove(TestContent() / "files" / name);
    std::filesystem::remove(TestContent() / "tables" / name);
}

void SetLiveOpsResources(std::string_view json) {
    WriteLiveOps("live-ops/resources/Test.json", json);
}

void SetCampaigns(std::string_view json) {
    WriteLiveOps("live-ops/messages/Test.json", json);
}

bool IsShowing(std::string_view screen) {
    return StandInScreen::Find(screen) != nullptr;
}

void Press(std::string_view screen, int button) {
    // A failed assertion returns from here, so a screen that is not showing is never dereferenced.
    ASSERT_TRUE(IsShowing(screen)) << screen;
    StandInScreen::Find(screen)->Choose(button);
}

std::vector<Json> AnalyticsEvents(std::string_view name) {
    std::vector<Json> events;
    // A log not yet written reads as no events, and lines that do not parse are skipped.
    for (const std::string& line : Strings::Split(Files::Read(AnalyticsLog::File()).value_or(""), '\n')) {
        if (const auto event = ParseJson(line); event && Member(*event, "event") == std::string(name)) {
            events.push_back(Member(*event, "parameters"));
        }
    }
    return events;
}

HttpSpy& HttpSpy::Install() {
    // A second call finds the spy in place and returns it with its requests and scripts kept.
    if (dynamic_cast<HttpSpy*>(&Platform::Http()) == nullptr) {
        Platform::ReplaceHttp(std::make_unique<HttpSpy>());
    }
    return dynamic_cast<HttpSpy&>(Platform::Http());
}

Task<HttpResponse> HttpSpy::Send(HttpRequest request) {
    if (const auto answer = Intercept(request)) {
        // A scripted answer still arrives a frame later, so the caller has to wait for it as for a
        // real one.
        co_await NextFrame();
        co_return *answer;
    }
    co_return co_await m_client.Send(std::move(request));
}

HttpResponse HttpSpy::SendBlocking(const HttpRequest& request) {
    const auto answer = Intercept(request);
    return answer ? *answer : m_client.SendBlocking(request);
}

std::vector<HttpRequest> HttpSpy::Requests(std::string_view urlPart) const {
    std::vector<HttpRequest> requests = m_requests;
    std::erase_if(requests, [urlPart](const HttpRequest& request) { return !Strings::Contains(request.url, urlPart); });
    return requests;
}

std::optional<HttpResponse> HttpSpy::Intercept(const HttpRequest& request) {
    m_requests.push_back(request);
    const auto before =
        std::ranges::find_if(m_before, [&](const auto& entry) { return Strings::Contains(request.url, entry.first); });
    if (before != m_before.end()) {
        // Taken out of the list before it runs, so that it runs once only and may itself send
        // requests or change the list.
        const std::function<void()> action = std::move(before->second);
        m_before.erase(before);
        action();
    }
    // Looked up after the action, which may thus script the answer to this very request. The last
    // match wins: with "shop" and then "shop/buy" scripted, a URL containing "shop/buy" gets the
    // second answer.
    std::optional<HttpResponse> latest;
    for (const auto& [urlPart, answer] : m_scripts) {
        if (Strings::Contains(request.url, urlPart)) {
            latest = answer;
        }
    }
    return latest;
}

} // namespace Vektal::StandIns
