#pragma once

#include "engine/Core/Task.h"
#include "presenter/Hub/ContentGates.h"
#include "presenter/Leaderboard/LeaderboardWidgets.h"

namespace Vektal {

/// The hub's star leaderboard: the podium, and the rows around the player. It lives with the hub.
class CheckSocialContent : public ContentGate {
public:
    static void Describe(Fields<CheckSocialContent>& fields);

    void Start() override;
    void OnEnable() override;

    /// Posts the player's stars and shows the standings. Never fails.
    Task<> Init();

private:
    void ShowRows(const std::vector<LeaderboardEntry>& entries);

    /// Inactive; the rows are copies of it.
    Ref<LeaderboardRow> m_leaderboardRowTemplate;
    std::vector<Ref<LeaderboardPodiumItem>> m_podiumItems;
    std::vector<Ref<LeaderboardRow>> m_rows;
};

} // namespace Vektal
