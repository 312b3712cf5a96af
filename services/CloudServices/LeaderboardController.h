#pragma once

#include "engine/Core/Singleton.h"
#include "platform/Cloud/ILeaderboards.h"

namespace Vektal {

class CirrexLeaderboard;

/// The client of the star leaderboard, with the scores around the player and the podium as they were last fetched. It
/// is one of the `CoreServices`, and lasts for the run. Unless noted, its tasks fail with a `ServiceError`.
class LeaderboardController : public Component, public Singleton<LeaderboardController> {
public:
    using Entries = std::vector<LeaderboardEntry>;

    static constexpr const char* GlobalStars = "Global_Stars";
    static constexpr int LimitAroundPlayer = 7;
    static constexpr int PodiumPlaces = 3;

    void Awake() override { ClaimPersistentInstance(); }

    /// Waits for the configuration, which says whether there are leaderboards, and empties the caches. Never fails.
    Task<> Init();
    [[nodiscard]] bool GetIsInitialized() const { return m_initialized; }

    // While it is not initialised, these do nothing and give false or none.

    Task<> AddScore(std::string leaderboard, int score);
    /// Refreshes the star leaderboard, the only one that is kept.
    Task<bool> GetScoresAroundPlayer();
    /// The entries around the player; fetched only if they have not been before.
    Task<std::optional<Entries>> GetLeaderboard(std::string leaderboard);
    /// The name under which the leaderboard lists the player. Never fails.
    Task<std::optional<std::string>> GetPlayerNameScore();
    Task<> RefreshAroundPlayer();
    Task<> RefreshPodium();

    /// Null beyond the end of what was fetched.
    [[nodiscard]] const LeaderboardEntry* GetEntryAroundPlayer(int index) const;
    [[nodiscard]] const LeaderboardEntry* GetPodiumEntry(int index) const;
    [[nodiscard]] const Entries& GetPodiumEntries() const { return m_podium; }

private:
    Ref<CirrexLeaderboard> m_module;
    bool m_initialized = false;
    bool m_askedAroundPlayer = false;
    /// None before the first request, and after one that failed.
    std::optional<Entries> m_aroundPlayer;
    Entries m_podium;
};

} // namespace Vektal
