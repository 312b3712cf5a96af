#pragma once

#include "Blimks/Level/LevelController.h"

#include <memory>

namespace Vektal {

enum class BoosterType;
enum class LevelOutcome;
class BlimksBubbleShooter;
class CoinStoreFlowController;
class HeartsFlow;
class IHeartService;
class LossFlow;
class NamedPopup;
class PreLevelFlow;
class VictoryFlow;
class VillageLevelFlow;
struct LevelClassData;
struct LevelProgress;

/// The level controller: one attempt at a level, from its set-up to the way out of the scene. Each stretch of popups
/// has a component of its own on the same node; others reach them through this class.
class BlimksActualGame : public LevelController {
public:
    /// What the tally has to show.
    enum class GameResume { YouLose, YouLoseAgainstBoss, YouWin3X, YouWin6X, LevelCompleted };

    static void Describe(Fields<BlimksActualGame>& fields);
    /// Null outside the two gameplay scenes, and in a test play.
    [[nodiscard]] static BlimksActualGame* Current();

    void Awake() override;

    using Game::Init;
    /// Without level data nothing starts, and only the ways out are of use.
    void Init(int levelIndex, LevelKind kind, const LevelDataPtr& levelData, IHeartService* heartService,
              IPopupService* popupService, BaseGameplayHUD* hud);
    void Init(const LevelDataPtr& levelData) override;

    /// A village level lost or quit drops the streak event's streak by the event's rule, saved at once.
    void RecordStreakLoss() const;
    [[nodiscard]] const LevelDataPtr& GetLevelData() const { return m_levelData; }
    /// The level's row in the hub's table; never null.
    [[nodiscard]] LevelClassData* LevelClass() const;
    /// Null until the level has first been won, and for any but a regular level.
    [[nodiscard]] const LevelProgress* Progress() const;
    [[nodiscard]] BlimksBubbleShooter* BlimkShooter() const;
    [[nodiscard]] IHeartService* GetHeartService() const { return m_heartService; }
    /// The first shot takes the attempt's heart.
    [[nodiscard]] bool HasTakenHeart() const { return m_hasReleased; }
    [[nodiscard]] IPopupService* PopupService() const;
    /// Set by the time the tally starts.
    [[nodiscard]] GameResume GetGameResume() const;
    /// "Level 35 - B": with the pass that is being played, or the one that has just been won.
    [[nodiscard]] std::string Title(bool afterWin = false) const;

    [[nodiscard]] int ComputeTotalScore() const;
    /// Sends the level-end report, which goes out once for each attempt.
    void HandleEndLevelTracking(LevelOutcome outcome, bool retried) const;
    void IncrementUsedBooster(BoosterType type) const;
    /// A gift that arrives in the level counts as if the level had been started with it.
    void AddPrelevelBooster(BoosterType type) const;
    void HandleRandomBoosterAwarded(BoosterType type) const override;
    [[nodiscard]] bool IsVillageLevel() const override { return m_isVillageLevel; }
    /// The seasonal event's progress when the level started (0 without a running event), and whether its goal was
    /// reached then: what the level-end popup counts from.
    [[nodiscard]] int SeasonalProgressBeforeLevel() const { return m_seasonalProgressBeforeLevel; }
    [[nodiscard]] bool SeasonalCompletedBeforeLevel() const { return m_seasonalCompletedBeforeLevel; }
    /// The village's second chance was declined, or its level quit: the loss has been paid for.
    [[nodiscard]] bool IsLossFinal() const;

    // Popups.

    /// Does nothing before the first shot, or while a popup is open.
    void Pause() override;
    void Resume() const;
    void OpenLevelInfoPopup() const override;
    void OpenLoseResume() const;
    void OpenLoseRetry() const override;
    void OpenNewNoHeartsPopUp() const;
    void OpenHeartsInfoPopup() const;
    /// `onHidden` runs once the store has gone, or at once if there is no store.
    void OpenStore(std::function<void()> onHidden = {});
    // The village's store inside a level (`LevelStorePopups.cpp`).

    /// The coin store, from the level, a deep link, or the no-hearts popup (which also asks for its message).
    void OpenCoinStorePopup();
    void OpenCoinStoreFromDeeplink();
    void OpenCoinStoreNoHeartsPopup();
    /// "PurchaseSuccessPopup" for bought coins: `amountOverride` when it is 1 or more, else the product's coins. Its
    /// close brings the second chance back.
    void OpenCoinPurchaseSuccessPopup(const std::string& iapKey, int amountOverride);
    /// "PurchaseSuccessPopup" for a granted booster; a pre-level one counts as if the level had started with it.
    void OpenBoosterGrantedPopup(BoosterType type, int amount);
    void CloseBoosterGrantedPopup();
    void OpenPurchaseFailedPopup();
    /// A deep link's random booster, for a rewarded video: granted once it has been watched.
    void OpenAdBoosterReward(BoosterType type);
    void AdBoosterRewardFinished(bool viewed);

    /// Cuts the boss's chest short.
    void SkipRewardSequence() const;
    void PauseWhileShown(NamedPopup& popup) const override;
    void OnPausePopupSfxToggled(bool on);
    void OnPausePopupBgmToggled(bool on);
    /// The new account's record has yet to be synced.
    void HandleFacebookLoginSuccessEvent();

    // The ways out of the scene.

    void PlayAgain() const;
    /// The furthest level that is open.
    void OnNextLevelButtonClicked();
    void Replay() override;
    /// After the last level, to the hub.
    void GoToNextLevel();
    /// To the minimap from one of its levels, else to the hub.
    void GoToWorldMap() override;
    void GoToCollectionScene();

protected:
    BubbleShooter* InitializeBubbleShooter(const LevelDataPtr& levelData) override;
    void Bind() override;
    void Unbind() override;
    void Win() override;
    void Lose() override;

private:
    void ConsumePrelevelBoosters() const;
    void HandleFirstRelease();
    void HandleWinEventStart();
    void OnPausePopupQuitClicked();
    void PlayLevel(int levelIndex) const;
    void FinishEverything() const;

    Prefab m_bossBubbleShooterPrefab;
    std::string m_collectionSceneName = "NewCollection";
    std::string m_gameplaySceneName = "NewBlimksGameplay";
    /// A regular win here also advances the village's level line.
    bool m_isVillageLevel = false;
    int m_seasonalProgressBeforeLevel = 0;
    bool m_seasonalCompletedBeforeLevel = false;
    AudioClip m_sfxCelebration;
    float m_winTransitionFade = 1;

    Ref<VictoryFlow> m_victory;
    Ref<LossFlow> m_loss;
    Ref<PreLevelFlow> m_preLevel;
    Ref<HeartsFlow> m_hearts;
    /// Only in a level started from the village.
    Ref<VillageLevelFlow> m_village;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    /// The deep link's booster that waits for its video.
    BoosterType m_adBoosterType = {};
    int m_adBoosterQuantity = 0;

    LevelDataPtr m_levelData;
    Ref<IHeartService> m_heartService;
    /// Whether the level's first bubble has left the launcher, which took its heart.
    bool m_hasReleased = false;
};

} // namespace Vektal
