#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"
#include "Blimks/LevelFlow/Scoring.h"
#include "Blimks/LevelFlow/Village/BoosterHelper.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"
#include "services/Hearts/HeartService.h"

namespace Vektal {

class BlimkSecondChancePopup;
class CoinStoreFlowController;
class FacebookLoginFlowController;
class BlimksLosePopup;
class MissionTallyPopup;
class RewardSequencePopup;
struct ChestPoolData;

/// A level started from the village: its own popups, paid from the collection record. Out of shots it offers a second
/// chance at a price that rises with each one bought in the level; declined, the lose popup offers a retry with
/// boosters. A win's tally gives the heart back and pays the level's rewards into the record as it opens.
class VillageLevelFlow : public LevelFlowStep {
public:
    /// Its price and sale price (0 for none) after `bought` in this level.
    [[nodiscard]] static std::pair<int, int> SecondChancePrice(int bought);
    /// What comes free with the second chance bought after `boughtBefore`.
    [[nodiscard]] static std::vector<BoosterType> SecondChanceGifts(int boughtBefore);

    void OpenSecondChancePopup();
    void OnSecondChancePopupBuyClicked();
    void OnSecondChancePopupFreebeeClicked();
    void OnSecondChancePopupWatchAdClicked();
    void HandleRewardedVideoWatchedForSecondChance(bool completed);
    void OnSecondChancePopupCloseClicked();

    void OpenLosePopup();
    void OpenMinimapLosePopup();
    void OpenQuitConfirmationPopup();
    void OpenNoHeartsPopup();

    /// The heart back, the rewards into the record, a boss's chest, then the tally; once.
    void OpenMissionTallyScreen();
    [[nodiscard]] bool HasShownTally() const { return m_hasShownTally; }

    /// The goods of a chest whose amounts, by the map's reward ids, are drawn already; ids that the village does not
    /// stock are left out.
    [[nodiscard]] static RewardData ChestReward(const OrderedMap<std::string, int>& amounts);
    /// The chest's look for a pool of the boss's placement.
    [[nodiscard]] static ChestType ChestTypeOf(const ChestPoolData& pool);

    void HandleRandomBoosterAwarded(BoosterType type) { m_boosterHelper.HandleRandomBoosterAwarded(type); }
    [[nodiscard]] int SecondChancesBought() const { return m_secondChancesBought; }
    [[nodiscard]] bool IsLossFinal() const { return didTriggerGameLossPopup; }
    /// What the tally paid, by reward id.
    [[nodiscard]] const OrderedMap<std::string, int>& PaidRewards() const { return m_paidRewards; }
    /// What a boss's chest gave, by reward id, once its popup is done.
    [[nodiscard]] const OrderedMap<std::string, int>& ChestRewards() const { return m_chestRewards; }

private:
    void CloseSecondChancePopup();
    /// With the record's coins short; `comeBack` once the store is done, bought or not.
    void OpenCoinStore(std::function<void()> comeBack);
    void GiveSecondChance() const;
    void OnLosePopupReplayClicked();
    void OnLosePopupQuitClicked();
    void OnLosePopupHeartCounterClicked();
    void CloseLosePopup();
    void TakeLossHeart(LifeEffector effector) const;
    void OnMissionTallyNextClicked();
    void OnMissionTallyCloseClicked();
    void CloseMissionTallyScreen();
    void PayRewards();
    /// False when the level gives no chest, or it cannot be shown.
    bool OpenBossChest();
    void ShowTally();
    /// The name of the character that the level held captive, or empty.
    [[nodiscard]] static std::string RescuedCharacterName(BlimksActualGame& game);
    [[nodiscard]] IPopupService& Popups() const;

    BoosterHelper m_boosterHelper;
    std::shared_ptr<CoinStoreFlowController> m_coinStore;
    std::shared_ptr<FacebookLoginFlowController> m_loginFlow;
    Ref<BlimkSecondChancePopup> m_secondChancePopup;
    Ref<BlimksLosePopup> m_losePopup;
    Ref<MissionTallyPopup> m_tallyPopup;
    int m_secondChancesBought = 0;
    bool isRewardingFreeItem = false;
    bool didTriggerGameLossPopup = false;
    bool didJustQuit = false;
    bool m_hasShownTally = false;
    bool m_isHighScore = false;
    Scoring::BerryBonus m_berries;
    OrderedMap<std::string, int> m_paidRewards;
    OrderedMap<std::string, int> m_chestRewards;
    Ref<RewardSequencePopup> m_chestPopup;
};

} // namespace Vektal
