#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

class CollectNpcAnimController;
class Image;
class ParticleSystem;
class Text;

/// The character trapped in a bubble on a mission level: the bubble shakes and bursts at a tap, and the rescued
/// character comes out with the coins and booster that come with it. Opened, filled and granted as the reward popup
/// is; its figure stays in the scene for the opener to fly onto the placemat.
class BlimkRewardSequencePopup : public AnimatorPopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "BlimkInBubbleRewardSequencePopup";

    static void Describe(Fields<BlimkRewardSequencePopup>& fields);

    /// The character has come out.
    Event<> DoneEvent;
    /// The rescued character's figure; it outlives the popup.
    Ref<CollectNpcAnimController> npcAnimationController;

    void ClearRewards();
    /// Ignored for `None` and amounts below 1; a later call for a kind replaces its amount.
    void SetBoosterReward(BoosterType boosterType, int quantity);
    /// The one character, replacing an earlier one.
    void SetNpcReward(const std::string& npcId) { m_npcRewardId = npcId; }

    [[nodiscard]] const std::string& NpcRewardId() const { return m_npcRewardId; }
    [[nodiscard]] const BoosterAmounts& rewardTable() const { return m_rewardTable; }

    /// The open button: the bubble shakes and bursts.
    void OnTap();

    void Awake() override;
    /// BruskBlimk with coins and a booster.
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    Routine Burst();

    BoosterAmounts m_rewardTable;
    std::string m_npcRewardId;

    // Set in the prefab
    Ref<Button> m_openButton;
    /// Inside the bubble, which is its parent and shakes and bursts.
    Ref<Image> m_rewardIcon;
    Ref<Node> m_handPointer;
    Ref<Node> m_coinRow;
    Ref<Text> m_coinAmount;
    Ref<Node> m_boosterRow;
    Ref<Image> m_boosterIcon;
    Ref<Text> m_boosterAmount;
    Ref<ParticleSystem> m_burstParticles;
    Ref<Node> m_npcAttachPoint;
    Ref<Text> m_npcName;
    Ref<Animator> m_rewardsAnimator;
    float m_rewardsClipSeconds = 1.5f;
    AudioClip m_unlockSfx;
    AudioClip m_shakeSfx;
    RoutineHandle m_burst;
    bool m_isBursting = false;
};

} // namespace Vektal
