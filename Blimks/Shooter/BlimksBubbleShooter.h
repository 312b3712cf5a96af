#pragma once

#include "Blimks/Shooter/LevelCount.h"
#include "BubbleShooterFramework/Shooter/StateMachineBubbleShooter.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class BlimkBoard;
class ClipPlayer;
class BoosterPresentation;
class SuperManager;
struct BoosterShow;

/// What has been popped or dropped since the quests were last told.
struct PoppedTally {
    int items = 0;
    /// Those of a single colour, in all and by colour.
    int bubbles = 0;
    OrderedMap<BubbleColorMask, int> byColor;
};

/// The game's shooter: its win rule, collection levels, the counts that feed quests and statistics, the super meter's
/// wiring, and the boosters. Each attempt at a level has its own.
class BlimksBubbleShooter : public StateMachineBubbleShooter {
public:
    static void Describe(Fields<BlimksBubbleShooter>& fields);
    /// The long aim line and its landing preview. Each level's start decides it afresh.
    [[nodiscard]] static bool AimLineActive();

    void Load(const LevelDataPtr& levelData, int levelIndex, bool testing) override;
    /// After `Load`: starts the counts of the live events that this level counts towards (none on a minimap level).
    void SetupDataForModes();
    /// What this level has counted so far for each live event that it counts towards.
    [[nodiscard]] const std::vector<std::unique_ptr<LevelCount>>& LevelCounts() const { return m_levelCounts; }
    [[nodiscard]] bool IsGameWon() override;
    [[nodiscard]] virtual bool IsBossShooter() const { return false; }
    void ResetShotFeedback() override;
    /// Ends at once any shot's word of praise ("Nice!" and the like) that is still on the screen.
    void EndPraise() const;
    void CheckBubbleActionsAfterPoppingAll();
    /// Hands the tally to the quests and starts a new one, so that each pop is published once.
    void TriggerNewBubblesPoppedQuest();

    [[nodiscard]] int LevelIndex() const { return m_levelIndex; }
    [[nodiscard]] const LevelDataPtr& GetLevelData() const { return m_levelData; }
    /// Null if the board is of another kind.
    [[nodiscard]] BlimkBoard* GetBlimkBoard() const;
    [[nodiscard]] bool IsCollectionLevel() const { return m_isCollectionLevel; }
    [[nodiscard]] int CollectionGoalCount() const { return m_collectionGoalCount; }
    [[nodiscard]] int TotalCollectionCollected() const { return m_totalCollectionCollected; }
    /// Whether the level holds a trapped character.
    [[nodiscard]] bool HasRainbowChest() const { return m_hasRainbowChest; }
    [[nodiscard]] int CollectionBubblesThisLevel() const { return m_tally.items; }
    [[nodiscard]] int BubblesPoppedThisLevel() const { return m_tally.bubbles; }
    /// Popped or dropped, without the shot itself and with it.
    [[nodiscard]] int NonThrownBubblesPoppedThisTurn() const { return m_nonThrownBubblesPoppedThisTurn; }
    [[nodiscard]] int BubblesDroppedOrPoppedThisTurn() const { return m_bubblesDroppedOrPoppedThisTurn; }

    Event<> CollectionCountUpdated;
    /// With what is left of it, from 0 to 1. Only a boss shooter raises it.
    Event<float> BossLifeChanged;
    Event<> BonusFireworksStartedEvent;

    // The super.

    [[nodiscard]] SuperManager* Super() const;
    /// Loads the super bubble, if the meter is full and neither a super nor a booster is loaded already.
    void ActivateSuper();
    void FillSuperMeter();
    void StopSuperLoopSfx();
    [[nodiscard]] bool IsSuperActive() const;

    // The four in-level boosters: `RainbowBubble`, `HorizontalZap`, `VerticalZap` and `ColorClear`.

    /// Puts its bubble in front as an extra shot, and takes one from the core store's stock.
    void ActivateBooster(BoosterType type);
    /// Undoes that. Does nothing unless that booster is waiting in the launcher.
    void DeactivateBooster(BoosterType type);
    [[nodiscard]] bool IsBoosterActive(BoosterType type) const { return ActiveBooster() == type; }
    [[nodiscard]] std::optional<BoosterType> ActiveBooster() const;
    [[nodiscard]] bool IsAnyBoosterActive() const { return ActiveBooster().has_value(); }
    [[nodiscard]] bool BoosterOrSuperIsActiveInLauncher() const { return IsSuperActive() || IsAnyBoosterActive(); }
    [[nodiscard]] bool IsStreakBooster(const IBubble* bubble) const { return m_freeBubbles.contains(bubble->Id()); }
    void FlagAsStreakBooster(const IBubble* bubble) { m_freeBubbles.Add(bubble->Id()); }
    /// A booster that was a gift for watching a video is not counted.
    void IncrementUsedBooster(BoosterType type) { CountUsedBooster(type, 1); }
    void DecrementUsedBooster(BoosterType type) { CountUsedBooster(type, -1); }
    [[nodiscard]] const BoosterAmounts& UsedBoosters() const { return m_usedBoosters; }

    // The boosters that play a sequence. Each ends with its event, at once if there is nothing to play.

    /// Those whose `PrelevelBoosterFlags` are set and those in `prelevelBoosters`, each once.
    void ActivatePrelevelBoosters();
    void ActivateStreakBoosters();
    /// Plays as many of an event's rewards as the streak has reached, the highest first.
    Routine ActivateStreakBoosterSequence(std::vector<BoosterType> streakRewards, int streakProgress);
    void DispatchStreakBoosterSequenceEnd() { StreakBoosterActivationSequenceEndEvent.Invoke(); }
    /// For a purchase within the level. The launcher is off until `AddedBubblesEvent`.
    void ActivateAddMoreBubbles(int quantity);
    void ActivateIncreasedSuperFill();

    /// What the level was started with. The level flow sets it, and only others read it.
    std::vector<BoosterType> prelevelBoosters;
    /// The level teaches a super or a booster, and the streak's boosters rest. The level flow sets it.
    bool streakBoostersRest = false;

    Event<> PrelevelBoosterActivationSequenceEndEvent;
    Event<> StreakBoosterActivationSequenceEndEvent;
    Event<> IncreasedSuperFillActivationEvent;
    Event<> AddedBubblesEvent;

protected:
    void Initialize() override;
    void Bind() override;
    void UnBind() override;
    Routine StartTurnSequence() override;
    Routine EndTurnSequence() override;
    Routine WinSequence() override;
    Routine LoseSequence() override;
    [[nodiscard]] int SecondChanceBubbles() const override;

    void OnBubbleLauncherStartedThrow(IBubble* thrownBubble) override;
    void OnBubbleAddedOnBoard(IBubble* bubble) override;
    void OnBubbleSwapped() override;
    void OnBubblePopped(IBubble* bubble) override;
    void OnBubbleDropped(IBubble* bubble) override;
    virtual void OnBubbleParticlesReachedMeter(IBubble* bubble);
    [[nodiscard]] bool CanJiggle(const IBubble& bubble) const override;

    /// The game's share of a load: the level itself, the super meter, the hero and the goal. A shooter that lays the
    /// level out in its own way calls this in place of `Load`.
    void LoadGameRules(const LevelDataPtr& levelData, int levelIndex);
    /// Where the level-tuning table has a count for this level, it replaces the level's own.
    void UseTunedShotCount();

private:
    void OnWinStarted();
    void OnSecondChance();
    void OnBubbleQueueBubblePopEnded(IBubble* bubble);
    void OnBubbleWouldTriggerLargeDrop(IBubble* bubble);
    void CountRemoval(IBubble* bubble);
    void CheckForCollectionProgress(IBubble* bubble);
    void OnItemDropEnded(IBubble* item);
    void Collect();
    void UpdateIfPlusBubble(IBubble* bubble);
    void ActivateBonusFireworks(bool forced);
    void PreviewActiveBubble();

    void CountUsedBooster(BoosterType type, int change);
    void SetAllBubblesOnSinkHoleLayer();
    void RestoreAllBubblesToOriginalLayer();
    void SetAimLineActive(bool isActive);
    Routine ActivatePrelevelBoosterSequence();
    /// Counts a streak's gift in the statistics, then plays it.
    Routine PlayStreakReward(BoosterType type);
    /// What a booster that the level starts with does: its show and its effect.
    Routine PlayBooster(BoosterType type);
    Routine Play(BoosterShow show);
    Routine AddBubbles(int quantity);
    Routine AddPurchasedBubbles(int quantity);
    Routine StarShowerActivationSequence();
    void PlaceDragonfly(IBubble& carrier, BubbleColorMask color);

    Ref<SuperManager> m_superManager;
    /// The words of praise that a good shot calls out.
    std::vector<Ref<ClipPlayer>> m_praise;
    /// Of the challenges and the seasonal event that run while the level is played, started when it is set up.
    std::vector<std::unique_ptr<LevelCount>> m_levelCounts;
    Prefab m_fireworksVFX;
    AudioClip m_fireworksShortSFX;
    float m_bigBubbleDropScreenshakeIntensity = 0;
    AudioClip m_superActivateLoopSfx;
    Ref<const BoosterPresentation> m_boosters;

    int m_levelIndex = 0;
    LevelDataPtr m_levelData;
    bool m_isCollectionLevel = false;
    bool m_hasRainbowChest = false;
    int m_collectionGoalCount = 0;
    int m_totalCollectionCollected = 0;
    PoppedTally m_tally;
    int m_nonThrownBubblesPoppedThisTurn = 0;
    int m_bubblesDroppedOrPoppedThisTurn = 0;
    bool m_hadFireworksThisTurn = false;
    std::optional<int> m_superActivateLoopSfxId;
    /// Kept only so that the win test, which runs every frame, allocates nothing.
    std::vector<IBubble*> m_allBubblesForIsGameWonCheck;

    /// The ids of the boosters that a streak gave.
    OrderedSet<int> m_freeBubbles;
    BoosterAmounts m_usedBoosters;
    /// By bubble id: the object layers that the colour-clear booster has changed.
    OrderedMap<int, int> m_cachedBubblesLayer;
};

} // namespace Vektal
