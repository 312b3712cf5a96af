#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Math.h"
#include "engine/Core/Routine.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"

namespace Vektal {

class CollectNpcAnimController;
class Image;
class ParticleSystem;
class Skeleton;
class Text;

/// The order in which goods come out of a chest: coins, then unlimited hearts, then the other boosters.
struct BoosterTypeSorter {
    [[nodiscard]] static int Rank(BoosterType type);
    bool operator()(BoosterType a, BoosterType b) const { return Rank(a) < Rank(b); }
};

/// The one dialog that presents a reward in the village: a chest opens (or none, and the sequence starts by itself)
/// and the queued goods come out one after another, then costumes, then characters. A tap starts the sequence and
/// hurries it on. It only presents; the opener grants.
///
/// ```cpp
/// IPopupService* popups = NewPopupService::Instance();
/// auto* popup = popups->GetPopup<RewardSequencePopup>(RewardSequencePopup::Key);
/// popup->rewardSequenceType = RewardSequenceType::MISSION;
/// popup->chestType = ChestType::Rainbow;
/// popup->ClearRewards();
/// popup->QueueReward(reward, true);
/// popup->DoneEvent.RemoveAll(this);
/// popup->DoneEvent.Add(this, [=] { popups->ClosePopup(popup); /* grant, save */ });
/// popups->OpenAndGoToFrontOfQueue(popup);
/// ```
///
/// The instance is reused: every opener clears the queues. The animated model of the last character outlives the
/// popup (`npcAnimationController`), so that the opener can fly it onto the placemat.
class RewardSequencePopup : public AnimatorPopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "RewardSequencePopup";

    struct ChestArt {
        static void Describe(Fields<ChestArt>& fields);

        ChestType chestType = ChestType::None;
        std::string chestSkinName;
    };

    struct BackgroundColor {
        static void Describe(Fields<BackgroundColor>& fields);

        RewardSequenceType rewardSequenceType = RewardSequenceType::OTHER;
        Color backgroundColor;
        Color bottomColor;
        Color particleSystem1StartColor;
        Color particleSystem1EndColor;
        Color particleSystem2StartColor;
        Color particleSystem2EndColor;
        Color particleSystem3StartColor;
        Color particleSystem3EndColor;
    };

    static void Describe(Fields<RewardSequencePopup>& fields);
    /// Gets the popup, sets it up for that occasion and chest, queues the reward (see `QueueReward`) and opens it in
    /// front of the queue. Null when there is no popup service or no such popup. The caller subscribes to `DoneEvent`,
    /// closes the popup and grants.
    static RewardSequencePopup* Open(const RewardData& reward, RewardSequenceType occasion, ChestType chest,
                                     bool showCharacters);

    /// The sequence is over. The popup has raised the chest's analytics and the character notifications already.
    Event<> DoneEvent;

    /// Set before opening: the title, the colours, and whether characters come as pictures or as figures.
    RewardSequenceType rewardSequenceType = RewardSequenceType::OTHER;
    /// Set before opening. `None`: no chest, and the sequence starts without a tap.
    ChestType chestType = ChestType::None;
    /// The figure of the last character shown; it stays in the scene when the popup closes, for the opener to take.
    Ref<CollectNpcAnimController> npcAnimationController;

    void ClearRewards();
    /// Sets the amount of that kind, replacing an earlier one. Ignored for `None` and amounts below 1.
    void SetBoosterReward(BoosterType boosterType, int quantity);
    /// Ignored when empty or queued already.
    void SetNpcReward(const std::string& npcId);
    /// Ignored when empty or queued already.
    void SetNpcCostumeReward(const std::string& costumeId);
    /// Queues every tuple of a rolled reward: goods with their rolled amounts (one below 1 is skipped with a warning),
    /// costumes, and the ids of `NPCUnlock` tuples when `showCharacters`.
    void QueueReward(const RewardData& reward, bool showCharacters);

    [[nodiscard]] const std::vector<std::string>& npcRewards() const { return m_npcRewards; }
    [[nodiscard]] const std::vector<std::string>& npcCostumes() const { return m_npcCostumes; }
    [[nodiscard]] const BoosterAmounts& rewardTable() const { return m_rewardTable; }
    [[nodiscard]] bool IsRewardSequencePlaying() const { return m_isRewardSequencePlaying; }

    /// The open button, and the popup's own tap when there is no chest.
    void OnTap();

    void Awake() override;
    void Update() override;
    /// A gold chest of a mission, with coins, berries and a booster.
    void FillWithSampleData() override;

    /// Dresses the chest for `chestType` before the opening waits for its pictures, so that no frame of the opening
    /// waits for the pages of its skin.
    void MakeParts() override;

protected:
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    Routine RewardSequence();
    Routine ShowNextRewardSequence(int count);
    Routine RewardDelayRoutine();
    Routine TapNextFrame();
    Routine SetupNPC(std::string npcId);
    void SetItem(Sprite icon, std::string amount, std::string name);
    void SetupNpcUI(const std::string& npcId);
    void ApplyColors();
    void ApplyChestArt();
    void DispatchDoneEvent();

    BoosterAmounts m_rewardTable;
    std::vector<std::string> m_npcRewards;
    std::vector<std::string> m_npcCostumes;
    bool m_isRewardSequencePlaying = false;
    /// The chest has opened in this sequence; later groups of items only come out.
    bool m_chestIsOpen = false;
    float m_intervalBetweenNewItemDuration = 0.5f;
    float m_chestOpacity = 1;
    std::vector<ChestArt> m_chestArtList;
    std::vector<BackgroundColor> m_backgroundColors;
    OrderedMap<ChestType, std::string> m_chestSkins;
    OrderedMap<RewardSequenceType, BackgroundColor> m_colors;

    // Set in the prefab
    Ref<Button> m_openButton;
    Ref<Animator> m_chestAnimator;
    Ref<Animator> m_chestOpenAnimator;
    Ref<Image> m_itemIcon;
    Ref<Text> m_itemName;
    Ref<Text> m_itemAmount;
    Ref<Node> m_npcAttachPoint;
    Ref<Text> m_title;
    Ref<Image> m_background;
    Ref<Image> m_bottom;
    Ref<ParticleSystem> m_backgroundParticles1;
    Ref<ParticleSystem> m_backgroundParticles2;
    Ref<Node> m_burstBottomParent;
    Ref<Node> m_burstMinParent;
    Ref<Skeleton> m_chestSkeleton;
    float m_openingClipSeconds = 1;
    float m_newItemClipSeconds = 0.5f;
    AudioClip m_chestOpeningSfx;
    AudioClip m_individualRewardSfx;
    RoutineHandle m_sequence;
};

} // namespace Vektal
