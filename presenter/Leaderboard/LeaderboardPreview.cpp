/*
 * Fills a podium and a fixed set of rows from what `LeaderboardController` holds after a refresh.
 * Each refresh is awaited before its entries are read.
 */
#include "presenter/Leaderboard/LeaderboardPreview.h"

#include "engine/Data/Fields.h"
#include "services/CloudServices/CoreServices.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void LeaderboardPreview::Describe(Fields<LeaderboardPreview>& fields) {
    fields.Add("podiumItems", &LeaderboardPreview::m_podiumItems);
    fields.Add("rows", &LeaderboardPreview::m_rows);
}

Task<> LeaderboardPreview::RefreshAroundPlayer() {
    co_await LeaderboardController::Instance()->RefreshAroundPlayer();
    for (int index = 0; const auto& row : m_rows) {
        // Position in the list is the index of the entry. Past the last entry the pointer is null,
        // and the row keeps its old text.
        row->Refresh(LeaderboardController::Instance()->GetEntryAroundPlayer(index++));
    }
}

// The stars are posted before the standings are fetched, so that they count in them.
Task<> LeaderboardPreview::JoinAndRefresh() {
    co_await CoreServices::Connect();
    co_await PlayerDataManager::Instance()->UpdateStarScore();
    co_await Refresh();
    co_await RefreshPodium();
    // Near the foot of the board there are fewer entries than rows.
    for (int index = 0; const auto& row : m_rows) {
        row->GetNode()->SetActive(LeaderboardController::Instance()->GetEntryAroundPlayer(index++) != nullptr);
    }
}

} // namespace Vektal
