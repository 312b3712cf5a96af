/*
 * Presents the reward for a watched video in the shared reward sequence popup and books it with
 * the reward service. Open and Close use the owner as the key for the done callback, while Grant
 * is a separate call that doesn't touch the popup.
 */
#include "Blimks/Rewards/AdRewards.h"

#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"

namespace Vektal {

AdRewards& AdRewards::Shared() {
    static AdRewards rewards;
    return rewards;
}

Component* AdRewards::Open(Object& owner, const RewardData& reward, std::function<void()> done) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<RewardSequencePopup>(RewardSequencePopup::Key) : nullptr;
    // A null result tells the caller that nothing opened and that done will not be called.
    if (popup == nullptr) {
        return nullptr;
    }
    popup->chestType = ChestType::None;
    popup->rewardSequenceType = RewardSequenceType::VIDEO_AD;
    // The popup is shared, so rewards left from an earlier use are cleared before this one is
    // queued.
    popup->ClearRewards();
    popup->QueueReward(reward, false);
    popup->DoneEvent.RemoveAll(&owner);
    popup->DoneEvent.Add(&owner, std::move(done));
    popups->OpenAndGoToFrontOfQueue(popup);
    return popup;
}

void AdRewards::Close(Object& owner, Component& sequence) {
    auto* popup = dynamic_cast<RewardSequencePopup*>(&sequence);
    if (popup == nullptr) {
        return;
    }
    // Only this owner's callback is removed, and before closing, so done is not called by the
    // close.
    popup->DoneEvent.RemoveAll(&owner);
    NewPopupService::Instance()->ClosePopup(popup);
}

bool AdRewards::Grant(const RewardData& reward) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (rewards == nullptr) {
        return false;
    }
    rewards->UpdateRewardDataInInventory(reward, RewardSequenceType::VIDEO_AD);
    return true;
}

} // namespace Vektal
