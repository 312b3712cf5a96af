#pragma once

#include "engine/Core/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vektal {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The analytics of the cloud backend (see `ICloudBackend` for the dependency check). Collects unless switched off.
class ICloudAnalytics {
public:
    virtual ~ICloudAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The map hub's analytics. Events are dropped until every required consent is given, and after an opt-out.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;

    virtual Task<std::vector<std::string>> CheckForRequiredConsents() = 0;
    virtual void ProvideOptInConsent(std::string_view consentId, bool granted) = 0;
    virtual void OptOut() = 0;

    virtual void RecordEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void Flush() = 0;

    /// One of the remote settings that this service holds, as text.
    virtual std::optional<std::string> FindRemoteSetting(std::string_view key) = 0;
};

} // namespace Vektal
