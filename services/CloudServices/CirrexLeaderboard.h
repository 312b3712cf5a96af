#pragma once

#include "platform/Cloud/ILeaderboards.h"
#include "services/CloudServices/CirrexModule.h"

namespace Vektal {

/// The module for the leaderboards service: one request for each operation, sent in the next frame. The tasks fail with
/// a `ServiceError`.
class CirrexLeaderboard : public CirrexModule {
public:
    Task<LeaderboardScores> GetScores(std::string id) { return Query(std::move(id), {}); }
    Task<> AddScore(std::string id, int64_t score);
    Task<LeaderboardScores> GetPaginatedScores(std::string id, int offset, int limit) {
        return Query(std::move(id), {.offset = offset, .limit = limit});
    }
    /// This one gives none in place of a failure.
    Task<std::optional<LeaderboardScores>> GetLeaderboardAroundPlayer(std::string id, int rangeLimit);
    Task<LeaderboardEntry> GetPlayerScore(std::string id);
    Task<LeaderboardScores> GetVersionScores(std::string id, std::string version) {
        return Query(std::move(id), {.version = std::move(version)});
    }
    Task<LeaderboardScores> GetScoresByTier(std::string id, std::string tier) {
        return Query(std::move(id), {.tier = std::move(tier)});
    }
    Task<LeaderboardScores> GetPaginatedScoresByTier(std::string id, std::string tier, int offset, int limit) {
        return Query(std::move(id), {.offset = offset, .limit = limit, .tier = std::move(tier)});
    }

private:
    Task<LeaderboardScores> Query(std::string id, LeaderboardQuery query);
};

} // namespace Vektal
