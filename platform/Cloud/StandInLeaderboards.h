#pragma once

#include "platform/Cloud/ILeaderboards.h"

namespace Vektal {

/// The player among the sample rivals of content/leaderboards. It never resets, so every version is the running one.
/// Lives for a run; the player's scores are kept in the profile.
class StandInLeaderboards : public ILeaderboards {
public:
    StandInLeaderboards();

    Task<LeaderboardEntry> AddPlayerScore(std::string leaderboardId, double score) override;
    Task<LeaderboardEntry> GetPlayerScore(std::string leaderboardId) override;
    Task<LeaderboardScores> GetPlayerRange(std::string leaderboardId, int rangeLimit) override;
    Task<LeaderboardScores> GetScores(std::string leaderboardId, LeaderboardQuery query) override;
};

} // namespace Vektal
