#pragma once

#include "platform/Analytics/IAnalytics.h"

#include <filesystem>

namespace Vektal {

/// "analytics.jsonl" in the log folder: a line for each thing that a real service would have been sent.
namespace AnalyticsLog {

std::filesystem::path File();
/// `sink` says which service it was meant for. Nothing is written while the analytics stand-in does not work.
void Write(std::string_view sink, std::string_view event, const AnalyticsParameters& parameters);

} // namespace AnalyticsLog

/// Writes to the log as "cloud"; a user property is the event "user_property". Lives for a run.
class StandInCloudAnalytics : public ICloudAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { m_enabled = enabled; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    bool m_enabled = true;
};

/// Writes to the log as "engine", and serves content/remote-settings. Lives for a run, and so does a consent.
class StandInEngineAnalytics : public IEngineAnalytics {
public:
    Task<std::vector<std::string>> CheckForRequiredConsents() override;
    void ProvideOptInConsent(std::string_view consentId, bool granted) override;
    void OptOut() override { m_consented = false; }
    void RecordEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void Flush() override {} // Every line is written at once.
    std::optional<std::string> FindRemoteSetting(std::string_view key) override;

private:
    bool m_consented = false;
};

} // namespace Vektal
