/*
 * Decides whether the star leaderboard can be shown, and fills it. `OnEnable` checks the
 * configuration, the connection and the controller, then starts `Init`, which posts the stars,
 * fetches the entries, and updates first the rows and then the podium. The rows are kept between
 * fills and reused.
 */
#include "presenter/Leaderboard/CheckSocialContent.h"

#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "platform/ServiceError.h"
#include "services/CloudServices/ConfigData.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void CheckSocialContent::Describe(Fields<CheckSocialContent>& fields) {
    fields.Add("socialDisabled", &CheckSocialContent::m_whenDisabled);
    fields.Add("socialEnabled", &CheckSocialContent::m_whenEnabled);
    fields.Add("leaderboardRowTemplate", &CheckSocialContent::m_leaderboardRowTemplate);
    fields.Add("podiumItems", &CheckSocialContent::m_podiumItems);
}

void CheckSocialContent::Start() {
    // A new name changes the player's own row and podium place, so the board is filled again.
    PlayerDataManager::Instance()->OnUpdateName.Add(this, [this] { Init(); });
}

void CheckSocialContent::OnEnable() {
    if (!ConfigData::Current().enableLeaderboard || !IsOnline()) {
        SetAvailable(false);
    } else if (LeaderboardController::Instance()->GetIsInitialized()) {
        // While the controller is not yet initialized, neither branch runs and the availability
        // stays as it was.
        SetAvailable(true);
        Init();
    }
}

Task<> CheckSocialContent::Init() {
    try {
        // Awaited, or the rows would be those from before these stars.
        co_await PlayerDataManager::Instance()->UpdateStarScore();
        if (const auto entries =
                co_await LeaderboardController::Instance()->GetLeaderboard(LeaderboardController::GlobalStars)) {
            ShowRows(*entries);
        }
        co_await RefreshPodiumItems(m_podiumItems);
    } catch (const ServiceError& error) {
        Log::Warning("The leaderboard could not be filled: {}", error.what());
        // After a failure, rows from an earlier fill stay on view. Without them the content counts
        // as unavailable.
        SetAvailable(!m_rows.empty());
    }
}

void CheckSocialContent::ShowRows(const std::vector<LeaderboardEntry>& entries) {
    const Node& rowTemplate = *m_leaderboardRowTemplate->GetNode();
    while (m_rows.size() < entries.size()) {
        m_rows.emplace_back(Clone(rowTemplate, rowTemplate.Parent())->GetComponent<LeaderboardRow>());
    }
    // The pool only grows. With 5 rows and 3 entries, rows 0 to 2 are shown and rows 3 and 4 are
    // switched off.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->GetNode()->SetActive(i < entries.size());
        if (i < entries.size()) {
            m_rows[i]->Show(entries[i]);
        }
    }
}

} // namespace Vektal
