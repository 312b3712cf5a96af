/*
 * Keeps leaderboards on the local machine by mixing fixed rivals from the content with the
 * players' scores in a database table. Each public call first waits on `Call`, then has
 * `Standings` build and rank the whole board anew, and takes its answer from that list with
 * `EntryOf` or `Slice`. No standings are kept between calls, so a score written by
 * `AddPlayerScore` shows in the next one.
 */
#include "platform/Cloud/StandInLeaderboards.h"

#include "engine/Core/OrderedMap.h"
#include "engine/Util/JsonRecord.h"
#include "platform/Cloud/StandInGameServices.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

using Entries = std::vector<LeaderboardEntry>;

constexpr size_t TagLength = 4;

struct Leaderboard {
    /// Name to score.
    OrderedMap<std::string, double> rivals;
    /// Name to the lowest score in it, from the top tier down.
    OrderedMap<std::string, double> tiers;

    template <class Visit>
    void Members(Visit& visit) {
        // The names are the keys in the JSON that `FromJson` fills the fields from.
        visit("rivals", rivals);
        visit("tiers", tiers);
    }

    static Leaderboard Load(const std::string& id) {
        Leaderboard board;
        if (!FromJson(Member(StandInData::Content().Joined("leaderboards"), id), board)) {
            throw ServiceError("Leaderboard could not be found");
        }
        return board;
    }

    std::string TierOf(double score) const {
        // The first tier whose floor is met wins, so the order from the top down matters. With
        // floors of 1000 and 500, a score of 700 gives the second tier and 300 gives none, an
        // empty name.
        const auto found = std::ranges::find_if(tiers, [score](const auto& tier) { return score >= tier.second; });
        return found == tiers.end() ? "" : found->first;
    }
};

/// Of equal scores the earlier ranks higher, and the rivals were there first.
Entries Standings(const std::string& leaderboardId) {
    Entries entries;
    for (const auto& [name, score] : Leaderboard::Load(leaderboardId).rivals) {
        entries.push_back({"rival " + name, name, 0, score});
    }
    for (const auto& row :
         StandInData::Tables().Run("SELECT player, score FROM scores WHERE board = ?", {leaderboardId})) {
        entries.push_back({row.Text(0), "Player#" + row.Text(0).substr(0, TagLength), 0, row.Real(1)});
    }
    // Stable, so that equal scores keep the order of insertion, rivals first: rivals with 900 and
    // 700 and a player with 700 put the player at rank 2, as ranks start at 0.
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::score);
    for (int rank = 0; LeaderboardEntry & entry : entries) {
        entry.rank = rank++;
    }
    return entries;
}

LeaderboardEntry EntryOf(const Entries& entries, const std::string& playerId) {
    const auto found = std::ranges::find(entries, playerId, &LeaderboardEntry::playerId);
    if (found == entries.end()) {
        throw ServiceError("Leaderboard entry could not be found");
    }
    return *found;
}

LeaderboardScores Slice(const Entries& entries, int64_t first, int64_t end) {
    // Both ends are held inside the list, and `end` cannot fall before `first`. Of 10 entries,
    // rank 1 with a range of 3 asks for -2 to 5 and gets the first five.
    first = std::clamp<int64_t>(first, 0, std::ssize(entries));
    end = std::clamp<int64_t>(end, first, std::ssize(entries));
    return {Entries(entries.begin() + first, entries.begin() + end)};
}

Task<std::string> Call() {
    return StandInAuthentication::CallAsPlayer(Service::Leaderboards);
}

} // namespace

StandInLeaderboards::StandInLeaderboards() {
    StandInData::Tables().Run(
        "CREATE TABLE IF NOT EXISTS scores (board TEXT, player TEXT, score REAL, PRIMARY KEY (board, player))");
}

Task<LeaderboardEntry> StandInLeaderboards::AddPlayerScore(std::string leaderboardId, double score) {
    const std::string playerId = co_await Call();
    Leaderboard::Load(leaderboardId); // Fails for a board that there is not.
    // Keeps the best score: 500 after 700 leaves 700. The conflict is on the primary key of board
    // and player.
    StandInData::Tables().Run(
        "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
        {leaderboardId, playerId, score});
    co_return EntryOf(Standings(leaderboardId), playerId);
}

Task<LeaderboardEntry> StandInLeaderboards::GetPlayerScore(std::string leaderboardId) {
    const std::string playerId = co_await Call();
    co_return EntryOf(Standings(leaderboardId), playerId);
}

Task<LeaderboardScores> StandInLeaderboards::GetPlayerRange(std::string leaderboardId, int rangeLimit) {
    const std::string playerId = co_await Call();
    const Entries entries = Standings(leaderboardId);
    const int64_t rank = EntryOf(entries, playerId).rank;
    co_return Slice(entries, rank - rangeLimit, rank + rangeLimit + 1);
}

Task<LeaderboardScores> StandInLeaderboards::GetScores(std::string leaderboardId, LeaderboardQuery query) {
    co_await Call();
    Entries entries = Standings(leaderboardId);
    if (!query.tier.empty()) {
        const auto board = Leaderboard::Load(leaderboardId);
        // Ranks were given before this, so entries keep their place on the whole board, while the
        // offset counts within the tier.
        std::erase_if(entries, [&](const LeaderboardEntry& entry) { return board.TierOf(entry.score) != query.tier; });
    }
    co_return Slice(entries, query.offset, int64_t{query.offset} + query.limit);
}

} // namespace Vektal
