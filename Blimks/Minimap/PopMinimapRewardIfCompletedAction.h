#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"

#include <string>

namespace Vektal {

class ClosePopup;
class CollectNpcAnimController;
class VillageHud;
class PlaceNpcToPlacematSequence;
class PlacematViewModel;
class RewardSequencePopup;

/// The village's step after the last level of a minimap event is won: a jeweled chest with the first item of the
/// event's pool that the player lacks; a character or decoration then flies onto the village's grid. Once it has
/// landed (or the chest is done, when the prize is a costume or none) everything is granted, the event ends and the
/// record is saved with a sync, all at once, before the completed popup shows: a kill before then shows the prize
/// again at the next entry, one after it never gives it twice. With no completed, unrewarded event it finishes at
/// once.
class PopMinimapRewardIfCompletedAction : public GraphAction {
public:
    static void Describe(Fields<PopMinimapRewardIfCompletedAction>& fields);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnRewardDone();
    void OnItemPlaced();
    /// Grants the chest and the prize, ends the event and saves, then opens the completed popup.
    void GrantAndShowCompleted(const std::string& placed);
    void OnCompletedClosed();

    // Set in the scene
    Ref<VillageHud> m_hud;
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<PlaceNpcToPlacematSequence> m_placeSequence;

    bool m_didRewardNpc = false;
    std::string m_rewardedNpcId;
    RewardData m_rewardData;
    std::string m_rewardId;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<CollectNpcAnimController> m_npcAnimationController;
    Ref<ClosePopup> m_completedPopup;
};

} // namespace Vektal
