#pragma once

#include "engine/Core/Task.h"
#include "platform/ServiceError.h"

#include <vector>

namespace Vektal {

struct LeaderboardEntry {
    std::string playerId;
    /// "name#tag"
    std::string playerName;
    /// 0 is the best.
    int rank = 0;
    double score = 0;
};

/// Entries in order of rank.
struct LeaderboardScores {
    std::vector<LeaderboardEntry> results;
};

/// Which scores to read. With no tier or version: all those of the running version.
struct LeaderboardQuery {
    static constexpr int DefaultLimit = 10;

    int offset = 0;
    int limit = DefaultLimit;
    std::string tier = {};
    std::string version = {};
};

/// The leaderboards of the cloud game services, for the signed-in player.
class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;

    /// The player's best score stands.
    virtual Task<LeaderboardEntry> AddPlayerScore(std::string leaderboardId, double score) = 0;
    /// Fails for a player who has added none, as does the next.
    virtual Task<LeaderboardEntry> GetPlayerScore(std::string leaderboardId) = 0;
    /// The player, with up to `rangeLimit` others on either side.
    virtual Task<LeaderboardScores> GetPlayerRange(std::string leaderboardId, int rangeLimit) = 0;
    virtual Task<LeaderboardScores> GetScores(std::string leaderboardId, LeaderboardQuery query) = 0;
};

} // namespace Vektal
