#pragma once

#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Data/Prefab.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class Animator;
class BlimksBubbleShooter;
class BlimksSuperMeterHud;
class BossHud;
class ConfirmCancelPopup;
class GameplayBubbleObjectiveHud;
class GameplayItemObjectiveHud;
class InGameBoosterHud;
class MoreBubblesInGameBoosterButton;
class ParticleSystem;
class Text;

/// The HUD of a level. It connects its displays to the shooter, and decides what a tap on a booster or on the super
/// meter does: load it, take it back, or offer it for coins. It lives as long as the gameplay scene.
class BlimksGameplayHud : public BaseGameplayHUD {
public:
    static void Describe(Fields<BlimksGameplayHud>& fields);

    void OnEnable() override { forcedBoosterActive = false; }
    void LateUpdate() override;

    void Init(BubbleShooter* bubbleShooter) override;
    void Begin();
    void Finish();

    /// Null until `Init`.
    [[nodiscard]] BlimksBubbleShooter* BlimkShooter() const;
    [[nodiscard]] BlimksSuperMeterHud* SuperMeter() const;
    [[nodiscard]] InGameBoosterHud* BoosterHud() const;
    [[nodiscard]] GameplayItemObjectiveHud* ItemObjectiveHud() const;

    // Boosters. A tooltip that refuses a tap opens over `button`.

    void HandleBoosterButtonClicked(BoosterType type, const Node& button);
    void ActivateBooster(BoosterType type);
    void DeactivateBooster(BoosterType type) const;
    void DeactivateActiveBoosterIfAny() const;
    /// Loads `boosterToForce`, while `forcedBoosterActive` is set.
    void ForceBooster();

    // Purchases. Boosters go by their keys in the price tables.

    void OpenBoosterStorePopup(const std::string& booster) const;
    /// Offers `chosenBooster` again, on the way back from the coin store.
    void OpenBoosterStorePopup() const;
    /// The booster has been paid for and is in the stock: puts it to use, unless it is for the next attempt.
    void HandleConfirmBuyBooster(const std::string& booster);
    /// Buys a super fill with the village's coins, and closes the buy popup.
    void BuySuperFillPopupConfirmClicked();

    // The village's buy popup. The HUD opens none itself: its handlers act on one that a caller hands it.

    /// `popup` sells `booster`: its confirm buys a super fill, its cancel closes it, and its video gives the booster.
    void SetBuyBoosterPopup(ConfirmCancelPopup* popup, BoosterType booster);
    void CloseBoosterStorePopup();
    /// Two frames after a watched video, the booster goes into the record and the success popup opens.
    void HandleRewardedVideoWatched(bool completed);
    void OpenAndSendToFrontPurchaseSuccessfulPopup(BoosterType type);
    /// After a rainbow bubble given for a video, loads it without counting it as used.
    void HandlePurchaseSuccessfulPopupCloseEvent();
    static void OpenAndSendToFrontCoinShopPopup();

    /// Unlocks the offer of extra bubbles if the player is running low.
    void ShowMoreBubbleInGameBooster() const;
    void HideMoreBubbleInGameBooster() const;

    /// What the purchase popup last offered, and whether it came from the level-info popup.
    std::string chosenBooster;
    bool isPreLevelPopUp = false;
    /// A tutorial makes the player use this booster. The end of the next shot lifts that.
    bool forcedBoosterActive = false;
    BoosterType boosterToForce = BoosterType::None;

protected:
    void Setup() override;
    void Bind() override;

private:
    static void ShowUseActiveBoosterTooltip(const Node& over);

    /// "Level N" on a saga level, "Practice" on a practice level or a test play, and nothing on the others.
    void ShowLevelTitle(bool isIntro) const;
    void SetupSuperMeter() const;
    void HandleSuperValueUpdated(float value) const;
    void HandleSuperButtonClicked() const;
    void SetSuperParticles(bool active) const;
    void HandleWinEventStart();
    void PlayActivateBoosterEffect();
    void AddPurchasedBubbles();
    void OnAddBubbleDone();

    Ref<Text> m_levelText;
    Ref<BlimksSuperMeterHud> m_superMeter;
    Ref<InGameBoosterHud> m_inGameBoosterHud;
    Ref<MoreBubblesInGameBoosterButton> m_moreBubblesInGameButton;
    Ref<BossHud> m_bossHud;
    Ref<GameplayItemObjectiveHud> m_itemObjectiveHud;
    Ref<GameplayBubbleObjectiveHud> m_bubbleObjectiveHud;
    AudioClip m_superActivatedSfx;
    AudioClip m_superChargingSfx;
    Prefab m_activateBoosterEffectPrefab;
    Ref<Animator> m_superParticleAnimator;

    Ref<ParticleSystem> m_activateBoosterEffectInstance;
    Ref<ConfirmCancelPopup> m_currentBuyBoosterPopup;
    BoosterType m_boosterForSale = BoosterType::None;
    bool m_boosterAwardedFromVideo = false;
};

} // namespace Vektal
