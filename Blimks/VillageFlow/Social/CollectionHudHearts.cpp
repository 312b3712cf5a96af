/*
 * Sells and gives hearts in the village through the no-hearts popup, the refill popup and a
 * rewarded video, and shows the popups for unlimited hearts and for a purchase's outcome. A
 * purchase compares the coins with the refill price, sends a player who is short to the coin
 * store, and otherwise changes coins and hearts and then saves. Signing in, sending lives and the
 * mailbox are passed to the `CollectionHudFriends` on the same node. Two flags link the steps of
 * the no-hearts popup: `wasOfferedFreeHeart` remembers that a video was on offer, and
 * `isRewardingFreeHeart` lets a finished video skip the price.
 */
#include "Blimks/VillageFlow/Social/CollectionHudHearts.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/HeartPopups/HeartPopups.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;

namespace {

IPopupService& PopupService() {
    return *NewPopupService::Instance();
}

} // namespace

void CollectionHudHearts::Describe(Fields<CollectionHudHearts>& fields) {
    fields.Add("m_heartService", &CollectionHudHearts::m_heartService);
    fields.Add("m_iconDatabase", &CollectionHudHearts::m_iconDatabase);
    fields.Add("m_rewardedVideoAttachment", &CollectionHudHearts::m_rewardedVideoAttachment);
    fields.Add("m_noHeartsCoinsShift", &CollectionHudHearts::m_noHeartsCoinsShift);
}

// Read from the constants at each call and not stored, so the price shown, the check and the
// payment each ask for the current value.
int CollectionHudHearts::RefillPrice() const {
    return GameConstants::GetInt(ConstantKeys::RefillHeartsCost);
}

// Takes the bound attachment if there is one, then one found in the scene, and only then creates
// one from the prefab. A created one is detached at once, so it belongs to no popup until
// `Attach`. The result is kept, so later calls skip the search while it exists.
RewardedVideoAttachment* CollectionHudHearts::VideoAttachment() {
    if (!m_rewardedVideoAttachment) {
        m_rewardedVideoAttachment = Scenes::FindComponent<RewardedVideoAttachment>(true);
    }
    if (!m_rewardedVideoAttachment) {
        m_rewardedVideoAttachment = Instantiate<RewardedVideoAttachment>(Prefab::Load("Store/RewardedVideoAttachment"),
                                                                         PopupService().AttachPoint());
        m_rewardedVideoAttachment->Detach();
    }
    return m_rewardedVideoAttachment;
}

// While unlimited hearts run there is nothing to refill, so the plus explains the event instead of
// selling.
void CollectionHudHearts::OnHeartCounterPlusClicked() {
    if (m_heartService->IsUnlimitedHeartsActive()) {
        OpenUnlimitedHeartsEventPopup();
    } else {
        OpenBuyHeartRefillPopup();
    }
}

void CollectionHudHearts::Close(IPopup* popup) {
    PopupService().ClosePopup(popup);
}

// Makes a handler that works once and then removes itself. The lambda holds `event` by reference,
// so the event must live as long as the subscription; the callers pass an event of the popup
// itself.
void CollectionHudHearts::CloseOn(Event<>& event, IPopup* popup) {
    event.RemoveAll(this);
    event.Add(this, [this, &event, popup] {
        event.RemoveAll(this);
        Close(popup);
    });
}

// Needs a `CollectionHudFriends` on this node. It holds the login flow, so the heart popups and
// the social popups share one.
void CollectionHudHearts::StartSocialLogin(IPopup* popup) {
    GetComponent<CollectionHudFriends>()->StartSocialLogin(popup);
}

// The no-hearts popup

void CollectionHudHearts::OpenNoHeartsPopup() {
    // Reset at each opening, so an offer from last time does not count for a popup that has no
    // video.
    wasOfferedFreeHeart = false;
    auto* popup = PopupService().GetPopup<NoHeartsPopup>("NoHeartsPopup");
    if (popup == nullptr) {
        return;
    }
    popup->FacebookButtonClickedEvent.RemoveAll(this);
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->FacebookButtonClickedEvent.Add(this, [this, popup] { StartSocialLogin(popup); });
    popup->ConfirmEvent.Add(this, &CollectionHudHearts::HandleNoHeartsConfirmHeartSale);
    popup->CancelEvent.Add(this, &CollectionHudHearts::HandleNoHeartsCancelEvent);
    // The popup calls this on its own for as long as it holds it, possibly after this component
    // has gone, in which case the time is empty text.
    popup->prettyHeartTimerDelegate = [self = Ref(this)] { return self ? self->PrettyHeartTime() : std::string(); };
    popup->EarnedFacebookIncent = BlimksSaveService::Record().earnedFacebookIncent;
    popup->ShiftCoinCounter(m_noHeartsCoinsShift);
    PopupService().OpenAndCloseOthers(popup);

    // The ads connection keeps every video from a minor, so for one no placement is ever ready.
    if (Halvex::Advertising::IsPlacementReady(AdLocation::OUTOFHEARTS)) {
        // Set only once a placement is ready; the confirm and cancel handlers read it for their
        // analytics.
        wasOfferedFreeHeart = true;
        RewardedVideoAttachment* video = VideoAttachment();
        // The attachment outlives the popup's openings, so an old handler is removed first; two of
        // them would reward one video twice.
        video->onVideoFinished.RemoveAll(this);
        video->onVideoFinished.Add(this, &CollectionHudHearts::HandleRewardedVideoWatched);
        video->Attach(popup->AttachPoint(), AdLocation::OUTOFHEARTS, "HEART", false);
    }
}

// No time until the next heart gives "MAX", and so does a missing heart service.
std::string CollectionHudHearts::PrettyHeartTime() const {
    const std::optional<TimeSpan> untilNext = m_heartService ? m_heartService->TimeUntilNextHeart() : std::nullopt;
    return untilNext ? TimeSpanExtensions::ToPrettyString(*untilNext) : "MAX";
}

// A video broken off changes nothing and leaves the popup open. A finished one takes the same path
// as a purchase, with the flag set first so that no coins are asked for.
void CollectionHudHearts::HandleRewardedVideoWatched(bool didCompleteVideo) {
    if (didCompleteVideo) {
        isRewardingFreeHeart = true;
        HandleNoHeartsConfirmHeartSale();
    }
}

void CollectionHudHearts::HandleNoHeartsConfirmHeartSale() {
    if (wasOfferedFreeHeart) {
        Analytics::Basic_Event("collection_freeHeartAd_used");
    }
    // Closed before the choice below, because the store or the success popup may open next.
    CloseNoHeartsPopup();
    // At a price of 100, a player with 60 coins is sent to the store with hearts and coins
    // unchanged. After a finished video the same 60 coins do not matter.
    if (BlimkInventory::GetCoinCount() < RefillPrice() && !isRewardingFreeHeart) {
        OpenCoinStorePopup();
        Halvex::IAM::Request("iam.shop.noCoinsPopup");
        return;
    }
    if (isRewardingFreeHeart) {
        Analytics::Lives_Event(LifeEffector::Video, -1);
        OpenPurchaseSuccessPopup(BoosterType::ExtraHearts, 1);
        m_heartService->AddHeart();
        // Cleared once the heart is given; left set, it would make the next confirmation free as
        // well.
        isRewardingFreeHeart = false;
    } else {
        Analytics::Lives_Event(LifeEffector::Purchased, -1);
        BlimkInventory::RemoveCoins(RefillPrice(), CoinEffector::BUYHEARTS);
        m_heartService->FillHearts();
    }
    // One save after both branches, so the coins taken and the hearts given are stored together.
    BlimksSaveService::Instance()->Save(false);
}

void CollectionHudHearts::HandleNoHeartsCancelEvent() {
    if (wasOfferedFreeHeart) {
        Analytics::Basic_Event("collection_freeHeartAd_declined");
    }
    CloseNoHeartsPopup();
}

void CollectionHudHearts::CloseNoHeartsPopup() {
    auto* popup = PopupService().GetPopup<NoHeartsPopup>("NoHeartsPopup");
    if (popup == nullptr) {
        return;
    }
    popup->FacebookButtonClickedEvent.RemoveAll(this);
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    // Cleared so that the closed popup no longer asks this component for the time.
    popup->prettyHeartTimerDelegate = nullptr;
    // Tests the member instead of calling `VideoAttachment()`, which might create an attachment
    // merely to detach it.
    if (m_rewardedVideoAttachment) {
        m_rewardedVideoAttachment->onVideoFinished.RemoveAll(this);
        m_rewardedVideoAttachment->Detach();
    }
    Close(popup);
}

// The refill popup

void CollectionHudHearts::OpenBuyHeartRefillPopup() {
    if (InputLocker::IsLocked(InputLocker::Inputs::OTHER)) {
        return;
    }
    auto* popup = PopupService().GetPopup<BuyHeartRefillPopup>("BuyHeartRefillPopup");
    if (popup == nullptr) {
        return;
    }
    // Has to come before the subscriptions below, as it removes the handlers of the same events.
    CloseBuyHeartRefillPopup(); // only its subscriptions, if it is not open
    popup->FacebookButtonClickedEvent.Add(this, [this, popup] { StartSocialLogin(popup); });
    popup->ConfirmEvent.Add(this, &CollectionHudHearts::AttemptBuyHearts);
    popup->RequestEvent.Add(this, &CollectionHudHearts::HandleHeartRefillRequestClicked);
    popup->SendEvent.Add(this, &CollectionHudHearts::HandleHeartRefillSendClicked);
    popup->AcceptEvent.Add(this, &CollectionHudHearts::HandleHeartRefillAcceptClicked);
    popup->CancelEvent.Add(this, &CollectionHudHearts::CloseBuyHeartRefillPopup);
    popup->UpdatePopupData(RefillPrice(), BlimksSaveService::Record().earnedFacebookIncent);
    PopupService().OpenAndCloseOthers(popup);
}

// Full hearts are checked before the coins, so a player who has regained the last heart while the
// popup was open pays nothing.
void CollectionHudHearts::AttemptBuyHearts() {
    const int maxHearts = m_heartService->MaxHearts();
    if (m_heartService->HeartsRemaining() >= maxHearts) {
        CloseBuyHeartRefillPopup();
        return;
    }
    if (BlimkInventory::GetCoinCount() < RefillPrice()) {
        OpenCoinStorePopup();
        return;
    }
    BlimkInventory::RemoveCoins(RefillPrice(), CoinEffector::BUYHEARTS);
    // With a maximum of 5 and 2 left this is min(5, 3) = 3; the cap would matter only if the
    // remaining count were negative. The price is the same however many hearts are missing. The
    // number is kept because the success popup needs it after the hearts have been added.
    const int quantity = std::min(maxHearts, maxHearts - m_heartService->HeartsRemaining());
    for (int heart = 0; heart < quantity; ++heart) {
        m_heartService->AddHeart();
    }
    BlimksSaveService::Instance()->Save(false);
    CloseBuyHeartRefillPopup();
    OpenPurchaseSuccessPopup(BoosterType::ExtraHearts, quantity);
}

void CollectionHudHearts::HandleHeartRefillSendClicked() {
    CloseBuyHeartRefillPopup();
    GetComponent<CollectionHudFriends>()->OpenSendLivesPopup();
}

// Unlike the send path, this does not close the refill popup itself; the mailbox goes to the front
// of the queue.
void CollectionHudHearts::HandleHeartRefillAcceptClicked() {
    GetComponent<CollectionHudFriends>()->OpenMailboxPopup();
}

// Used as the reset before an opening and as the closing, so a popup that is not showing only
// loses its handlers.
void CollectionHudHearts::CloseBuyHeartRefillPopup() {
    auto* popup = PopupService().GetPopup<BuyHeartRefillPopup>("BuyHeartRefillPopup");
    if (popup == nullptr) {
        return;
    }
    popup->FacebookButtonClickedEvent.RemoveAll(this);
    popup->ConfirmEvent.RemoveAll(this);
    popup->RequestEvent.RemoveAll(this);
    popup->SendEvent.RemoveAll(this);
    popup->AcceptEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    if (popup->IsOn()) {
        Close(popup);
    }
}

// Unlimited hearts and the purchase popups

void CollectionHudHearts::OpenUnlimitedHeartsEventPopup() {
    auto* popup = PopupService().GetPopup<UnlimitedHeartsEventPopup>("UnlimitedHeartsEventPopup");
    if (popup == nullptr) {
        return;
    }
    // There may be no current event, in which case the popup gets the default message key.
    const auto event = UnlimitedHeartsEventManager::GetCurrentEvent();
    popup->Init(m_heartService,
                event ? event->messageLocalizationId : std::string(UnlimitedHeartsEventManager::DefaultMessageKey));
    CloseOn(popup->ConfirmEvent, popup);
    PopupService().OpenAndGoToFrontOfQueue(popup);
}

void CollectionHudHearts::OpenPurchaseSuccessPopup(BoosterType boosterType, int quantityRewarded) {
    auto* popup = PopupService().GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup");
    if (popup == nullptr) {
        return;
    }
    CloseOn(popup->CloseEvent, popup);
    popup->SetQuantity(quantityRewarded);
    // The icon is optional: without a database the popup still opens, with just its quantity set
    // here.
    if (m_iconDatabase) {
        popup->SetProductIcon(m_iconDatabase->GetIcon(boosterType));
    }
    PopupService().OpenAndCloseOthers(popup);
}

// Both purchase paths come here when coins fall short, and each opening gets a flow of its own.
void CollectionHudHearts::OpenCoinStorePopup() {
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(m_iconDatabase.Get(), ViewLocation::Normal);
}

// Only the close event is needed, so the popup is fetched under the plain `ClosePopup` type.
void CollectionHudHearts::OpenPurchaseFailedPopup() {
    auto* popup = PopupService().GetPopup<ClosePopup>("PurchaseFailPopup");
    if (popup == nullptr) {
        return;
    }
    CloseOn(popup->CloseEvent, popup);
    PopupService().OpenAndGoToFrontOfQueue(popup);
}

} // namespace Vektal
