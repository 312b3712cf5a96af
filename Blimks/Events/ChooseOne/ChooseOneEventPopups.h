#pragma once

#include "Blimks/Events/ChooseOne/ChooseOneEventData.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Animator;
class Button;
class ChooseOneEventController;
class Image;
class Text;

/// The rule popup of the choose-one event: what the game is, and a free start or a paid one with the time until the
/// next free one.
class ChooseOneEventRulePopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "ChooseOneEventRulePopup";

    static void Describe(Fields<ChooseOneEventRulePopup>& fields);

    /// The player asks for coins or berries that a start costs.
    static inline Event<> OnOpenShopClicked;
    /// The player starts a run (paid already when it was not free).
    static inline Event<> OnPlayEventClicked;

    /// Free or paid, by the record's window of starts.
    void Init();
    void StartButton();
    void StartPayButton();
    void ClosePopupButton();
    void FillWithSampleData() override { Init(); }

    [[nodiscard]] bool IsFree() const { return !m_actualTryCostData; }

protected:
    void OnIntroEnd() override;

private:
    Routine Countdown();
    void ShowFree();

    Ref<Node> freeButton;
    Ref<Node> payButton;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Text> timerText;
    Sprite spriteCoin;
    Sprite spriteBerry;
    std::optional<ChooseOneEventRetryData> m_actualTryCostData;
};

/// One box of the event popup. It shows a reward, a decoy or the bomb once the player has chosen.
class ChooseOneEventUIBox : public Component {
public:
    static constexpr std::string_view BOX_IN = "in";
    static constexpr std::string_view BOX_OUT = "out";
    static constexpr std::string_view BOX_OPEN = "open";
    static constexpr std::string_view BOX_SHOW = "show";
    static constexpr std::string_view BOX_BOMB = "bomb";
    static constexpr std::string_view BOX_RESTORE = "restore";
    static constexpr std::string_view BOX_OPEN_INT = "Open";
    static constexpr std::string_view BOX_BOMB_INT = "Bomb";
    static constexpr std::string_view BOX_RESTORE_INT = "Restore";
    static constexpr std::string_view BOX_IDLE = "Idle";
    static constexpr std::string_view BOX_IN_WAIT = "InWait";
    static constexpr std::string_view BOX_MAX_IDLES = "MaxIdles";

    static void Describe(Fields<ChooseOneEventUIBox>& fields);

    void Awake() override;
    /// The reward's icon and amount, out of sight until the box opens.
    void SetReward(const RewardElementData& reward);
    void SetBomb();
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsInteractable() const;
    /// Comes in after the boxes before it, with a random idle.
    void Enter();
    /// Goes out, changes to the second character's look or the plain one, and comes in again.
    void Reset(bool orvane);
    /// Back to the start, hidden.
    void Clean();
    void Open();
    void Show();
    void ShowBomb();
    void Restore(bool lastOpened);

    int index = 0;

private:
    Routine ResetRoutine(bool orvane);

    Ref<Image> elementImage;
    Ref<Text> amountText;
    Sprite blimkIcon;
    Sprite decorationIcon;
    Sprite bombSprite;
    Ref<Image> boxUpImage;
    Ref<Image> boxDownImage;
    Sprite normalBoxSpriteUp;
    Sprite normalBoxSpriteDown;
    Sprite orvaneBoxSpriteUp;
    Sprite orvaneBoxSpriteDown;
    Ref<Button> boxButton;
    Ref<Animator> _animator;
};

/// One collected reward of a run.
class ChooseOneRewardUIElement : public Component {
public:
    static void Describe(Fields<ChooseOneRewardUIElement>& fields);

    void Init(const RewardElementData& reward);
    /// Adds to the amount.
    void SetAmount(int amount);
    [[nodiscard]] BoosterType GetRewardType() const { return _rewardElementData.type; }
    [[nodiscard]] int GetAmount() const { return _rewardElementData.amount; }
    [[nodiscard]] const std::string& GetNpcId() const { return _rewardElementData.npcId; }

private:
    void Refresh();

    Ref<Image> elementImage;
    Ref<Text> amountText;
    Sprite blimkIcon;
    Sprite decorationIcon;
    RewardElementData _rewardElementData;
};

/// How many boxes of the stage are left.
class ChooseOneEventRollCounterUI : public Component {
public:
    static void Describe(Fields<ChooseOneEventRollCounterUI>& fields);

    void Begin(int stageRolls);
    void Advance(bool orvane, int stageRolls);
    void ResetCounter();
    void SetShown(bool shown);

    [[nodiscard]] int RollsLeft() const { return _accumulatedRoll - currentRoll; }

private:
    void Idle();

    float changeTime = 1;
    Ref<Text> roundText;
    Ref<Text> nextRoundText;
    Ref<Node> elementObject;
    Ref<Animator> animator;
    int _accumulatedRoll = 0;
    int currentRoll = 1;
    bool lastOrvane = false;
};

/// The box game: boxes, the two characters with their lines, the boxes left, the rewards collected and the buttons to
/// stop, claim, retry or end. A run is driven through the event's run controller.
class ChooseOneEventPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "ChooseOneEventPopup";
    static constexpr std::string_view WIMBO_IN_TRIGGER = "WimboIn";
    static constexpr std::string_view WIMBO_OUT_TRIGGER = "WimboOut";
    static constexpr std::string_view ORVANE_IN_TRIGGER = "OrvaneIn";
    static constexpr std::string_view ORVANE_OUT_TRIGGER = "OrvaneOut";
    static constexpr std::string_view TEXT_WIMBO_IN_TRIGGER = "TextWimboIn";
    static constexpr std::string_view TEXT_ORVANE_IN_TRIGGER = "TextOrvaneIn";
    static constexpr std::string_view TEXT_OUT_TRIGGER = "TextOut";
    static constexpr std::string_view VIDEO_IN = "VideoIn";
    static constexpr std::string_view VIDEO_OUT = "VideoOut";
    static constexpr std::string_view WIMBOREWARD_IN = "WimboRewardsIn";
    static constexpr std::string_view WIMBOREWARD_OUT = "WimboRewardsOut";
    static constexpr std::string_view WIMBOEXIT = "End";

    static void Describe(Fields<ChooseOneEventPopup>& fields);

    /// The player needs coins or berries for a retry; the run waits until the popup shows again.
    static inline Event<> OnOpenShopClicked;

    void OpenBox(int boxIndex);
    void ClaimRewardsButton();
    void GiveUpButton();
    void ContinuePlayingButton();
    void RetryButton();
    void WatchVideoRetry();
    void EndEventButton();
    void FillWithSampleData() override;

    /// The rewards collected in this run, merged by kind and id.
    [[nodiscard]] std::vector<RewardElementData> CollectedRewards() const;
    /// Adds a reward to the list: to the entry of the same kind and id, or as a new entry.
    static void Collect(std::vector<RewardElementData>& collected, const RewardElementData& reward);
    [[nodiscard]] int OpenedBoxes() const { return openBoxes; }
    /// The boxes wait for the player.
    [[nodiscard]] bool IsWaitingForABox() const;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    /// The back key presses the first of `m_backButtons` that shows and takes input: after a bomb giving up, while
    /// asked whether to stop playing on, else stop, which asks. Closing the popup would lose the run.
    void OnBackButton() override;

private:
    Routine AfterSafeBox(RewardElementData reward);
    Routine ShowVideoButtonLater();
    Routine HideVideoButtonLater();
    void StartRun();
    void RevealBoxes(int chosen);
    void ResetBoxes();
    void CleanBoxes();
    void ResetButtons();
    void ShowBombButtons();
    void ShowPrice(const std::optional<ChooseOneEventRetryData>& price);
    void Retry();
    void CharactersNextRoll(bool wasOrvane);
    void CharactersContinue();
    void SetCharacterLine();
    void TextOut();
    void AddReward(const RewardElementData& reward);
    void ClearRewards();
    static void SetAnimatorTrigger(const std::vector<Ref<Animator>>& animators, std::string_view trigger);
    [[nodiscard]] std::string LineOf(const std::vector<std::string>& keys) const;
    [[nodiscard]] const ChooseOneEventData* Event() const;

    Ref<Node> rewardsPanel;
    Ref<Node> giveUpButtonContent;
    Ref<Node> panelButtonContent;
    Ref<Node> claimButton;
    Ref<Node> continueButtonContent;
    std::vector<Ref<Button>> m_backButtons;
    Ref<Node> watchVideoButton;
    Ref<Node> retryButton;
    Ref<Text> continueButtonPrice;
    Ref<Image> continueButtonPriceIcon;
    Prefab rewardTemplate;
    std::vector<Ref<ChooseOneEventUIBox>> boxes;
    Sprite spriteCoin;
    Sprite spriteBerry;
    Ref<ChooseOneEventRollCounterUI> counterRolls;
    Ref<Text> orvaneText;
    Ref<Text> characterText;
    AudioClip m_musicClip;
    AudioClip m_menuMusicClip;
    std::vector<Ref<Text>> bombTexts;
    Ref<Text> claimingText;
    /// The characters and their lines each have an animator, and hear the triggers that they know.
    std::vector<Ref<Animator>> charactersAnimators;
    std::vector<Ref<Animator>> buttonsAnimators;
    float rewardTime = 1;
    float characterChangeTime = 1;
    float resetBoxTime = 1;

    ChooseOneEventController* _eventController = nullptr;
    std::vector<Ref<ChooseOneRewardUIElement>> rewardsList;
    bool shopOpened = false;
    int lastIndexOpened = 0;
    int openBoxes = 0;
    bool watchingVideo = false;
    bool orvaneEnable = false;
    bool wimboEnable = true;
    bool textIn = false;
    bool m_busy = false;
    /// The boxes of this roll are open; the next roll or a retry closes them.
    bool m_revealed = false;
};

/// Where the village opens the event's popups, under the theme's names.
namespace ChooseOneEventScreens {

/// "THEME" unless the constant says otherwise; "SPRING" for "_Default".
[[nodiscard]] std::string ThemeSuffix();
/// The rule popup, closing the others; false when there is no such popup.
bool OpenRulePopup();
/// Records the start and opens the event popup, closing the others.
bool OpenEventPopup();

} // namespace ChooseOneEventScreens

} // namespace Vektal
