/*
 * Both analytics services end in one log of JSON lines, written through `AnalyticsLog::Write`.
 * Each class has its own gate before that: the cloud one lets events through until collection is
 * switched off, the engine one only while its consent is granted. `Write` then asks the service
 * switch, so an event has to pass both. Remote settings depend on the switch alone, not on the
 * consent.
 */
#include "platform/Analytics/StandInAnalytics.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Util/Clock.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"

#include <fstream>

namespace Vektal {
namespace {

constexpr std::string_view RequiredConsent = "data-collection";
// 4 << 20 is 4,194,304 bytes. The size is looked at only when the log is opened, so a log may grow
// past this before it is set aside.
constexpr uintmax_t LargestLog = uintmax_t{4} << 20;

struct OpenLog {
    OpenLog() {
        const auto file = AnalyticsLog::File();
        std::error_code error;
        // For a file that is not there, `file_size` returns the largest `uintmax_t`, which passes
        // the comparison; `!error` keeps that case from a rename.
        if (std::filesystem::file_size(file, error) > LargestLog && !error) {
            std::filesystem::rename(file, file.string() + ".old", error);
        }
        // Opening a stream creates the file but not its folders.
        std::filesystem::create_directories(file.parent_path(), error);
        stream.open(file, std::ios::app);
    }

    std::ofstream stream;
};
PerRun<OpenLog> s_log;

} // namespace

std::filesystem::path AnalyticsLog::File() {
    return Engine::Options().logFolder / "analytics.jsonl";
}

void AnalyticsLog::Write(std::string_view sink, std::string_view event, const AnalyticsParameters& parameters) {
    if (!ServiceSwitch::Works(Service::Analytics)) {
        return;
    }
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value keeps its own JSON type, so a number is not written as text. Of two
        // parameters with one name, the last stands.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const Json line{{"time", Clock::UtcNow().ToIsoString()}, {"sink", sink}, {"event", event}, {"parameters", values}};
    s_log->stream << ToJsonText(line) << '\n' << std::flush;
}

void StandInCloudAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (m_enabled) {
        AnalyticsLog::Write("cloud", name, parameters);
    }
}

void StandInCloudAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Going through `LogEvent` makes a switched-off collection drop user properties too.
    LogEvent("user_property", {{std::string(name), std::string(value)}});
}

Task<std::vector<std::string>> StandInEngineAnalytics::CheckForRequiredConsents() {
    co_await NextFrame();
    co_return std::vector{std::string(RequiredConsent)};
}

void StandInEngineAnalytics::ProvideOptInConsent(std::string_view consentId, bool granted) {
    // An answer to any other consent changes nothing. Refusing this one stops the events again.
    if (consentId == RequiredConsent) {
        m_consented = granted;
    }
}

void StandInEngineAnalytics::RecordEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (m_consented) {
        AnalyticsLog::Write("engine", name, parameters);
    }
}

std::optional<std::string> StandInEngineAnalytics::FindRemoteSetting(std::string_view key) {
    if (!ServiceSwitch::Works(Service::Analytics)) {
        return std::nullopt;
    }
    return MemberOr(StandInData::Content().Joined("remote-settings"), key, std::optional<std::string>());
}

} // namespace Vektal
