#pragma once

#include "engine/Core/Event.h"

#include <optional>
#include <string>

namespace Vektal {

enum class ConfigRequestStatus { Failed, Success };
enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
    ConfigRequestStatus status = ConfigRequestStatus::Failed;
    /// Meaningful on success only.
    ConfigOrigin origin = ConfigOrigin::Default;
};

/// Named values that the cloud game services hold for the game.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual bool CheckForInternetConnection() = 0;
    /// Always ends in `FetchCompletedEvent`, in a later frame.
    virtual void FetchConfigs() = 0;

    /// The value under that key as JSON text. None before a fetch has succeeded, or when there is no such key.
    virtual std::optional<std::string> GetJson(std::string_view key) const = 0;
    /// The same for a value that is a text, without its quotes.
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    Event<ConfigResponse> FetchCompletedEvent;
};

} // namespace Vektal
