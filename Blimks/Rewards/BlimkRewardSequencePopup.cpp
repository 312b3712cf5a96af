/*
 * Runs the popup in which a trapped character is freed from a bubble. The opener fills in the
 * character and boosters before opening, because OnIntroStart builds the rows from them. A tap
 * then starts the Burst routine, which shakes and hides the bubble, loads the figure, plays the
 * rewards animation and raises DoneEvent. When the popup closes, OnOutroStart releases the figure
 * into the scene. m_isBursting admits one tap for each showing: OnTap sets it and the next intro
 * clears it.
 */
#include "Blimks/Rewards/BlimkRewardSequencePopup.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Rewards/RewardFigures.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "model/Quests/QuestEventBus.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

void BlimkRewardSequencePopup::Describe(Fields<BlimkRewardSequencePopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("m_openButton", &BlimkRewardSequencePopup::m_openButton);
    fields.Add("m_rewardIcon", &BlimkRewardSequencePopup::m_rewardIcon);
    fields.Add("m_handPointer", &BlimkRewardSequencePopup::m_handPointer);
    fields.Add("m_coinRow", &BlimkRewardSequencePopup::m_coinRow);
    fields.Add("m_coinAmount", &BlimkRewardSequencePopup::m_coinAmount);
    fields.Add("m_boosterRow", &BlimkRewardSequencePopup::m_boosterRow);
    fields.Add("m_boosterIcon", &BlimkRewardSequencePopup::m_boosterIcon);
    fields.Add("m_boosterAmount", &BlimkRewardSequencePopup::m_boosterAmount);
    fields.Add("m_burstParticles", &BlimkRewardSequencePopup::m_burstParticles);
    fields.Add("m_npcAttachPoint", &BlimkRewardSequencePopup::m_npcAttachPoint);
    fields.Add("m_npcName", &BlimkRewardSequencePopup::m_npcName);
    fields.Add("m_rewardsAnimator", &BlimkRewardSequencePopup::m_rewardsAnimator);
    fields.Add("m_rewardsClipSeconds", &BlimkRewardSequencePopup::m_rewardsClipSeconds);
    fields.Add("m_unlockSfx", &BlimkRewardSequencePopup::m_unlockSfx);
    fields.Add("m_shakeSfx", &BlimkRewardSequencePopup::m_shakeSfx);
}

void BlimkRewardSequencePopup::Awake() {
    AnimatorPopup::Awake();
    if (m_openButton) {
        m_openButton->ClickEvent.Add(this, &BlimkRewardSequencePopup::OnTap);
    }
}

void BlimkRewardSequencePopup::FillWithSampleData() {
    ClearRewards();
    SetNpcReward(MissionService::bruskBlimkNpcId);
    SetBoosterReward(BoosterType::CoinsSingle, 100);
    SetBoosterReward(BoosterType::SuperFill, 1);
    // The sample fills in the name at once, while a real showing sets it in Burst, after the tap.
    if (m_npcName) {
        m_npcName->SetText(RewardFigures::LocalizedName(m_npcRewardId));
    }
}

void BlimkRewardSequencePopup::ClearRewards() {
    m_rewardTable.clear();
    m_npcRewardId.clear();
}

void BlimkRewardSequencePopup::SetBoosterReward(BoosterType boosterType, int quantity) {
    if (boosterType != BoosterType::None && quantity > 0) {
        m_rewardTable[boosterType] = quantity;
    }
}

void BlimkRewardSequencePopup::OnIntroStart() {
    AnimatorPopup::OnIntroStart();
    m_isBursting = false;
    if (m_openButton) {
        m_openButton->SetInteractable(true);
    }
    if (m_handPointer) {
        m_handPointer->SetActive(true);
    }
    if (m_rewardIcon) {
        // The captive that is being freed, which is the next mission's unless an earlier one was never collected.
        const MissionService* missions = MissionService::Instance();
        const IconDatabase* icons = IconDatabase::Instance();
        if (missions != nullptr && icons != nullptr) {
            m_rewardIcon->SetSprite(icons->GetIcon(missions->GetTrappedIconId(m_npcRewardId)));
        }
        Node* bubble = m_rewardIcon->GetNode()->Parent();
        bubble->SetActive(true);
        // Burst leaves the bubble hidden, enlarged and possibly turned, so a popup that is shown
        // again has to restore all of this before the bubble grows from 0 to full size.
        bubble->SetLocalPosition(Vec2(0));
        bubble->SetLocalRotation(0);
        bubble->SetLocalScale(0);
        Tweens::Scale(bubble, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    }
    if (m_rewardsAnimator) {
        // This takes the rewards animator back from the Play trigger of an earlier showing.
        m_rewardsAnimator->SetTrigger("Reset");
    }
    // Coins have a row of their own and a null pointer means none. With 100 coins and one
    // SuperFill, the coin row shows x100 and the booster row x1.
    const int* coins = m_rewardTable.Find(BoosterType::CoinsSingle);
    if (m_coinRow) {
        m_coinRow->SetActive(coins != nullptr);
    }
    if (coins != nullptr && m_coinAmount) {
        m_coinAmount->SetText("x" + Localization::ConvertInt(*coins));
    }
    // One row holds one booster: the last of the table's.
    std::optional<std::pair<BoosterType, int>> booster;
    // The character's own entry type is skipped too, since the figure stands for it.
    for (const auto& [type, amount] : m_rewardTable) {
        if (type != BoosterType::CoinsSingle && type != BoosterType::NPCUnlock) {
            booster = {type, amount};
        }
    }
    if (m_boosterRow) {
        m_boosterRow->SetActive(booster.has_value());
    }
    if (booster) {
        if (m_boosterIcon) {
            const IconDatabase* icons = IconDatabase::Instance();
            m_boosterIcon->SetSprite(icons != nullptr ? icons->GetIcon(booster->first) : Sprite());
        }
        if (m_boosterAmount) {
            m_boosterAmount->SetText("x" + Localization::ConvertInt(booster->second));
        }
    }
}

void BlimkRewardSequencePopup::OnOutroStart() {
    AnimatorPopup::OnOutroStart();
    // The figure outlives the popup, for the opener to fly it onto the placemat.
    if (npcAnimationController && npcAnimationController->GetNode()->Parent() != nullptr) {
        RewardFigures::ReleaseIntoWorld(*npcAnimationController);
    }
    // Each closing of this popup publishes one openChest event for the quests.
    QuestEventBus::Publish(QuestType::openChest, 1);
}

void BlimkRewardSequencePopup::OnTap() {
    // exchange returns the old value: the first tap gets false and goes on, a second gets true and
    // stops. OnTap is public, so disabling the button would not be enough.
    if (std::exchange(m_isBursting, true)) {
        return;
    }
    if (m_openButton) {
        m_openButton->SetInteractable(false);
    }
    if (m_handPointer) {
        m_handPointer->SetActive(false);
    }
    m_burst = StartRoutine(Burst());
}

Routine BlimkRewardSequencePopup::Burst() {
    SoundRequests::Play(m_shakeSfx);
    if (m_rewardIcon) {
        Node* bubble = m_rewardIcon->GetNode()->Parent();
        // The scaling is not awaited and runs alongside the shake; the bubble is hidden when the
        // shake ends.
        Tweens::Scale(bubble, 1.125f, 1).SetUnscaled();
        co_await Tweens::ShakeRotation(bubble, 1, 20, 10, 10).SetUnscaled();
        bubble->SetActive(false);
    }
    if (m_burstParticles) {
        m_burstParticles->Restart();
    }
    if (m_npcName) {
        m_npcName->SetText(RewardFigures::LocalizedName(m_npcRewardId));
    }
    if (npcAnimationController) {
        // The reference is kept after the outro has released a figure, so one from an earlier
        // showing that still exists is destroyed here. An opener that flies the figure has to be
        // done with it before the next burst.
        Destroy(npcAnimationController->GetNode());
        npcAnimationController = nullptr;
    }
    const auto request = RewardFigures::Request(*this, m_npcRewardId, m_npcAttachPoint.Get());
    // The sound and the rewards animation wait for the figure to load, so they don't play over an
    // empty place.
    co_await request->Loaded();
    npcAnimationController = RewardFigures::Adopt(*request, *GetNode());
    SoundRequests::Play(m_unlockSfx);
    if (m_rewardsAnimator) {
        m_rewardsAnimator->SetTrigger("Play");
    }
    // The wait is a set time and does not follow the animator, so the field has to be changed
    // together with the clip. DoneEvent does not close the popup; that is left to its listeners.
    co_await Seconds(m_rewardsClipSeconds);
    DoneEvent.Invoke();
}

} // namespace Vektal
