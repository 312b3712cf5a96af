/*
 * Serves the star leaderboard from two caches, the entries around the player and the podium, which
 * the refresh tasks fill and the getters read without a request. Init decides from the
 * configuration whether the module is used at all, and must have finished before a refresh has any
 * effect. A ServiceError from a refresh reaches the caller, except through GetPlayerNameScore,
 * which turns it into none.
 */
#include "services/CloudServices/LeaderboardController.h"

#include "services/CloudServices/CirrexLeaderboard.h"
#include "services/CloudServices/RemoteConfigController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

const LeaderboardEntry* EntryAt(const LeaderboardController::Entries& entries, int index) {
    // ssize is signed, so the comparison with the int index is sound. The pointer leads into the
    // cached list and is good only until that is refreshed or emptied.
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

} // namespace

Task<> LeaderboardController::Init() {
    // Until this is over, the switch below would come from the built-in table.
    co_await Until(&RemoteConfigController::IsReady);
    m_initialized = ConfigData::Current().enableLeaderboard;
    if (m_initialized) {
        m_module = &CirrexModule::Get<CirrexLeaderboard>();
        m_askedAroundPlayer = false;
        m_aroundPlayer.reset();
        m_podium.clear();
    }
}

Task<> LeaderboardController::AddScore(std::string leaderboard, int score) {
    if (m_initialized) {
        co_await m_module->AddScore(leaderboard, score);
    }
}

Task<bool> LeaderboardController::GetScoresAroundPlayer() {
    co_await RefreshAroundPlayer();
    co_return m_initialized;
}

Task<std::optional<LeaderboardController::Entries>> LeaderboardController::GetLeaderboard(std::string leaderboard) {
    const bool isKept = leaderboard == GlobalStars;
    // One completed request is enough, even if it gave none; only RefreshAroundPlayer or a new
    // Init changes the kept answer.
    if (!isKept || !m_askedAroundPlayer) {
        co_await RefreshAroundPlayer();
    }
    co_return isKept&& m_initialized ? m_aroundPlayer : std::nullopt;
}

Task<std::optional<std::string>> LeaderboardController::GetPlayerNameScore() {
    try {
        const auto entries = co_await GetLeaderboard(GlobalStars);
        for (const LeaderboardEntry& entry : entries.value_or(Entries())) {
            // The player is recognised by the services id, since the name is what is being looked
            // up.
            if (entry.playerId == PlayerDataManager::Instance()->ServicesPlayerId) {
                co_return entry.playerName;
            }
        }
    } catch (const ServiceError& error) {
        Log::Info("The leaderboard has no name for the player: {}", error.what());
    }
    co_return std::nullopt;
}

Task<> LeaderboardController::RefreshAroundPlayer() {
    if (!m_initialized) {
        co_return;
    }
    // If this throws, the cached entries and m_askedAroundPlayer stay as they were, so the next
    // GetLeaderboard asks again.
    const int rank = (co_await m_module->GetPlayerScore(GlobalStars)).rank;
    // Near the top there are few above the player, so more are asked for below.
    constexpr int half = LimitAroundPlayer / 2;
    // With a limit of 7, half is 3: rank 10 asks for a range of 3, while rank 2 asks for 7 - 2 =
    // 5. At rank 3 the second case still applies and gives 4.
    const auto scores =
        co_await m_module->GetLeaderboardAroundPlayer(GlobalStars, rank > half ? half : LimitAroundPlayer - rank);
    // Set even when the scores are none, because that request logs its failure instead of
    // throwing.
    m_askedAroundPlayer = true;
    m_aroundPlayer = scores ? std::optional(scores->results) : std::nullopt;
}

Task<> LeaderboardController::RefreshPodium() {
    if (m_initialized) {
        // The assignment happens only after the answer has arrived, so a failure keeps the
        // previous podium.
        m_podium = (co_await m_module->GetPaginatedScores(GlobalStars, 0, PodiumPlaces)).results;
    }
}

const LeaderboardEntry* LeaderboardController::GetEntryAroundPlayer(int index) const {
    return m_aroundPlayer ? EntryAt(*m_aroundPlayer, index) : nullptr;
}

const LeaderboardEntry* LeaderboardController::GetPodiumEntry(int index) const {
    return EntryAt(m_podium, index);
}

} // namespace Vektal
