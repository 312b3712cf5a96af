#pragma once

#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

class BlimkRewardSequencePopup;
class ClosePopup;
class CollectNpcAnimController;
class VillageHud;
class IPopup;
class PlaceNpcToPlacematSequence;
class PlacematViewModel;
class RewardSequencePopup;

/// The village flow's actions that give the player something when the village is entered.
namespace RewardActions {

/// Puts every character and decoration that the reward unlocks into the player's storage, so that it is owned and
/// can be placed, not only unlocked. The reward must have been granted already.
void StoreUnlockedItems(const RewardData& reward);

} // namespace RewardActions

/// Starting coins and berries for a new player, once for each record: a coin ledger that already holds the starting
/// transaction, by its new or its older id, gets none.
class AddNewPlayerCoinsMaybeAction : public GraphAction {
public:
    static constexpr int DefaultCoins = 1000;
    static constexpr int DefaultBerries = 1000;

    void OnEnter() override;
};

/// Once for each record, converts the boosters that are no longer sold, and gives two of each booster unlocked since.
class CreditDiscontinuedBoostersAction : public GraphAction {
public:
    void OnEnter() override;
};

/// The reward of the mission level just won, when it has not been collected: a character comes out of its bubble and
/// flies onto the placemat, or else a rainbow chest opens, with a decoration when one is to be had. The reward, the
/// mission's collection and the record's save come together, after the popup, so that a kill before then shows the
/// reward again at the next entry, and one after it never gives it twice.
class MissionRewardSequenceAction : public GraphAction {
public:
    static void Describe(Fields<MissionRewardSequenceAction>& fields);

    void OnEnter() override;
    void OnExit() override;

    /// Adds the first decoration buyable two levels on that the player does not own and that no character asks for.
    static void AddDecorationToRewards(RewardData& reward, int highestLevelCompletedIndex);

private:
    void OpenChest(int highestLevel);
    void OpenBubble(int highestLevel);
    void OnChestDone();
    void OnBubbleDone();
    void OnPlacementDone();
    /// Grants the reward, marks the mission collected and saves, all at once.
    void Grant();

    Ref<VillageHud> m_hud;
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<PlaceNpcToPlacematSequence> m_placeSequence;

    std::string m_rewardedNpcId;
    RewardData m_rewardData;
    std::string m_chestId;
    int m_missionLevelIndex = 0;
    Ref<RewardSequencePopup> m_chestPopup;
    Ref<BlimkRewardSequencePopup> m_bubblePopup;
    Ref<CollectNpcAnimController> m_npcAnimationController;
};

/// Shows, one after another, the chests that a kill left due (`RewardsDue`), and pays each when its popup is done;
/// finishes when none is left.
class PayRewardsDueAction : public GraphAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void Next();
    void OnChestDone();

    std::string m_id;
    Ref<RewardSequencePopup> m_popup;
};

/// Opens the all-levels-completed popup and finishes when it is closed.
class OpenAllLevelsCompletedAction : public GraphAction {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnClosed();

    Ref<ClosePopup> m_allLevelsCompletedPopup;
};

} // namespace Vektal
