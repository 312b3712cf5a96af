#pragma once

#include "Blimks/Village/Hud/VillageHud.h"
#include "engine/Core/Node.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class BuyHeartRefillPopup;
class HeartService;
class IconDatabase;
class IPopup;
class NoHeartsPopup;
class RewardedVideoAttachment;

/// The hearts of the village's HUD: the no-hearts popup of the play gate, with its refill for coins and a video for one
/// free heart; the refill popup of the hearts counter; the unlimited-hearts popup; and the purchase popups. The hearts
/// are the core player store's, shared with the map hub; the coins are the collection record's. It sits beside the HUD.
class CollectionHudHearts : public VillageHearts {
public:
    static void Describe(Fields<CollectionHudHearts>& fields);

    void OnHeartCounterPlusClicked();
    void OpenNoHeartsPopup() override;
    void OpenBuyHeartRefillPopup();
    void OpenUnlimitedHeartsEventPopup();
    void OpenPurchaseSuccessPopup(BoosterType boosterType, int quantityRewarded);
    void OpenPurchaseFailedPopup();
    /// The coin store, over whatever is open.
    void OpenCoinStorePopup();
    /// "MAX" when the hearts are full.
    [[nodiscard]] std::string PrettyHeartTime() const;

    [[nodiscard]] bool WasOfferedFreeHeart() const { return wasOfferedFreeHeart; }
    [[nodiscard]] bool IsRewardingFreeHeart() const { return isRewardingFreeHeart; }
    /// As a completed or skipped video would report.
    void HandleRewardedVideoWatched(bool didCompleteVideo);

private:
    [[nodiscard]] int RefillPrice() const;
    [[nodiscard]] RewardedVideoAttachment* VideoAttachment();

    void HandleNoHeartsConfirmHeartSale();
    void HandleNoHeartsCancelEvent();
    void CloseNoHeartsPopup();

    void AttemptBuyHearts();
    void HandleHeartRefillSendClicked();
    void HandleHeartRefillAcceptClicked();
    void HandleHeartRefillRequestClicked() {}
    void CloseBuyHeartRefillPopup();

    void Close(IPopup* popup);
    /// Closes the popup the first time that the event comes.
    void CloseOn(Event<>& event, IPopup* popup);
    void StartSocialLogin(IPopup* popup);

    Ref<HeartService> m_heartService;
    Ref<const IconDatabase> m_iconDatabase;
    Ref<RewardedVideoAttachment> m_rewardedVideoAttachment;
    // How far the no-hearts popup moves its coin counter, where this screen's top row is not the village's.
    Vec2 m_noHeartsCoinsShift{0};

    bool wasOfferedFreeHeart = false;
    bool isRewardingFreeHeart = false;
};

} // namespace Vektal
