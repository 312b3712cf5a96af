#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Util/DateTime.h"
#include "model/Rewards/RewardTypes.h"

namespace Vektal {

class Animator;
class Button;
class Image;
class Quest;
class RewardChestTooltipButton;
struct QuestData;
class Text;
class UIImageFillMeter;

/// How much of the bar `amount` fills: 0 below 1, and never more than full.
[[nodiscard]] float ProgressFraction(int amount, int goal);

/// The description of a quest as the player reads it: a decoration quest names its decoration and count, any other
/// has the first number of two digits or more in its text (one thousand may be written "1 000") replaced by its goal.
std::string DescribeQuest(const QuestData& quest);

/// A card of the quest pane for one active quest: its title, what to do, how far it has come and its chest, with a
/// swap button and, once it is complete, a collect button.
class ActiveQuestItem : public Component {
public:
    static constexpr std::string_view LastSeenProgressKey = "lastSeenProgress_";

    static void Describe(Fields<ActiveQuestItem>& fields);

    void Awake() override;

    /// Also remembers the progress shown, so that the next showing plays only what has happened since.
    void Init(Quest* quest);
    void SetCanReset(bool canReset);
    /// A new card springs in with its sound.
    void SetNewQuest(bool isNew);
    void Close();
    void ResetAnimation();
    void Complete();
    void InstantComplete();
    void SetRewardIcon(ChestType chestType);

    [[nodiscard]] Quest* GetQuest() const { return m_quest; }
    [[nodiscard]] bool CanCollect() const;

    Event<ActiveQuestItem*> ResetEvent;
    Event<ActiveQuestItem*> CollectEvent;

private:
    Routine CompleteAfterDelay();
    void EnableCollect();

    Ref<Animator> m_animator;
    Ref<Text> m_titleText;
    Ref<Text> m_descriptionText;
    Ref<Text> m_progressText;
    Ref<UIImageFillMeter> m_fillMeter;
    Ref<Image> m_rewardImage;
    Ref<Image> m_openedRewardImage;
    Ref<Button> m_resetButton;
    Ref<Button> m_collectButton;
    Ref<RewardChestTooltipButton> m_chestTooltipButton;
    AudioClip m_newQuestSfx;

    Quest* m_quest = nullptr;
    RoutineHandle m_completing;
};

/// The card that counts down to the next quest.
class CooldownQuestItem : public Component {
public:
    static void Describe(Fields<CooldownQuestItem>& fields);

    void Init(DateTimeOffset nextQuestTime);
    void Update() override;

    /// Hours, minutes and seconds; days add to the hours.
    [[nodiscard]] static std::string FormatCountdown(TimeSpan left);

private:
    Ref<Text> m_countdownText;
    DateTimeOffset m_nextQuestTime;
};

/// A card that stands for a quest not yet unlocked; a tap names the level that unlocks quests.
class LockedQuestItem : public Component {
public:
    static void Describe(Fields<LockedQuestItem>& fields);

    void Awake() override;

private:
    void HandleClick();

    Ref<Button> m_button;
    Ref<Text> m_text;
};

} // namespace Vektal
