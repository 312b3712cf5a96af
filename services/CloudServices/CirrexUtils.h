#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Task.h"
#include "engine/Util/DateTime.h"

namespace Vektal::CirrexUtils {

inline constexpr int LongestRetryWaitSeconds = 60;

/// The ten-second band that the time since a local `startTime` lies in, such as "[20, 30) seconds".
std::string GetElapsedTimeRange(DateTime startTime);

/// Waits as long as a rate limit asks, and tries once more. None if the wait is too long, or that try fails too.
template <class T>
Task<std::optional<T>> RetryEconomyFunction(std::function<Task<T>()> functionToRetry, int retryAfterSeconds) {
    if (retryAfterSeconds > LongestRetryWaitSeconds) {
        Log::Warning("Economy returned a rate limit exception with an extended Retry After time of {} seconds. "
                     "Suggest manually retrying at a later time.",
                     retryAfterSeconds);
        co_return std::nullopt;
    }
    Log::Info("Economy returned a rate limit exception. Retrying after {} seconds", retryAfterSeconds);
    co_await RealSeconds(retryAfterSeconds);
    try {
        T result = co_await functionToRetry();
        Log::Info("Economy retry successfully completed");
        co_return result;
    } catch (const std::exception& error) {
        Log::Warning("Economy retry failed: {}", error.what());
        co_return std::nullopt;
    }
}

} // namespace Vektal::CirrexUtils
