#pragma once

#include "engine/Core/Component.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

/// The clock of timed features, which the player cannot set: the date is fetched from a web server once in a run, and
/// goes on from there by a stopwatch. The one component keeps trying until it has succeeded.
class ServerTime : public Component {
public:
    static void CreateInternetChecker();

    /// Seconds since 1970 in UTC. Until `IsServerTimeFetched`, only the seconds since it was first asked.
    [[nodiscard]] static std::int64_t GetCurrentServerTime();
    [[nodiscard]] static DateTime GetCurrentServerDateTime();
    [[nodiscard]] static bool IsServerTimeFetched();
    [[nodiscard]] static bool IsFetchingServerTime();

    void Awake() override;
    void FetchServerTime();

    static inline Event<> ServerTimeFetchedEvent;

private:
    Routine UpdateLoop(float interval);
    Routine GetServerTimeCoroutine();
    static void OnTimeFetched(std::optional<std::int64_t> secondsSinceEpoch);
};

} // namespace Vektal
