#pragma once

#include "Blimks/Minimap/MinimapEventData.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Sprite.h"
#include "model/Rewards/RewardData.h"

#include <memory>

namespace Vektal {

class Animator;
class VillageHearts;
class HeartService;
class BlimksSaveService;
class BlimkberryHarvestSequencePopup;
class Button;
class Image;
class MinimapViewModel;
class RewardSequencePopup;
class Text;
class VorraskMinimapNpcSpineAnimationController;

/// The berries of a checkpoint: from `least` up to, but not including, `bound`; `least` when the bound is not above it.
struct CheckpointBerries {
    /// A bound that the checkpoint leaves negative, as one without amounts does, is the bush's; so are both without a
    /// checkpoint.
    [[nodiscard]] static CheckpointBerries Of(const MinimapRewardCheckpointData* checkpoint);
    [[nodiscard]] int Draw() const;
    /// The bound, as the prize panel states the range.
    [[nodiscard]] int Most() const { return std::max(least, bound); }

    int least = 0;
    int bound = 0;
};

/// The event's state as the map screen sees it: fields of the live collection record.
class BlimksMinimapModel {
public:
    explicit BlimksMinimapModel(BlimksSaveService* saveService) : m_saveService(saveService) {}

    [[nodiscard]] int HeartsRemaining() const;
    [[nodiscard]] int LevelNumberCompleted() const;
    [[nodiscard]] std::string LastLevelOutcome() const;
    [[nodiscard]] bool HasVisitedMinimapScene() const;
    void SetHasVisitedMinimapScene(bool visited);
    void SetTimePlayerStartedEvent(DateTimeOffset time);
    void Save(bool shouldSync) const;
    /// Nothing happens for a level that neither the downloads nor the built-in levels hold.
    void PlayLevel(const std::string& levelFilename, int levelNumber, const std::string& blimkId) const;
    static void LeaveMinimapScene();

private:
    BlimksSaveService* m_saveService;
};

/// A level node of the map. Its tap asks the view model for its level.
class MinimapPrefabButton : public Component {
public:
    static void Describe(Fields<MinimapPrefabButton>& fields);

    void Awake() override;
    void Init(const MinimapEventData* currentEvent, MinimapViewModel* model, int levelNumber);
    void OpenLevel();
    /// A checkpoint's node shows what it gives: its chest, or berries for a berry checkpoint.
    void ShowReward(const MinimapRewardCheckpointData& checkpoint);

    [[nodiscard]] Node* PrizePanelPivot() const { return rewardPrizePanelPivot; }
    [[nodiscard]] int LevelNumber() const { return m_levelNumber; }

private:
    Ref<Node> rewardPrizePanelPivot;
    /// The chest beside a checkpoint's node; it shows `berriesSprite` for a berry checkpoint.
    Ref<Image> rewardPicture;
    Sprite berriesSprite;
    std::vector<Ref<Text>> levelNumberTexts;
    Ref<Button> m_button;
    Ref<MinimapViewModel> m_model;
    int m_levelNumber = 0;
};

/// A map template for one theme: the anchors of its nodes, its avatar, background and villain.
class MinimapPrefab : public Component {
public:
    static constexpr const char* ANIMATOR_INT_NODESTATE = "NodeState";

    static void Describe(Fields<MinimapPrefab>& fields);

    /// Rebuilds the nodes and sets the reward and avatar pictures.
    void Init(const MinimapEventData* currentEvent, MinimapViewModel* model);
    /// 2 for the next level to play, and for the one before it unless everything is being set and there is no outcome;
    /// when `checkAll`, 5 for the levels passed and 1 for those ahead.
    void TriggerInitialButtonAnimations(std::string_view lastLevelOutcome, int levelNumberCompleted, bool checkAll);
    void SetIntBgAnimator(std::string_view name, int value);
    void SetTriggerBgAnimator(std::string_view trigger);
    void SetIntAvatarAnimator(std::string_view name, int value);
    void SetTriggerAvatarAnimator(std::string_view trigger);
    void SetTriggerLoseToVorrask();
    [[nodiscard]] bool showButtonPrizePanel(int buttonIndex) const;
    [[nodiscard]] static std::vector<int>
    getRewardCheckpointsIndexes(const std::optional<std::vector<MinimapRewardCheckpointData>>& checkpoints);

    [[nodiscard]] float IntroAnimationDelay() const { return introAnimationDelay; }
    [[nodiscard]] float ButtonAnimationsDelay() const { return buttonAnimationsDelay; }
    /// The node of level `levelNumber`, or null.
    [[nodiscard]] Node* NodeOf(int levelNumber) const;
    [[nodiscard]] int NodeState(int levelNumber) const;
    /// The picture of the final reward.
    [[nodiscard]] const Image* PrizePicture() const { return decorationImage.Get(); }

private:
    struct AvatarImage {
        static void Describe(Fields<AvatarImage>& fields);
        std::string blimkId;
        Sprite sprite;
    };

    void RemoveOldNodes();
    void MakeNodes();
    void KeepTouchesApart(const std::vector<Node*>& touches);
    /// What the checkpoint of that level may give.
    void FillPrizePanel(Node& panel, int levelNumber) const;
    Routine ShowFinalReward();
    void ShowRewardMarker(const Ref<Node>& shown);
    void SetAvatarImage();

    std::vector<Ref<Node>> m_buttonPivots;
    /// Where a checkpoint's prize panel stands from its node, by level, clear of the path, the other nodes and the
    /// avatar; a level without an entry keeps the node's own place.
    std::vector<Vec2> prizePanelPositions;
    Prefab normalButtonPrefab;
    Prefab rewardButtonPrefab;
    Prefab rewardPrizePanelPrefab;
    Ref<Image> decorationImage;
    /// Which kind the final reward is: a character, a decoration or a costume.
    Ref<Node> blimkReward;
    Ref<Node> decorationReward;
    Ref<Node> costumeReward;
    Ref<Animator> m_avatarAnimator;
    Ref<Animator> m_bgAnimator;
    Ref<VorraskMinimapNpcSpineAnimationController> m_bossAnimator;
    float introAnimationDelay = 2;
    float buttonAnimationsDelay = 1;
    Ref<Image> avatarImage;
    Sprite defaultAvatarImage;
    std::vector<AvatarImage> avatarImages;

    std::vector<Ref<Animator>> m_buttonAnimators;
    const MinimapEventData* m_eventData = nullptr;
    Ref<MinimapViewModel> m_model;
    bool prizePanelShowed = false;
};

/// Runs the event's map screen: picks the template for the event's theme, plays the intro on the first visit, turns
/// the outcome of the last level into the avatar's walk or fall, pays checkpoints, gates the levels and counts down.
class MinimapViewModel : public Component {
public:
    static constexpr const char* transitionNumberAvatar = "TranNum";
    static constexpr const char* nextTriggerAvatar = "Next";
    static constexpr const char* fallbackTriggerAvatar = "Fallback";

    static void Describe(Fields<MinimapViewModel>& fields);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandlePlayButtonClicked();
    void OpenLevel(int levelNumber);
    /// Back to the village.
    void LeaveMinimapScene();
    [[nodiscard]] bool IsUserAllowedToPlayLevel(int levelToAttempt) const;
    [[nodiscard]] bool IsCompletedLevel(int levelToAttempt) const;

    [[nodiscard]] MinimapPrefab* SelectedTemplate() const { return selectedEvent; }
    [[nodiscard]] bool ButtonAnimationsDone() const { return m_buttonAnimationsDone; }

private:
    struct TypePrefab {
        static void Describe(Fields<TypePrefab>& fields);
        MinimapEventType type = MinimapEventType::None;
        Ref<MinimapPrefab> prefab;
    };

    Routine Arrive();
    Routine AvatarStep();
    void TriggerButtonAnimations(bool levelWinOutcome);
    /// Makes the prize of the checkpoint at `levelNumber` the player's, in the save that clears the level's win.
    void OweCheckpoint(int levelNumber);
    void PayCheckpoint(const MinimapRewardCheckpointData& checkpoint);
    Routine OpenPrizePopupLater();
    void OpenEndedPopup();

    std::vector<TypePrefab> minimapPrefabs;
    Ref<MinimapPrefab> defaultEventPrefab;
    Ref<MinimapPrefab> selectedEvent;
    Ref<Text> m_eventTimerText;
    Ref<Button> m_playButton;
    /// The village HUD's hearts, which the map screen carries for its no-hearts popup.
    Ref<VillageHearts> m_hudHearts;
    /// The hearts that a level takes, the village's as the map hub's; the record's own count is not kept up.
    Ref<HeartService> m_hearts;
    Color m_timerTextTopColor;
    Color m_timerTextOutColor;
    Color m_timerTextTopAlertColor;
    Color m_timerTextOutAlertColor;
    float m_prizePopupDelay = 1.5f;
    /// Played when no downloaded music answers: the village's own, which goes on from the village.
    AudioClip m_defaultMusic;

    std::unique_ptr<BlimksMinimapModel> m_model;
    const MinimapEventData* m_currentEvent = nullptr;
    bool m_eventEnded = false;
    bool m_buttonAnimationsDone = false;
    bool m_countdownRunning = false;
    std::string m_checkpointRewardId;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<BlimkberryHarvestSequencePopup> m_sequencePopup;
};

} // namespace Vektal
