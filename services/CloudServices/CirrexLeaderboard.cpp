/*
 * Sends leaderboard requests to the platform's client, each after waiting for the next frame. A
 * ServiceError passes on to the awaiting caller, except in the request around the player, which
 * logs it and gives none.
 */
#include "services/CloudServices/CirrexLeaderboard.h"

#include "engine/Core/Log.h"
#include "platform/Platform.h"

namespace Vektal {

// The id is taken by value because the coroutine suspends before using it.
Task<> CirrexLeaderboard::AddScore(std::string id, int64_t score) {
    co_await NextFrame();
    // A double holds whole numbers exactly up to 2^53; larger scores may be rounded.
    co_await Platform::Leaderboards().AddPlayerScore(id, static_cast<double>(score));
}

Task<std::optional<LeaderboardScores>> CirrexLeaderboard::GetLeaderboardAroundPlayer(std::string id, int rangeLimit) {
    co_await NextFrame();
    try {
        co_return co_await Platform::Leaderboards().GetPlayerRange(id, rangeLimit);
    } catch (const ServiceError& error) {
        Log::Warning("Error getting leaderboard around player: {}", error.what());
        co_return std::nullopt;
    }
}

Task<LeaderboardEntry> CirrexLeaderboard::GetPlayerScore(std::string id) {
    co_await NextFrame();
    co_return co_await Platform::Leaderboards().GetPlayerScore(id);
}

Task<LeaderboardScores> CirrexLeaderboard::Query(std::string id, LeaderboardQuery query) {
    co_await NextFrame();
    co_return co_await Platform::Leaderboards().GetScores(id, query);
}

} // namespace Vektal
