#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Task.h"
#include "presenter/Leaderboard/LeaderboardWidgets.h"

namespace Vektal {

/// A podium and a fixed number of rows, refreshed only when asked. Its tasks fail with a `ServiceError`.
class LeaderboardPreview : public Component, public IPopupSample {
public:
    static void Describe(Fields<LeaderboardPreview>& fields);

    /// The rows, and not the podium.
    Task<> Refresh() { return RefreshAroundPlayer(); }
    Task<> RefreshAroundPlayer();
    Task<> RefreshPodium() { return RefreshPodiumItems(m_podiumItems); }

    void FillWithSampleData() override { JoinAndRefresh(); }

private:
    Task<> JoinAndRefresh();

    std::vector<Ref<LeaderboardPodiumItem>> m_podiumItems;
    std::vector<Ref<LeaderboardRow>> m_rows;
};

} // namespace Vektal
