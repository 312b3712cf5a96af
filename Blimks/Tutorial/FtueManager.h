#pragma once

#include "Blimks/Boosters/SuperAndBoosterTutorials.h"
#include "Blimks/Tutorial/Ftue.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Singleton.h"
#include "model/Rewards/BoosterType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vektal {

class AnimatorPopup;
class BlimkLevelInfoPopup;
class LevelController;
class BlimksSaveService;
class BoosterDatabase;
class BubbleQueue;
class BubbleShooter;
class IBubble;
class IPopupService;
class PlayerDataManager;

/// The in-level tutorials. It holds the catalogue, read from the built-in table "FtueData" when it is created, picks
/// the tutorials of the level about to be played, shows them one at a time as the level's events call for them,
/// narrowing the inputs to what each allows, and marks them completed in the collection record (`completedFtues`) when
/// the level is won, or as one closes if it says so. It also carries the tracking call of the village's scripted
/// tutorials. Test plays, endless and minimap levels show none.
///
/// The level flow hands it, in this order, the level controller (`SetActualGame`), the chosen level
/// (`SetLevelData`) and the loaded shooter (`SetBubbleShooter`).
class FtueManager : public Component, public Singleton<FtueManager>, public SuperAndBoosterTutorials {
public:
    static constexpr std::string_view FTUE_DATA_FILE = "FtueData";
    static constexpr float TIMEOUT_DURATION = 5.0f;
    /// Seconds between a freeze ball reaching the boss and the freeze tutorial.
    static constexpr float FreezeDelay = 2.7f;

    static constexpr std::string_view FTUE_START_EVENT_ID = "ftue_Start";
    static constexpr std::string_view FTUE_CLOSE_EVENT_ID = "ftue_Close";
    static constexpr std::string_view FTUE_NAME_PARAM = "ftueName";
    static constexpr std::string_view CINEMATIC_START_EVENT_ID = "cinematic_Start";
    static constexpr std::string_view CINEMATIC_FINISH_EVENT_ID = "cinematic_Finish";
    static constexpr std::string_view CINEMATIC_SKIP_EVENT_ID = "cinematic_Skip";
    static constexpr std::string_view CINEMATIC_STEP_EVENT_ID = "cinematic_Step";
    /// The card's picture of who speaks, and where the characters' pictures are.
    static constexpr std::string_view PortraitSlot = "Portrait";
    static constexpr std::string_view PortraitsFolder = "Characters/Portraits/";
    static constexpr std::string_view CINEMATIC_ID_PARAM = "cinematicId";
    static constexpr std::string_view CINEMATIC_STEP_PARAM = "step";

    /// The engine's old store of completions: "BLIMK_FTUE_COMPLETIONS-<name>" holds 1. Only read.
    static constexpr std::string_view LegacyCompletionPrefix = "BLIMK_FTUE_COMPLETIONS";
    /// The levels that have a super or booster tutorial whatever the booster catalogue says.
    /// The level whose tutorial sells the in-level super fill for nothing.
    static constexpr int SuperBuyFtueLevel = 7;

    /// Once, at start-up; reads the catalogue.
    static void CreateInstance(BlimksSaveService* saveService, IPopupService* popupService);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Fills the catalogue from the built-in table. A table that is missing or does not read leaves no tutorial, and
    /// says why in the log. True when it read.
    bool LoadFtueJson();
    /// The same from a text, for tests and tools; `source` names it in the log.
    bool LoadFtueJson(std::string_view text, std::string_view source);
    [[nodiscard]] const std::vector<Ftue>& Catalogue() const { return m_ftues; }

    /// The level's controller, as it is created.
    void SetActualGame(LevelController* game);
    /// The level's start: picks its tutorials.
    void SetLevelData(const ILevelData* levelData);
    /// The loaded shooter, whose events open and close the tutorials.
    void SetBubbleShooter(BubbleShooter* shooter);

    /// A tutorial of the catalogue is for this very level (not those for every level); cohort and completion aside.
    [[nodiscard]] bool IsCurrentLevelFtue() const;
    [[nodiscard]] bool IsSuperBuyFTUE() const override;
    [[nodiscard]] bool isBoosterFtue() const override;
    [[nodiscard]] bool IsFtueShown() const override;
    [[nodiscard]] bool HasShotBooster() const override { return hasShotBooster; }
    [[nodiscard]] const Ftue* ShownFtue() const { return m_curShownFtue; }
    [[nodiscard]] const AnimatorPopup* ShownPopup() const { return m_curShownPopup.Get(); }
    /// From 1; 0 before any level.
    [[nodiscard]] int CurrentLevelNumber() const { return m_currentLevelNumber; }
    [[nodiscard]] const std::string& CurrentCohort() const { return currentCohort; }

    /// To the analytics' tutorial event, unchanged: `options` is key, value, key, value...
    static void TrackFTUEEvent(std::string_view eventName, const std::vector<std::string>& options);

    [[nodiscard]] bool GetComplete(const Ftue& ftue) const;
    /// Appends the name to the record's `completedFtues`; no save.
    void SetComplete(const Ftue& ftue) const;

    /// The HUD ignores the in-game booster buttons while a granted booster waits to be shot.
    bool isRainbowBoosterFtue = false;
    bool isHorizontalZapBoosterFtue = false;
    bool isVerticalZapBoosterFtue = false;
    bool isColorClearBoosterFtue = false;
    bool hasShotBooster = false;

private:
    void Init(BlimksSaveService* saveService, IPopupService* popupService);
    void ReadCohort();
    void OnSceneUnloaded(std::string_view scene);
    void ResetLevelBindings();
    void SelectLevelFtues(const ILevelData* levelData);

    // Binding.
    void BindShooter();
    void UnbindShooter();
    void BindQueue(BubbleQueue* queue);
    void BindLevelInfoPopup(BlimkLevelInfoPopup* popup);
    void UnbindLevelInfoPopup();

    // Triggers.
    void OnLevelInfoPopupOpened(BlimkLevelInfoPopup* popup);
    void OnLevelInfoPopupClosed(BlimkLevelInfoPopup* popup);
    void OnTurnStart();
    void OnBubbleThrown(IBubble* bubble);
    void OnBubbleCountChanged(int count, bool hasBeenLow);
    void OnSuperFull();
    void OnSuperActivated();
    void OnBossLifeChanged(float life);
    void OnBossCounter();
    void OnWinStart();
    void OnGameOver(bool won);
    void OnToggle(Ftue::CloseCondition condition, InputLocker::Inputs flag);

    // Showing and closing.
    void ShowFtue(Ftue* ftue);
    Routine OpenWhenFree(Ftue* ftue);
    /// False when the popup or the booster is unknown: nothing opened, the inputs are restored.
    bool ShowFtueContinued(Ftue* ftue);
    /// Whether the tutorial would be shown now, were it triggered.
    [[nodiscard]] bool CanShow(const Ftue* ftue) const;
    void ShowWhoStandsAtTheLauncher(AnimatorPopup& popup, const Ftue& ftue) const;
    void AddBoosterMethod(BoosterType booster);
    void CloseEvent(Ftue::CloseCondition condition);
    /// `chain`: open what follows; never while a scene is unloading.
    void CloseCurFtue(bool chain);
    Routine TimeoutRoutine();
    Routine FreezeRoutine();
    void SetSuperBlocked(bool blocked);

    static inline BlimksSaveService* s_saveService = nullptr;
    static inline IPopupService* s_popupService = nullptr;
    PlayerDataManager* _playerDataManager = nullptr;

    std::vector<Ftue> m_ftues;
    Ftue* m_startFtue = nullptr;
    std::map<std::string, Ftue*, std::less<>> m_followupFtues;
    std::vector<Ftue*> m_obstaclesFtues;
    Ftue* m_freezeFtue = nullptr;
    Ftue* m_superFullFtue = nullptr;
    Ftue* m_superActivatedFtue = nullptr;
    Ftue* m_lowBubblesFtue = nullptr;
    Ftue* m_moreBubblesInGameFtue = nullptr;
    Ftue* m_secondChanceFtue = nullptr;
    int m_lowBubbleAmount = 0;
    int m_moreBubblesInGameBubbleThreshold = 0;
    int m_moreBubblesInGameLevelStart = 0;
    std::map<int, Ftue*> m_turnFtues;
    std::vector<Ftue*> m_completedFtues;
    Ref<AnimatorPopup> m_curShownPopup;
    Ftue* m_curShownFtue = nullptr;
    bool m_canShowFtues = false;
    bool m_hasBlockedSuper = false;
    Ref<BlimkLevelInfoPopup> m_levelInfoPopup;
    int m_currentLevelNumber = 0;
    Ref<BubbleShooter> m_bubbleShooter;
    Ref<BubbleQueue> m_boundQueue;
    Ref<LevelController> m_blimksActualGame;
    std::string currentCohort = std::string(Ftue::ControlCohort);
    bool wasDown = false;
    /// The shown popup's OK button was pressed in this frame.
    bool m_okPressed = false;
    RoutineHandle runningTimeoutRoutine;
    /// Tutorials waiting for the screen to be free.
    std::vector<RoutineHandle> m_openings;
};

} // namespace Vektal
