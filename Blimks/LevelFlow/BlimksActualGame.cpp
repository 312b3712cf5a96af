/*
 * Runs one attempt at a level. The long Init stores the index, kind and heart service before the
 * base class's set-up; the short one makes the shooter and HUD, binds events, spends the chosen
 * boosters and starts play. The first shot takes a heart. A win is recorded when the win event
 * starts and then goes to the tally, while a loss leads to an offer to go on. The attempt's
 * figures gather in the shared statistics of UserLevelStats, and popups are left to sibling
 * components.
 */
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/Boosters/StreakBoosters.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/HeartsFlow.h"
#include "Blimks/LevelFlow/LevelReports.h"
#include "Blimks/LevelFlow/LossFlow.h"
#include "Blimks/LevelFlow/PreLevelFlow.h"
#include "Blimks/LevelFlow/SagaProgress.h"
#include "Blimks/LevelFlow/Scoring.h"
#include "Blimks/LevelFlow/VictoryFlow.h"
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Clock.h"
#include "model/Hub/LevelTables.h"
#include "model/Rewards/BoosterType.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AdManager.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr const char* MinimapSceneName = "BlimksMiniMap";
/// Whoever wins it is past the step tutorial, however much of that they have seen.
constexpr int LastTutorialLevelIndex = 28;

using Configuration = BlimkGameInitializer;

void NoteBoosterUse(BoosterType type) {
    LevelStatistics& stats = UserLevelStats::Current();
    // A flag once set stays set: noting a booster of another type later does not clear it.
    stats.boostersUsed_starShower |= type == BoosterType::DragonFly;
    stats.boostersUsed_extraBubbles |= type == BoosterType::MoreBubbles;
}

bool IsPrelevelBooster(BoosterType type) {
    return type == BoosterType::DragonFly || type == BoosterType::MoreBubbles || type == BoosterType::SuperFill;
}

} // namespace

// The flow components are left out of the fields because Awake fills them in.
void BlimksActualGame::Describe(Fields<BlimksActualGame>& fields) {
    fields.Base<LevelController>();
    fields.Add("m_bossBubbleShooterPrefab", &BlimksActualGame::m_bossBubbleShooterPrefab);
    fields.Add("m_collectionSceneName", &BlimksActualGame::m_collectionSceneName);
    fields.Add("m_gameplaySceneName", &BlimksActualGame::m_gameplaySceneName);
    fields.Add("m_isVillageLevel", &BlimksActualGame::m_isVillageLevel);
    fields.Add("m_sfxCelebration", &BlimksActualGame::m_sfxCelebration);
    fields.Add("m_winTransitionFade", &BlimksActualGame::m_winTransitionFade);
    fields.Method("OnNextLevelButtonClicked", &BlimksActualGame::OnNextLevelButtonClicked);
    fields.Method("HandleFacebookLoginSuccessEvent", &BlimksActualGame::HandleFacebookLoginSuccessEvent);
}

BlimksActualGame* BlimksActualGame::Current() {
    // The scene is searched on each call and nothing is cached, so no pointer to the controller of
    // a scene already left can be handed out.
    return Scenes::FindComponent<BlimksActualGame>();
}

void BlimksActualGame::Awake() {
    // A flow already placed on the node is used as it is, and one is added only where it is
    // lacking.
    m_victory = GetNode()->GetOrAddComponent<VictoryFlow>();
    m_loss = GetNode()->GetOrAddComponent<LossFlow>();
    m_preLevel = GetNode()->GetOrAddComponent<PreLevelFlow>();
    m_hearts = GetNode()->GetOrAddComponent<HeartsFlow>();
    // Elsewhere m_village stays null, and that is what Lose, IsLossFinal and the quit button test
    // to choose between the village's way and the map's.
    if (m_isVillageLevel) {
        m_village = GetNode()->GetOrAddComponent<VillageLevelFlow>();
    }
    // The level list is read the first time in a run that a level's class is looked up, which in a village level is
    // in the frames of its win. Reading it takes some milliseconds, so it is done here, behind the scene change's
    // cover.
    HubScriptableObject::Get<LevelDataList>();
}

void BlimksActualGame::Init(int levelIndex, LevelKind kind, const LevelDataPtr& levelData, IHeartService* heartService,
                            IPopupService* popupService, BaseGameplayHUD* hud) {
    // Stored before the base class's Init, since the set-up reads them: the shooter, for one, is
    // created with m_levelIndex.
    m_levelIndex = levelIndex;
    m_kind = kind;
    m_heartService = heartService;
    Game::Init(levelData, popupService, hud);
}

void BlimksActualGame::Init(const LevelDataPtr& levelData) {
    m_levelData = levelData;
    if (!levelData) {
        return;
    }
    // Tracking has to begin before the shooter is made, because InitializeBubbleShooter writes the
    // bubble counts into the current statistics.
    UserLevelStats::BeginTracking();
    LevelReports::NoteLevelInStatistics(*this);
    InitializeBubbleShooter(levelData);
    m_gameplayHud = InitializeHUD();
    // Bound once the shooter exists but before StartGame, so that the first release cannot go by
    // unheard and leave the heart untaken.
    Bind();
    BlimkShooter()->SetupDataForModes();
    BlimkShooter()->streakBoostersRest = StreakBoosters::RestOnLevel(LevelIndex());
    // The shooter has to hold its boosters by the time StartGame runs.
    ConsumePrelevelBoosters();
    StartGame();
    if (m_isVillageLevel) {
        LevelReports::SendEvent_MissionStarted(*this);
    }
    const auto seasonal = SeasonalEventManager::GetCurrentSeasonalEventState();
    // Read before play can move the event's progress, as the starting value could not be recovered
    // afterwards.
    m_seasonalProgressBeforeLevel =
        seasonal && SeasonalEventManager::seasonalEventInProgress() ? seasonal->progress : 0;
    m_seasonalCompletedBeforeLevel = SeasonalEventManager::HasCompletedSeasonalEvent();
}

BubbleShooter* BlimksActualGame::InitializeBubbleShooter(const LevelDataPtr& levelData) {
    // The level data alone decides on a boss, whatever the LevelKind. The entry later tells a boss
    // by the shooter's type, so the boss prefab has to carry a BossBubbleShooter to get the boss
    // board.
    const bool isBoss = FlatLevelData::GetIsBossLevel(levelData.get());
    BubbleShooter* shooter =
        CreateBubbleShooter(isBoss ? m_bossBubbleShooterPrefab : m_bubbleShooterPrefab, levelData, m_levelIndex, false);
    FtueManager* tutorials = FtueManager::Instance();
    if (tutorials != nullptr) {
        tutorials->SetBubbleShooter(shooter);
    }
    LevelStatistics& stats = UserLevelStats::Current();
    stats.isTutorial = tutorials != nullptr && tutorials->IsCurrentLevelFtue();
    // Both counts start from the queue, so it has to be filled by now: with 30 bubbles, both the
    // beginning and the remaining count are 30.
    stats.bubblesRemaining = stats.bubblesBeginning = shooter->GetBubbleQueue()->BubbleCount();
    return shooter;
}

void BlimksActualGame::Bind() {
    m_bubbleShooter->WinEventStart.Add(this, &BlimksActualGame::HandleWinEventStart);
    m_bubbleShooter->GetBubbleLauncher()->FirstReleaseEvent.Add(this, &BlimksActualGame::HandleFirstRelease);
    Game::Bind();
}

void BlimksActualGame::Unbind() {
    // Without level data no shooter was made, and there is nothing to unhook from.
    if (m_bubbleShooter) {
        m_bubbleShooter->WinEventStart.Remove(this, &BlimksActualGame::HandleWinEventStart);
    }
    Game::Unbind();
}

void BlimksActualGame::ConsumePrelevelBoosters() const {
    const auto boosters =
        Configuration::GetLevelConfiguration<std::vector<BoosterType>>(Configuration::startBoostersKey);
    BlimkShooter()->prelevelBoosters = boosters;
    for (const BoosterType type : boosters) {
        // The shooter has received the whole list, but only pre-level types count as used. With
        // DragonFly and SuperFill chosen, the star shower flag is set, the superfill count rises
        // by 1, and IncrementUsedBooster is called once for each.
        if (IsPrelevelBooster(type)) {
            NoteBoosterUse(type);
            UserLevelStats::Current().boostersUsed_superfill += type == BoosterType::SuperFill ? 1 : 0;
            IncrementUsedBooster(type);
        }
    }
}

void BlimksActualGame::AddPrelevelBooster(BoosterType type) const {
    auto& boosters = BlimkShooter()->prelevelBoosters;
    // A type already on the list is neither added nor counted again, so a second DragonFly in one
    // level changes nothing here.
    if (IsPrelevelBooster(type) && std::ranges::find(boosters, type) == boosters.end()) {
        boosters.push_back(type);
        NoteBoosterUse(type);
        IncrementUsedBooster(type);
    }
}

void BlimksActualGame::HandleRandomBoosterAwarded(BoosterType type) const {
    if (m_village) {
        m_village->HandleRandomBoosterAwarded(type);
    }
}

bool BlimksActualGame::IsLossFinal() const {
    return m_village && m_village->IsLossFinal();
}

void BlimksActualGame::IncrementUsedBooster(BoosterType type) const {
    BlimkShooter()->IncrementUsedBooster(type);
}

LevelClassData* BlimksActualGame::LevelClass() const {
    return HubScriptableObject::Get<LevelDataList>()->GetMapBaseTypeByLevelIndex(LevelNumber());
}

const LevelProgress* BlimksActualGame::Progress() const {
    // Other kinds count their levels separately, so index 4 of a minimap event must not find the
    // saga's record for index 4.
    return m_kind == LevelKind::Regular ? SagaProgress::Find(m_levelIndex) : nullptr;
}

BlimksBubbleShooter* BlimksActualGame::BlimkShooter() const {
    // The set-up uses the result without a test, so the regular and the boss prefab both have to
    // carry a BlimksBubbleShooter.
    return m_bubbleShooter.As<BlimksBubbleShooter>();
}

IPopupService* BlimksActualGame::PopupService() const {
    return m_popupService;
}

auto BlimksActualGame::GetGameResume() const -> GameResume {
    return m_victory->GetGameResume();
}

std::string BlimksActualGame::Title(bool afterWin) const {
    // The stored state is the pass being played, and a recorded win has already moved it on by
    // one. State 2 therefore gives pass 2 during play and pass 1 after the win. Without a record
    // the pass is 0 during play; after a win it would be -1, which leaves the pass out of the
    // title.
    const int pass = (Progress() != nullptr ? Progress()->LevelState : 0) - (afterWin ? 1 : 0);
    return SagaProgress::Title(LevelNumber(), pass >= 0 ? std::optional(pass) : std::nullopt);
}

void BlimksActualGame::HandleFirstRelease() {
    // Set together with the heart's loss below, as HasTakenHeart answers from this flag. A level
    // left before its first shot costs no heart and sends no start report.
    m_hasReleased = true;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Raised before the start report goes out, so that the report belongs to the new attempt.
    ++player.AttemptId;
    player.ModifyHeartCount(-1);
    UserLevelStats::Current().firstShotTime = Clock::UtcNow();
    LevelReports::SendEvent_LevelStart(*this);
}

int BlimksActualGame::ComputeTotalScore() const {
    // Reads the live statistics and the bubbles still in the queue, so the result is final only
    // when play has ended.
    const LevelStatistics& stats = UserLevelStats::Current();
    return Scoring::ComputeTotalScore(m_levelData->TargetWinRate(), stats.bubblesRemoved, stats.collectedItems,
                                      m_bubbleShooter->GetBubbleQueue()->BubbleCount());
}

void BlimksActualGame::HandleEndLevelTracking(LevelOutcome outcome, bool retried) const {
    const int winRate = m_levelData->TargetWinRate();
    const auto berries = Scoring::ComputeBerryBonus(winRate, m_bubbleShooter->GetBubbleQueue()->BubbleCount());
    LevelStatistics& stats = UserLevelStats::Current();
    stats.totalScore = ComputeTotalScore();
    stats.difficultyBonus = Scoring::GetScoreMultiplier(winRate);
    // The two parts are reported as one sum: 10 for the level and 3 for the shots left make 13.
    stats.blimkberriesWon = berries.level + berries.shotsRemaining;
    // A first win is one whose index lies past the end of the saved list: with 5 entries, index 5
    // is new and index 4 is not. The test holds only while this win has yet to be recorded.
    stats.firstTimeCompleted = m_levelIndex >= std::ssize(PlayerDataManager::Instance()->LevelProgress);
    UserLevelStats::FinishTracking(outcome, retried);
}

void BlimksActualGame::HandleWinEventStart() {
    // An index below 0, such as -1, is recorded as level 0.
    m_levelIndex = std::max(m_levelIndex, 0);
    // Taken before the tracking is finished, because it is computed from the statistics of the
    // running attempt.
    const int score = ComputeTotalScore();
    AudioManager::Instance()->StopBackgroundMusic(m_winTransitionFade);
    AudioManager::Instance()->PlaySoundEffect(m_sfxCelebration);
    // Has to precede RecordWin and RecordVillageWin, since its test for a first win looks at the
    // progress as it was before this one.
    HandleEndLevelTracking(LevelOutcome::WON, false);
    if (MinimapEventManager* minimap = MinimapEventManager::Instance();
        minimap != nullptr && m_kind == LevelKind::Minimap) {
        minimap->RecordLevelWin(LevelNumber());
        // Saved at once, as every win is: a kill before the tally would lose the level won.
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->Save(false);
        }
    }
    // Practice, endless and minimap wins end here and touch neither the tutorial step nor the
    // streak nor the saga's progress.
    if (m_kind != LevelKind::Regular) {
        return;
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (m_levelIndex == LastTutorialLevelIndex && player.FTUEStep < PlayerDataManager::LastFtueStep) {
        // Sent while FTUEStep still holds the step the player had reached. Once the last step is
        // set, winning this level again does not send it.
        player.SendEvent_FTUE();
        player.FTUEStep = PlayerDataManager::LastFtueStep;
    }
    // Each hub keeps its own line of levels: a village win raises the village's and leaves the map's as it was.
    if (m_isVillageLevel) {
        StreakEventsManager::RecordLevelWon();
        SagaProgress::RecordVillageWin(m_levelIndex);
    } else {
        SagaProgress::RecordWin(m_levelIndex, score);
    }
}

void BlimksActualGame::Win() {
    VictoryEvent.InvokeSafely();
    if (auto* animator = m_bubbleShooter->GetBubbleLauncher()->GetComponent<Animator>()) {
        // The string has to equal the parameter's name in the animator, so the two can only be
        // changed together.
        animator->SetBool("SildeIn", false);
    }
    LevelReports::ReportWin(*this);
    m_victory->DisplayEndGamePopupDelayed();
}

void BlimksActualGame::Lose() {
    LevelReports::ReportLoss(*this);
    // The village flow, where there is one, takes over the whole loss, and the map's offer to
    // continue is not made.
    if (m_village) {
        m_village->OpenSecondChancePopup();
    } else {
        m_loss->OfferContinue();
    }
}

void BlimksActualGame::Pause() {
    // A popup in transition counts as open, so a pause cannot slip in between two popups.
    const bool isPopupOpen =
        NamedPopup::Top() != nullptr || m_popupService->ActivePopup() != nullptr || m_popupService->IsTransitioning();
    // A booster loaded before the first shot starts the turn again, so the turns do not tell whether a shot was made.
    if (isPopupOpen || !m_hasReleased) {
        return;
    }
    NamedPopup* popup = NamedPopup::Get("New_PausePopup");
    if (popup == nullptr) {
        return;
    }
    popup->SetTexts({Terms::Get("PausePopup_Warning"), SagaProgress::Title(LevelNumber(), {})});
    // The actions go by position: the first quits, the second resumes. Both use this controller,
    // hence the guard against a tap that comes after it has gone.
    popup->SetButtonActions(
        {WhileAlive(this, [this] { OnPausePopupQuitClicked(); }), WhileAlive(this, [this] { Resume(); })});
    // The pause hangs on the popup's show event, so it has to be hooked up before Show.
    PauseWhileShown(*popup);
    popup->Show();
}

void BlimksActualGame::Resume() const {
    m_bubbleShooter->Resume();
}

void BlimksActualGame::PauseWhileShown(NamedPopup& popup) const {
    // The shooter itself is the subscriber. Without one, the popup still opens and there is
    // nothing to pause.
    if (m_bubbleShooter) {
        popup.ShowEvent.Add(m_bubbleShooter.Get(), &BubbleShooter::Pause);
        popup.HideEvent.Add(m_bubbleShooter.Get(), &BubbleShooter::Resume);
    }
}

void BlimksActualGame::RecordStreakLoss() const {
    // Other levels have no streak to lose, and for them nothing is saved either.
    if (m_isVillageLevel && m_kind == LevelKind::Regular) {
        StreakEventsManager::RecordLevelLost();
        BlimksSaveService::Instance()->Save(false);
    }
}

void BlimksActualGame::OnPausePopupQuitClicked() {
    if (m_village) {
        Resume();
        m_village->OpenQuitConfirmationPopup();
        return;
    }
    // The first action leaves the level and the second returns to it; both resume the shooter that
    // the pause popup stopped.
    m_loss->ConfirmQuit(WhileAlive(this,
                                   [this] {
                                       Resume();
                                       // Finished as a quit while the attempt's figures are whole:
                                       // leaving for the hub sets retryAmount to 0.
                                       UserLevelStats::FinishTracking(LevelOutcome::QUIT);
                                       RecordStreakLoss();
                                       BlimkShooter()->StopSuperLoopSfx();
                                       GoToWorldMap();
                                   }),
                        WhileAlive(this, [this] { Resume(); }));
}

void BlimksActualGame::OnPausePopupSfxToggled(bool on) {
    // Each sound setting is saved as soon as it is toggled, so it holds even if the game is closed
    // during the level.
    PlayerDataManager::Instance()->SetSfxOn(on);
    PlayerDataManager::Instance()->SavePlayerData();
}

void BlimksActualGame::OnPausePopupBgmToggled(bool on) {
    PlayerDataManager::Instance()->SetMusicOn(on);
    PlayerDataManager::Instance()->SavePlayerData();
}

void BlimksActualGame::HandleFacebookLoginSuccessEvent() {
    BlimksSaveService::Instance()->cloudSyncSuccessful = false;
}

void BlimksActualGame::OpenLevelInfoPopup() const {
    m_preLevel->OpenLevelInfoPopup();
}

void BlimksActualGame::OpenLoseResume() const {
    m_loss->OpenLoseResume();
}

void BlimksActualGame::OpenLoseRetry() const {
    m_preLevel->OpenLoseRetry();
}

void BlimksActualGame::OpenNewNoHeartsPopUp() const {
    m_hearts->OpenNewNoHeartsPopUp();
}

void BlimksActualGame::OpenHeartsInfoPopup() const {
    m_hearts->OpenHeartsInfoPopup();
}

void BlimksActualGame::SkipRewardSequence() const {
    m_victory->SkipRewardSequence();
}

void BlimksActualGame::OpenStore(std::function<void()> onHidden) {
    NamedPopup* popup = NamedPopup::Get("Popup_StoreGameplay");
    if (popup == nullptr) {
        // The opener has closed already, and must not leave the player with nothing to tap.
        if (onHidden) {
            onHidden();
        }
        return;
    }
    PauseWhileShown(*popup);
    if (onHidden) {
        // The callback waits for HiddenEvent, while the shooter already resumes on HideEvent.
        popup->HiddenEvent.Add(this, std::move(onHidden));
    }
    popup->Show();
}

void BlimksActualGame::PlayAgain() const {
    if (m_kind == LevelKind::Practice) {
        // The configuration holds a practice level for one start only.
        Configuration::SetLevelConfiguration(Configuration::isGymLevel, true);
        // With the flag and the data put back, FindLevel takes its gym branch and finds this same
        // level. A level loaded from a file path is a practice level too, and is thus replayed
        // from memory.
        Configuration::SetLevelConfiguration(Configuration::gymDataKey, m_levelData);
    }
    PlayLevel(m_levelIndex);
}

void BlimksActualGame::PlayLevel(int levelIndex) const {
    InputLocker::Reset();
    // Written before the scene is loaded, because the new scene's entry reads its level from the
    // configuration. The replay flag is cleared as well, since Replay may have left it set.
    Configuration::SetLevelConfiguration(Configuration::levelIndexKey, levelIndex);
    Configuration::SetLevelConfiguration(Configuration::isReplayKey, false);
    Configuration::SetLevelConfiguration(Configuration::customSuperType, "");
    Configuration::PlayLevel(m_gameplaySceneName);
}

void BlimksActualGame::OnNextLevelButtonClicked() {
    const int levelNumber = PlayerDataManager::Instance()->CurrentPlayerLevel;
    // This is the number of the level to be played, so the last level itself still passes. Number
    // 12 is played as index 11.
    if (levelNumber > MaxPlayableLevel::MaxLevelNumber) {
        GoToCollectionScene();
    } else {
        PlayLevel(levelNumber - 1);
    }
}

void BlimksActualGame::Replay() {
    // A level of a roguelike event cannot be replayed on the spot, and the player goes back to the
    // minimap instead.
    if (MinimapEventManager* minimap = MinimapEventManager::Instance();
        m_kind == LevelKind::Minimap && minimap != nullptr && minimap->IsActiveEventRoguelike()) {
        GoToWorldMap();
        return;
    }
    Configuration::SetLevelConfiguration(Configuration::isReplayKey, true);
    // The timer starts before the replay does, so that the whole wait is measured.
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::GAME_GAME);
    Game::Replay();
}

void BlimksActualGame::FinishEverything() const {
    if (auto* hud = m_gameplayHud.As<BlimksGameplayHud>()) {
        hud->Finish();
    }
    // Used without a test, so this may be called only while there is a shooter; the HUD may be of
    // another type and is then skipped.
    m_bubbleShooter->Finish();
    BoosterHelper::Finish();
}

void BlimksActualGame::GoToNextLevel() {
    const bool isEndless = m_kind == LevelKind::Endless;
    // This compares the level just played, hence >= where OnNextLevelButtonClicked has >. If the
    // last number were 100, having played 100 leads to the hub here, while 100 as the next level
    // is still played there. An endless game has no last level.
    if (!isEndless && LevelNumber() >= MaxPlayableLevel::MaxLevelNumber) {
        GoToCollectionScene();
        return;
    }
    FinishEverything();
    // An endless game keeps its index, which FindLevel does not use for that kind; otherwise index
    // 34 is followed by 35.
    Configuration::SetLevelConfiguration(Configuration::levelIndexKey, isEndless ? m_levelIndex : m_levelIndex + 1);
    // Loads the scene that is running now, where PlayLevel loads m_gameplaySceneName.
    Configuration::PlayLevel(Scenes::ActiveName());
}

// Whichever way the level is left, the boosters chosen for it are spent: the next level chooses its own.
void BlimksActualGame::GoToWorldMap() {
    BoosterHelper::Finish();
    // Keeps a late tap from firing a shot while the next scene loads. A game without level data
    // has no shooter but can still be left this way.
    if (m_bubbleShooter) {
        m_bubbleShooter->GetBubbleLauncher()->SetShootingEnabled(false);
    }
    if (m_kind == LevelKind::Minimap) {
        LoadingScreen::LoadLevel(MinimapSceneName);
        Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::GAME_MINIMAP);
    } else {
        // BoosterHelper::Finish runs again in there, so it has to bear a repeated call.
        GoToCollectionScene();
    }
}

void BlimksActualGame::GoToCollectionScene() {
    BoosterHelper::Finish();
    InputLocker::Reset();
    // Going back to the hub ends the run of retries, and the next level counts its own from 0.
    UserLevelStats::Current().retryAmount = 0;
    StartRoutine(LevelReports::CheckSpecialSalesOnLiveOps());
    LoadingScreen::LoadLevel(m_collectionSceneName);
    Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::GAME_COLLECTION);
}

} // namespace Vektal
