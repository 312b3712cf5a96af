#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"

#include <string>

namespace Vektal {

class ClosePopup;
class RewardSequencePopup;

/// The village's step after the last level of a minimap event is won: a jeweled chest with the first item of the
/// event's pool that the player lacks, then the completed popup; when that closes everything is granted, the event
/// ends and the record is saved with a sync. With no completed, unrewarded event it finishes at once.
class PopMinimapRewardIfCompletedAction : public GraphAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnRewardDone();
    void OnCompletedClosed();

    RewardData m_rewardData;
    std::string m_rewardId;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<ClosePopup> m_completedPopup;
};

} // namespace Vektal
