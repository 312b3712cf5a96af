/*
 * Decides when each in-level tutorial opens and closes. A JSON table is read into one catalogue,
 * and at a level's start SelectLevelFtues picks from it by level, cohort and completion, keeping
 * plain pointers into that catalogue. Events of the shooter, its queue, the super, the boss and
 * the pre-level popup then either ask for a pick through ShowFtue or end the open one through
 * CloseEvent. An opening locks the inputs at once, waits in a coroutine until the screen is free,
 * and then narrows the inputs to what the tutorial allows. CloseCurFtue undoes this and may start
 * a follow-up.
 */
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Level/LevelController.h"
#include "Blimks/PlayPopups/SimplePopups.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "Blimks/Tutorial/FtueInitializer.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Input/MouseInput.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Resources.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Preferences.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <charconv>

namespace Vektal {

namespace {

/// The scene that lies between two others, whose unloading changes nothing.
constexpr std::string_view EmptyScene = "EmptyScene";
// These two apply when the game constants have no entry: the extra-bubbles tutorial then opens at
// exactly 10 bubbles left, once level 35 is won.
constexpr int DefaultMoreBubblesThreshold = 10;
constexpr int DefaultMoreBubblesLevelStart = 35;
/// What the pre-level popup's boosters are raised to by a tutorial.
constexpr int GrantedPrelevelStock = 2;

// Takes the whole text or nothing: "12" gives 12 and "-3" gives -3, while "12a", " 12", an empty
// text or a number too large for an int gives no value.
std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

// The boosters that are fired as a bubble; OnBubbleThrown uses this to note that one was used in
// the level.
bool IsShotBooster(int bubbleType) {
    return bubbleType == BubbleType::RainbowBubble || bubbleType == BubbleType::HorizontalZapBubble ||
           bubbleType == BubbleType::ColorClearBooster || bubbleType == BubbleType::VerticalZapBubble;
}

/// None for an empty name or "None"; false when the name is no booster at all.
bool ParseBooster(std::string_view name, std::optional<BoosterType>& booster) {
    // Emptied first, so a failed parse can't leave the caller with a booster from before.
    booster.reset();
    if (name.empty()) {
        return true;
    }
    const auto parsed = ParseEnum<BoosterType>(name, false);
    if (!parsed) {
        return false;
    }
    if (*parsed != BoosterType::None) {
        booster = *parsed;
    }
    return true;
}

} // namespace

// The instance is set before Init runs, so whatever Init reaches can already find the manager.
void FtueManager::CreateInstance(BlimksSaveService* saveService, IPopupService* popupService) {
    auto* manager = Scenes::CreatePersistent<FtueManager>("FtueManager");
    SetInstance(manager);
    manager->Init(saveService, popupService);
}

void FtueManager::Init(BlimksSaveService* saveService, IPopupService* popupService) {
    s_saveService = saveService;
    s_popupService = popupService;
    LoadFtueJson();
    // The constants may have arrived before this manager was there to hear their event, so they
    // are read here too; otherwise ConstantsLoadedEvent brings them later.
    if (GameConstants::ConstantsLoaded()) {
        ReadCohort();
    }
}

// Empties the catalogue, so it has to run before Init loads the table.
void FtueManager::Awake() {
    m_ftues.clear();
}

void FtueManager::Start() {
    _playerDataManager = PlayerDataManager::Instance();
}

void FtueManager::OnEnable() {
    GameConstants::ConstantsLoadedEvent.Add(this, &FtueManager::ReadCohort);
    Scenes::UnloadedEvent.Add(this, [this](const std::string& scene) { OnSceneUnloaded(scene); });
    BlimkLevelInfoPopup::LevelInfoPopupOpened.Add(this, &FtueManager::OnLevelInfoPopupOpened);
    BlimkLevelInfoPopup::LevelInfoPopupClosed.Add(this, &FtueManager::OnLevelInfoPopupClosed);
}

// Mirrors OnEnable and also lets go of the level, so a disabled manager keeps no handler on a
// shooter, queue or popup.
void FtueManager::OnDisable() {
    ResetLevelBindings();
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    Scenes::UnloadedEvent.RemoveAll(this);
    BlimkLevelInfoPopup::LevelInfoPopupOpened.RemoveAll(this);
    BlimkLevelInfoPopup::LevelInfoPopupClosed.RemoveAll(this);
}

void FtueManager::OnDestroy() {
    UnbindShooter();
}

// The catalogue

bool FtueManager::LoadFtueJson() {
    const auto text = Resources::ReadText(FtueTablePath);
    if (!text) {
        Log::Warning("There are no in-level tutorials: the table {} is missing.", FtueTablePath);
        // An empty table goes through the same path as a real one, so the open tutorial and the
        // old picks are dropped here as well.
        LoadFtueJson("[]", FtueTablePath);
        return false;
    }
    return LoadFtueJson(*text, FtueTablePath);
}

// Replaces the whole catalogue, or leaves it empty when the text does not read. No tutorial is
// picked afterwards: that waits for the next SetLevelData or pre-level popup.
bool FtueManager::LoadFtueJson(std::string_view text, std::string_view source) {
    // The level's picks point into the catalogue: they go with it.
    if (m_curShownFtue != nullptr) {
        // Comes before the picks are cleared, because closing may add the tutorial to
        // m_completedFtues, and that pointer must not outlive the old catalogue.
        CloseCurFtue(false);
    }
    SelectLevelFtues(nullptr);
    std::string why;
    auto catalogue = ReadFtueCatalogue(text, why);
    if (!catalogue) {
        Log::Warning("There are no in-level tutorials: the table {} does not read, as {}.", source, why);
        m_ftues.clear();
        return false;
    }
    m_ftues = std::move(*catalogue);
    return true;
}

// The cohort is compared only while a level's tutorials are being picked, so a change takes effect
// at the next selection.
void FtueManager::ReadCohort() {
    // With no such constant there is no cohort, and only tutorials for all are shown.
    currentCohort = GameConstants::TryGetString(ConstantKeys::FtueDataGroup).value_or("");
}

// Not a pure query: a completion found only in the old preference is copied into the save, so that
// the next call finds it in the list. Without a save service nothing counts as complete.
bool FtueManager::GetComplete(const Ftue& ftue) const {
    if (s_saveService == nullptr) {
        return false;
    }
    const auto& completed = s_saveService->GetPlayerData().completedFtues;
    if (std::ranges::find(completed, ftue.name) != completed.end()) {
        return true;
    }
    if (Preferences::GetInt(fmt::format("{}-{}", LegacyCompletionPrefix, ftue.name), 0) == 1) {
        SetComplete(ftue);
        return true;
    }
    return false;
}

// Appends without looking for the name first; GetComplete only asks whether the name is there, so
// a second entry does not change its answer.
void FtueManager::SetComplete(const Ftue& ftue) const {
    if (s_saveService != nullptr) {
        s_saveService->GetPlayerData().completedFtues.push_back(ftue.name);
    }
}

void FtueManager::TrackFTUEEvent(std::string_view eventName, const std::vector<std::string>& options) {
    Halvex::Analytics::FTUE_Event(eventName, options);
}

// Queries

bool FtueManager::IsCurrentLevelFtue() const {
    return std::ranges::any_of(m_ftues, [this](const Ftue& ftue) { return ftue.levelNumber == m_currentLevelNumber; });
}

bool FtueManager::IsSuperBuyFTUE() const {
    return IsFtueShown() && m_currentLevelNumber == SuperBuyFtueLevel;
}

// The flags are raised by AddBoosterMethod when a tutorial grants the booster inside a level, and
// lowered by SelectLevelFtues.
bool FtueManager::isBoosterFtue() const {
    return isRainbowBoosterFtue || isHorizontalZapBoosterFtue || isVerticalZapBoosterFtue || isColorClearBoosterFtue;
}

// True only from the moment the popup is taken in ShowFtueContinued; a tutorial still waiting in
// OpenWhenFree does not count.
bool FtueManager::IsFtueShown() const {
    return m_curShownPopup != nullptr;
}

// A level's start

void FtueManager::SetActualGame(LevelController* game) {
    m_blimksActualGame = game;
}

void FtueManager::SetLevelData(const ILevelData* levelData) {
    // The village's first level, played before its line starts (index -1), is its level 1 and teaches what level 1
    // does.
    const int index = BaseGameInitializer::GetLevelConfiguration<int>(BaseGameInitializer::levelIndexKey, 0);
    // Turns the index from 0 into a number from 1: index 4 is level 5, and both -1 and 0 are level
    // 1. It must be set before the selection, which filters by it.
    m_currentLevelNumber = std::max(index, 0) + 1;
    SelectLevelFtues(levelData);
    m_canShowFtues = true;
}

// Rebuilds all picks of a level from m_ftues; with no level data it only clears them. The picks
// are pointers to elements of that vector, so nothing may add, remove or move its elements while
// they are in use.
void FtueManager::SelectLevelFtues(const ILevelData* levelData) {
    m_startFtue = m_freezeFtue = m_superFullFtue = m_superActivatedFtue = nullptr;
    m_lowBubblesFtue = m_moreBubblesInGameFtue = m_secondChanceFtue = nullptr;
    m_lowBubbleAmount = m_moreBubblesInGameBubbleThreshold = m_moreBubblesInGameLevelStart = 0;
    m_turnFtues.clear();
    m_followupFtues.clear();
    // Completions that were still waiting for a win are dropped here, so a tutorial closed in a
    // level that was not won stays incomplete in the save.
    m_completedFtues.clear();
    m_obstaclesFtues.clear();
    m_hasBlockedSuper = false;
    isRainbowBoosterFtue = isHorizontalZapBoosterFtue = isVerticalZapBoosterFtue = isColorClearBoosterFtue = false;
    hasShotBooster = false;
    if (levelData == nullptr) {
        return;
    }

    // The first matching record in table order takes the slot and later ones are ignored. The
    // try_emplace calls below keep the same rule for turns and follow-ups.
    auto fill = [](Ftue*& slot, Ftue& ftue) {
        if (slot == nullptr) {
            slot = &ftue;
        }
    };
    for (Ftue& ftue : m_ftues) {
        if (ftue.levelNumber != m_currentLevelNumber && ftue.levelNumber != Ftue::EveryLevel) {
            continue;
        }
        if (GetComplete(ftue) || !ftue.IsFor(currentCohort)) {
            continue;
        }
        // A tutorial about an obstacle is kept only if the level holds that obstacle, and it never
        // reaches the switch, so its open condition plays no part. Several may be kept, in table
        // order; OnTurnStart hands them out one by one.
        if (ftue.IsObstacleFtue()) {
            const bool present = std::ranges::any_of(levelData->bubbles, [&ftue](const BubbleTypeBubbleDataPair& pair) {
                return pair.bubbleType == ftue.obstacleId;
            });
            if (present) {
                m_obstaclesFtues.push_back(&ftue);
            }
            continue;
        }
        switch (ftue.openCondition) {
        case Ftue::OpenCondition::START:
            fill(m_startFtue, ftue);
            break;
        case Ftue::OpenCondition::SUPER_FULL:
            fill(m_superFullFtue, ftue);
            break;
        case Ftue::OpenCondition::FREEZE:
            fill(m_freezeFtue, ftue);
            break;
        case Ftue::OpenCondition::SECOND_CHANCE:
            fill(m_secondChanceFtue, ftue);
            break;
        case Ftue::OpenCondition::SUPER_ACTIVATED:
            fill(m_superActivatedFtue, ftue);
            break;
        case Ftue::OpenCondition::TURN:
            // A parameter of "3" files the tutorial under turn 3; "0", a negative number or text
            // that is no number leaves it out.
            if (const auto turn = ParseDecimal(ftue.openConditionParam); turn && *turn > 0) {
                m_turnFtues.try_emplace(*turn, &ftue);
            }
            break;
        case Ftue::OpenCondition::FOLLOWUP:
            if (!ftue.openConditionParam.empty()) {
                // The key is the name of the tutorial that comes before: CloseCurFtue looks up the
                // name of the one it has just closed.
                m_followupFtues.try_emplace(ftue.openConditionParam, &ftue);
            }
            break;
        case Ftue::OpenCondition::LOW_BUBBLES:
            if (m_lowBubblesFtue == nullptr) {
                m_lowBubblesFtue = &ftue;
                // The amount is read only from the record that took the slot, so the two always
                // belong together. A parameter that is no number becomes 0, and the tutorial then
                // waits for a count of 0.
                m_lowBubbleAmount = ParseDecimal(ftue.openConditionParam).value_or(0);
            }
            break;
        case Ftue::OpenCondition::MORE_BUBBLES_INGAME_SHOWN:
            if (m_moreBubblesInGameFtue == nullptr) {
                m_moreBubblesInGameFtue = &ftue;
                m_moreBubblesInGameBubbleThreshold =
                    GameConstants::TryGetInt(ConstantKeys::MoreBubblesInGameBubblesLeftToActivate)
                        .value_or(DefaultMoreBubblesThreshold);
                m_moreBubblesInGameLevelStart = GameConstants::TryGetInt(ConstantKeys::MoreBubblesInGameLevelUnlock)
                                                    .value_or(DefaultMoreBubblesLevelStart);
            }
            break;
        }
    }
}

// Binding

void FtueManager::SetBubbleShooter(BubbleShooter* shooter) {
    // The old shooter is released before the reference changes, because UnbindShooter finds its
    // events through m_bubbleShooter.
    if (m_bubbleShooter && m_bubbleShooter.Get() != shooter) {
        UnbindShooter();
    }
    m_bubbleShooter = shooter;
    BindShooter();
}

// Can be called again for the same shooter, since it unbinds first. The launcher, the super and
// the boss are optional, and each is hooked up only where the shooter has it.
void FtueManager::BindShooter() {
    BubbleShooter* shooter = m_bubbleShooter.Get();
    if (shooter == nullptr) {
        return;
    }
    UnbindShooter();
    shooter->TurnStartEvent.Add(this, &FtueManager::OnTurnStart);
    shooter->TurnEndEvent.Add(this, [this] { CloseEvent(Ftue::CloseCondition::TURN_END); });
    shooter->FirstActionEvent.Add(this, [this] { CloseEvent(Ftue::CloseCondition::FIRST_ACTION); });
    shooter->ActionEvent.Add(this, [this] { CloseEvent(Ftue::CloseCondition::ACTION); });
    shooter->WinEventStart.Add(this, &FtueManager::OnWinStart);
    shooter->GameOverEvent.Add(this, &FtueManager::OnGameOver);
    if (BubbleLauncher* launcher = shooter->GetBubbleLauncher()) {
        launcher->BubbleThrownEvent.Add(this, &FtueManager::OnBubbleThrown);
    }
    if (auto* game = dynamic_cast<BlimksBubbleShooter*>(shooter)) {
        if (SuperManager* super = game->Super()) {
            super->SuperCompletelyFilled.Add(this, &FtueManager::OnSuperFull);
            super->SuperActivatedEvent.Add(this, &FtueManager::OnSuperActivated);
        }
    }
    if (auto* boss = dynamic_cast<BossBubbleShooter*>(shooter)) {
        boss->BossLifeChanged.Add(this, &FtueManager::OnBossLifeChanged);
        boss->BossCounterActivated.Add(this, &FtueManager::OnBossCounter);
    }
    // The queue may not exist yet when the shooter is set; in that case the shooter's event
    // delivers it to BindQueue later.
    if (BubbleQueue* queue = shooter->GetBubbleQueue()) {
        BindQueue(queue);
    } else {
        shooter->BubbleQueueSetEvent.Add(this, &FtueManager::BindQueue);
    }
}

// Moves the count handler from the old queue to the new one; a null queue only releases the old.
void FtueManager::BindQueue(BubbleQueue* queue) {
    if (m_boundQueue) {
        m_boundQueue->BubbleCountChangeEvent.RemoveAll(this);
    }
    m_boundQueue = queue;
    if (queue != nullptr) {
        queue->BubbleCountChangeEvent.Add(this, &FtueManager::OnBubbleCountChanged);
    }
}

void FtueManager::UnbindShooter() {
    // A launcher or queue handler added twice would open a tutorial twice: every handler goes before it is added.
    if (BubbleShooter* shooter = m_bubbleShooter.Get()) {
        // The events have different signatures, so they are handled through their common base,
        // which is enough to remove handlers by owner.
        for (Detail::EventBase* event : std::initializer_list<Detail::EventBase*>{
                 &shooter->TurnStartEvent, &shooter->TurnEndEvent, &shooter->FirstActionEvent, &shooter->ActionEvent,
                 &shooter->WinEventStart, &shooter->GameOverEvent, &shooter->BubbleQueueSetEvent}) {
            event->RemoveAll(this);
        }
        if (BubbleLauncher* launcher = shooter->GetBubbleLauncher()) {
            launcher->BubbleThrownEvent.RemoveAll(this);
        }
        if (auto* game = dynamic_cast<BlimksBubbleShooter*>(shooter)) {
            game->BossLifeChanged.RemoveAll(this);
            if (SuperManager* super = game->Super()) {
                super->SuperCompletelyFilled.RemoveAll(this);
                super->SuperActivatedEvent.RemoveAll(this);
            }
        }
        if (auto* boss = dynamic_cast<BossBubbleShooter*>(shooter)) {
            boss->BossCounterActivated.RemoveAll(this);
        }
    }
    // The queue is remembered apart from the shooter, so its handler is removed even when the
    // shooter reference is already empty.
    if (m_boundQueue) {
        m_boundQueue->BubbleCountChangeEvent.RemoveAll(this);
        m_boundQueue = nullptr;
    }
}

// Each of the three booster requests is tied to its own close condition and its own input flag,
// both of which go to OnToggle. A null popup, or one without a booster HUD, gets no handlers.
void FtueManager::BindLevelInfoPopup(BlimkLevelInfoPopup* popup) {
    UnbindLevelInfoPopup();
    m_levelInfoPopup = popup;
    LevelInfoBoosterHud* hud = popup != nullptr ? popup->BoosterHud() : nullptr;
    if (hud == nullptr) {
        return;
    }
    hud->StarShowerToggleRequested.Add(
        this, [this] { OnToggle(Ftue::CloseCondition::STARSHOWERTOGGLE, InputLocker::Inputs::STARSHOWERPREGAME); });
    hud->SuperFillToggleRequested.Add(
        this, [this] { OnToggle(Ftue::CloseCondition::SUPERFILLTOGGLE, InputLocker::Inputs::SUPERFILLPREGAME); });
    hud->MoreBubblesRequested.Add(
        this, [this] { OnToggle(Ftue::CloseCondition::MOREBUBBLESTOGGLE, InputLocker::Inputs::MOREBUBBLESPREGAME); });
}

void FtueManager::UnbindLevelInfoPopup() {
    if (m_levelInfoPopup) {
        if (LevelInfoBoosterHud* hud = m_levelInfoPopup->BoosterHud()) {
            hud->StarShowerToggleRequested.RemoveAll(this);
            hud->SuperFillToggleRequested.RemoveAll(this);
            hud->MoreBubblesRequested.RemoveAll(this);
        }
    }
    m_levelInfoPopup = nullptr;
}

void FtueManager::OnSceneUnloaded(std::string_view scene) {
    if (scene != EmptyScene) {
        ResetLevelBindings();
    }
}

// Closing comes first because it may change the super's block, which is reached through
// m_bubbleShooter; once that reference is cleared, the block could no longer be passed on.
void FtueManager::ResetLevelBindings() {
    // The next scene starts afresh: nothing follows, and nothing that was waiting to open opens there.
    CloseCurFtue(false);
    for (RoutineHandle& opening : m_openings) {
        opening.Stop();
    }
    // A stopped opening never reaches the line that would release the inputs ShowFtue locked, so
    // they are released here.
    if (!m_openings.empty()) {
        InputLocker::Reset();
    }
    m_openings.clear();
    UnbindShooter();
    UnbindLevelInfoPopup();
    m_bubbleShooter = nullptr;
    m_blimksActualGame = nullptr;
}

// Triggers

void FtueManager::OnLevelInfoPopupOpened(BlimkLevelInfoPopup* popup) {
    if (popup == nullptr) {
        return;
    }
    // The village asks before the level's scene exists: the level's tutorials are picked for its popup.
    if (!m_bubbleShooter) {
        m_currentLevelNumber = popup->LevelIndex() + 1;
        const LevelDataPtr level = LevelDatabase::GetLevelData(m_currentLevelNumber);
        SelectLevelFtues(level.get());
        m_canShowFtues = level != nullptr;
    }
    // Must be bound before the card is asked for: OpenWhenFree gives up on a start card when
    // m_levelInfoPopup is empty.
    BindLevelInfoPopup(popup);
    // Its card stands at the foot of the screen, where the popup's offers would peek out from behind it.
    if (CanShow(m_startFtue)) {
        popup->LeaveOffersOut();
    }
    // The slot may be null; CanShow refuses that, so no check is needed here.
    ShowFtue(m_startFtue);
}

// A late close from an earlier popup is ignored, or it would unbind the one that is open now.
void FtueManager::OnLevelInfoPopupClosed(BlimkLevelInfoPopup* popup) {
    if (popup != m_levelInfoPopup.Get()) {
        return;
    }
    // Its tutorial goes with it, or the inputs would stay narrowed after it.
    if (m_curShownFtue != nullptr && m_curShownFtue->IsStartCard()) {
        CloseCurFtue(false);
    }
    UnbindLevelInfoPopup();
}

// Hands out at most one obstacle tutorial per call, then the one filed under the current turn
// count. CloseCurFtue calls it again after an obstacle tutorial, so with two obstacles in the
// level the second can follow in the same turn.
void FtueManager::OnTurnStart() {
    if (!m_obstaclesFtues.empty()) {
        Ftue* obstacle = m_obstaclesFtues.front();
        // Taken off the list before it is shown, so the next call moves on to the next obstacle.
        m_obstaclesFtues.erase(m_obstaclesFtues.begin());
        ShowFtue(obstacle);
    }
    if (m_bubbleShooter) {
        if (const auto found = m_turnFtues.find(m_bubbleShooter->TurnCount()); found != m_turnFtues.end()) {
            ShowFtue(found->second);
        }
    }
}

void FtueManager::OnBubbleThrown(IBubble* bubble) {
    if (bubble == nullptr) {
        return;
    }
    const int type = bubble->GetBubbleType();
    // The block is there until the super is used: throwing a super bubble lifts it.
    if (BubbleType::IsSuper(type) && m_hasBlockedSuper) {
        SetSuperBlocked(false);
    }
    if (IsShotBooster(type)) {
        hasShotBooster = true;
    }
}

void FtueManager::OnBubbleCountChanged(int count, bool hasBeenLow) {
    // The tutorial shows the offer of extra bubbles, so it comes where the HUD offers them: once the level's own hub
    // has won the level of the threshold. It is shown once, and would be spent a level early on a screen without it.
    const int highestWon = LevelController::FurthestLevelNumber() - 1;
    // The count has to hit the threshold exactly: with 10, a drop from 11 to 9 in one step opens
    // nothing. With a level start of 35, the furthest level must be at least 36, which makes
    // highestWon 35. When this tutorial is asked for, the low-bubbles one is passed over for that
    // change.
    if (m_moreBubblesInGameFtue != nullptr && count == m_moreBubblesInGameBubbleThreshold &&
        highestWon >= m_moreBubblesInGameLevelStart && m_moreBubblesInGameFtue->shownCount == 0) {
        ShowFtue(m_moreBubblesInGameFtue);
    } else if (m_lowBubblesFtue != nullptr && count == m_lowBubbleAmount && !hasBeenLow &&
               m_lowBubblesFtue->shownCount <= 3) {
        ShowFtue(m_lowBubblesFtue);
    }
}

// The first fill spends the level's pick; later fills, or a level without one, instead close a
// tutorial that was waiting for a full super.
void FtueManager::OnSuperFull() {
    if (m_superFullFtue != nullptr) {
        ShowFtue(std::exchange(m_superFullFtue, nullptr));
    } else {
        CloseEvent(Ftue::CloseCondition::SUPER_FULL);
    }
}

void FtueManager::OnSuperActivated() {
    // The tutorial that asked for the tap is closed first. The other way round, closing would
    // reset the input lock that ShowFtue sets for the new one.
    CloseEvent(Ftue::CloseCondition::TAP_SUPER);
    if (m_superActivatedFtue != nullptr) {
        ShowFtue(std::exchange(m_superActivatedFtue, nullptr));
    }
}

// Several life changes within the delay start several routines. That is harmless, as the first to
// wake marks the tutorial as shown and the others then find it so.
void FtueManager::OnBossLifeChanged(float /*life*/) {
    if (m_freezeFtue != nullptr && !m_freezeFtue->shown) {
        StartRoutine(FreezeRoutine());
    }
}

Routine FtueManager::FreezeRoutine() {
    co_await Seconds(FreezeDelay);
    // Checked again after the wait, since the boss's counter may have opened the tutorial
    // meanwhile, or another level may have cleared the pick.
    if (m_freezeFtue != nullptr && !m_freezeFtue->shown) {
        ShowFtue(m_freezeFtue);
    }
}

void FtueManager::OnBossCounter() {
    if (m_freezeFtue != nullptr && !m_freezeFtue->shown) {
        ShowFtue(m_freezeFtue);
    }
}

void FtueManager::OnWinStart() {
    // Stays off until SetLevelData or a pre-level popup turns it on again. Openings that are
    // already waiting are dropped too, as OpenWhenFree checks it after its wait.
    m_canShowFtues = false;
}

// Only a win writes the waiting completions to the save. Tutorials with saveCompleteImmediately
// are not in the list, because CloseCurFtue has already recorded them.
void FtueManager::OnGameOver(bool won) {
    if (!won) {
        return;
    }
    for (const Ftue* ftue : m_completedFtues) {
        SetComplete(*ftue);
    }
}

void FtueManager::OnToggle(Ftue::CloseCondition condition, InputLocker::Inputs flag) {
    // Closing resets the input lock, so the flag is taken out afterwards; in the other order the
    // button would be usable again at once.
    CloseEvent(condition);
    InputLocker::SetAllowedInputs(InputLocker::AllowedInputs() & ~flag);
}

// Gathers the three ways to go on from a card: its OK button, a tap and the back key. Each ends in
// CloseEvent or in the OK button, so a card that does not close on TAP stays open.
void FtueManager::LateUpdate() {
    if (std::exchange(m_okPressed, false)) {
        CloseEvent(Ftue::CloseCondition::TAP);
    }
    // Worked out after the OK press is handled, so a card closed just above no longer counts.
    // While the card or the popup service is in transition, taps and the back key do nothing.
    const bool cardAtRest = s_popupService != nullptr && !s_popupService->IsTransitioning() && m_curShownPopup &&
                            m_curShownPopup->IsOn() && !m_curShownPopup->IsTransitioning();
    // A release after a press, or both within one frame, is a tap.
    const MouseInput::Pointer pointer = MouseInput::GetMouse();
    // Pressed in one frame and released in the next: wasDown carries the press over. A release
    // with no press seen before it is not a tap. On a card with an OK button, only the button goes
    // on.
    if (pointer.isUp && (wasDown || pointer.isDown) && cardAtRest && !m_curShownPopup->HasOkButton()) {
        CloseEvent(Ftue::CloseCondition::TAP);
    }
    wasDown = pointer.isDown;
    // The back key goes on from a card as its tap or its OK button does.
    if (Input::GetKeyUp(Key::Escape) && cardAtRest && m_curShownPopup) {
        if (m_curShownPopup->HasOkButton()) {
            m_curShownPopup->PressOkButton();
        } else {
            CloseEvent(Ftue::CloseCondition::TAP);
        }
    }
}

// Showing and closing

bool FtueManager::CanShow(const Ftue* ftue) const {
    if (ftue == nullptr || BaseGameInitializer::GetLevelConfiguration<bool>(BaseGameInitializer::isTestingKey) ||
        !m_canShowFtues) {
        return false;
    }
    // The table teaches the village's own line of levels: a level of the map, which has a tutorial of its own, a
    // practice level, an endless or a minimap level has none.
    return !m_blimksActualGame ||
           (m_blimksActualGame->IsVillageLevel() && m_blimksActualGame->Kind() == LevelKind::Regular);
}

// Only requests the opening. A tutorial that was shown before is opened again all the same;
// callers that want it once must check shown or shownCount, or empty their slot, as they do above.
void FtueManager::ShowFtue(Ftue* ftue) {
    if (!CanShow(ftue)) {
        return;
    }
    if (!ftue->shown || (ftue->maxLevelToShow > 0 && m_currentLevelNumber >= ftue->maxLevelToShow)) {
        ftue->shown = true;
        ++ftue->shownCount;
        TrackFTUEEvent(FTUE_START_EVENT_ID, {std::string(FTUE_NAME_PARAM), ftue->name});
        Halvex::Analytics::Tutorial_Event(ftue->name);
        Halvex::Analytics::FTUELandmark_Event(ftue->stepNumber);
    }
    // Locked from the request on, so that the player can't act during the wait. From here
    // OpenWhenFree has to release or narrow the inputs on each way out, and ResetLevelBindings
    // does so if it stops the routine.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    // Finished openings are cleared out here, so the list doesn't grow through a level.
    std::erase_if(m_openings, [](const RoutineHandle& opening) { return !opening.IsRunning(); });
    m_openings.push_back(StartRoutine(OpenWhenFree(ftue)));
}

// Waits until the popup service is still, no other tutorial is up and, except for a start card, no
// popup is active. Without a popup service there is no wait, and ShowFtueContinued then refuses.
Routine FtueManager::OpenWhenFree(Ftue* ftue) {
    // The pre-level popup that a starting tutorial belongs to stays open under it.
    const bool isStart = ftue->IsStartCard();
    co_await While([this, isStart] {
        return s_popupService != nullptr &&
               (s_popupService->IsTransitioning() || (!isStart && s_popupService->ActivePopup() != nullptr) ||
                m_curShownPopup != nullptr);
    });
    co_await EndOfFrame();
    // A win in the meantime, or a pre-level popup gone, leaves nothing to open.
    if (!m_canShowFtues || (isStart && !m_levelInfoPopup) || !ShowFtueContinued(ftue)) {
        InputLocker::Reset();
        co_return;
    }
    InputLocker::SetAllowedInputs(ftue->AllowedMask());
}

// Returns false before it has changed any state when the booster or the popup is unknown, so the
// caller only has to release the inputs.
bool FtueManager::ShowFtueContinued(Ftue* ftue) {
    std::optional<BoosterType> booster;
    if (!ParseBooster(ftue->addBooster, booster)) {
        Log::Warning("The tutorial {} grants the booster {}, which there is not; it is skipped.", ftue->name,
                     ftue->addBooster);
        return false;
    }
    auto* popup = s_popupService != nullptr ? s_popupService->GetPopup<AnimatorPopup>(ftue->prefabName) : nullptr;
    if (popup == nullptr) {
        Log::Warning("The tutorial {} names the popup {}, which there is not; it is skipped.", ftue->name,
                     ftue->prefabName);
        return false;
    }
    // Set before the timeout starts, since CloseEvent works on the current tutorial and would
    // ignore the timeout without it.
    m_curShownFtue = ftue;
    m_curShownPopup = popup;
    if (ftue->ClosesOn(Ftue::CloseCondition::TIMEOUT)) {
        runningTimeoutRoutine = StartRoutine(TimeoutRoutine());
    }
    // A one-panel popup fills itself from the record; another popup is filled by its
    // FtueInitializer, and one with neither is shown as it is.
    if (auto* panel = dynamic_cast<FtueOnePanelPopup*>(popup)) {
        panel->InitPopup(ftue);
    } else if (auto* initializer = popup->GetComponent<FtueInitializer>()) {
        initializer->Initialize(*ftue);
    }
    ShowWhoStandsAtTheLauncher(*popup, *ftue);
    // A start card bypasses the popup service, which would close the pre-level popup beneath it.
    // CloseCurFtue has to make the same distinction when it takes the card down.
    if (!ftue->IsStartCard()) {
        s_popupService->OpenAndCloseOthers(popup);
        if (m_bubbleShooter && m_bubbleShooter->GetBubbleLauncher() != nullptr) {
            m_bubbleShooter->GetBubbleLauncher()->SetFirstTouch(false);
        }
    } else {
        popup->SetGameObjectActive(true);
        popup->SetIsOn(true);
    }
    if (booster) {
        AddBoosterMethod(*booster);
    }
    // The press counts once the frame's other handlers of the button have run: the free super fill's button sells
    // for nothing only while its tutorial is still on screen.
    m_okPressed = false;
    popup->RegisterOkPressed([this] { m_okPressed = true; });
    return true;
}

void FtueManager::ShowWhoStandsAtTheLauncher(AnimatorPopup& popup, const Ftue& ftue) const {
    auto* shooter = dynamic_cast<BlimksBubbleShooter*>(m_bubbleShooter.Get());
    const BlimkBoard* board = shooter != nullptr ? shooter->GetBlimkBoard() : nullptr;
    auto* initializer = popup.GetComponent<FtueInitializer>();
    if (board == nullptr || initializer == nullptr || FtueInitializer::SetsPicture(ftue, PortraitSlot)) {
        return;
    }
    // The card speaks for the hero, who cannot while the board holds them captive: whoever stands in for them does.
    if (const std::string standIn = board->StandInForTheHero(); !standIn.empty()) {
        initializer->ShowPicture(PortraitSlot, std::string(PortraitsFolder) + standIn);
    }
}

// What is granted depends on where the player is. On the pre-level popup the three boosters
// offered there are raised to a stock of 2. Elsewhere a super fill is raised to 2 in the save,
// while each of the four shot boosters gets one more, whatever the stock.
void FtueManager::AddBoosterMethod(BoosterType booster) {
    BlimksPlayerData* record = s_saveService != nullptr ? &s_saveService->GetPlayerData() : nullptr;
    if (LevelInfoBoosterHud* hud = m_levelInfoPopup ? m_levelInfoPopup->BoosterHud() : nullptr) {
        if (booster == BoosterType::SuperFill || booster == BoosterType::DragonFly ||
            booster == BoosterType::MoreBubbles) {
            const int stock = hud->Count(booster);
            // A stock of 0 gets 2 more and a stock of 1 gets 1. At 2 the amount added is 0, but
            // the booster is still switched on. From 3 up it is left alone.
            if (stock <= GrantedPrelevelStock) {
                hud->SetCount(booster, GrantedPrelevelStock);
                if (hud->playerData != nullptr) {
                    hud->playerData->boosterInventory.Add(booster, GrantedPrelevelStock - stock);
                }
                hud->EnforceActive(booster);
            }
        }
    } else {
        if (booster == BoosterType::SuperFill && record != nullptr) {
            const int stock = record->boosterInventory.GetQuantity(BoosterType::SuperFill);
            if (stock <= GrantedPrelevelStock) {
                record->boosterInventory.Add(BoosterType::SuperFill, GrantedPrelevelStock - stock);
            }
        }
        struct Grant {
            BoosterType type;
            const char* key;
            bool FtueManager::* flag;
        };
        // Ties each shot booster to its inventory key and to the flag it raises. A new row also
        // needs its flag cleared in SelectLevelFtues and tested in isBoosterFtue.
        static constexpr Grant Grants[] = {
            {BoosterType::RainbowBubble, InventoryKeys::RainbowBubbleBooster, &FtueManager::isRainbowBoosterFtue},
            {BoosterType::HorizontalZap, InventoryKeys::HorizontalZapBooster, &FtueManager::isHorizontalZapBoosterFtue},
            {BoosterType::VerticalZap, InventoryKeys::VerticalWhirlBooster, &FtueManager::isVerticalZapBoosterFtue},
            {BoosterType::ColorClear, InventoryKeys::ColorClearBooster, &FtueManager::isColorClearBoosterFtue},
        };
        for (const Grant& grant : Grants) {
            if (grant.type == booster) {
                if (PlayerDataManager* store = PlayerDataManager::Instance()) {
                    store->AddToStock(grant.key, 1);
                }
                this->*grant.flag = true;
            }
        }
    }
    // Sent after the grants, so that the reported balance already includes them.
    if (PlayerDataManager* store = PlayerDataManager::Instance()) {
        store->SendEvent_ResourceBalance();
    }
}

// Any event may call this at any time: it does nothing unless a tutorial is open and its record
// lists that condition.
void FtueManager::CloseEvent(Ftue::CloseCondition condition) {
    if (m_curShownFtue == nullptr || !m_curShownFtue->ClosesOn(condition)) {
        return;
    }
    // Sent before closing, which clears m_curShownFtue and with it the name.
    TrackFTUEEvent(FTUE_CLOSE_EVENT_ID, {std::string(FTUE_NAME_PARAM), m_curShownFtue->name});
    CloseCurFtue(true);
}

Routine FtueManager::TimeoutRoutine() {
    co_await Seconds(TIMEOUT_DURATION);
    // The routine gives up its own handle first, because CloseCurFtue stops whatever that handle
    // holds and would otherwise stop the routine that is calling it.
    runningTimeoutRoutine = {};
    CloseEvent(Ftue::CloseCondition::TIMEOUT);
}

void FtueManager::SetSuperBlocked(bool blocked) {
    // Kept here even when there is no super to pass it to, since CloseCurFtue and OnBubbleThrown
    // decide by this flag.
    m_hasBlockedSuper = blocked;
    if (auto* game = dynamic_cast<BlimksBubbleShooter*>(m_bubbleShooter.Get())) {
        if (SuperManager* super = game->Super()) {
            super->SetSuperBlock(blocked);
        }
    }
}

// Also works with nothing open: it then only resets the inputs and the timeout. With chain false
// no other tutorial follows, as is wanted when the scene, the catalogue or the pre-level popup
// goes away.
void FtueManager::CloseCurFtue(bool chain) {
    InputLocker::Reset();
    // Cleared at the start, so a close event raised during the steps below finds no open tutorial
    // and can't close it twice.
    Ftue* shown = std::exchange(m_curShownFtue, nullptr);
    m_okPressed = false;
    if (shown != nullptr) {
        const auto& allowed = shown->allowedInputs;
        // A tutorial that allows the super flips the block: the first one to close blocks the
        // super and the next one frees it. Any other tutorial only lifts a block that is there.
        if (std::ranges::find(allowed, InputLocker::Inputs::SUPER) != allowed.end()) {
            SetSuperBlocked(!m_hasBlockedSuper);
        } else if (m_hasBlockedSuper) {
            SetSuperBlocked(false);
        }
        if (shown->saveCompleteImmediately) {
            SetComplete(*shown);
        } else {
            m_completedFtues.push_back(shown);
        }
    }
    // Stopped with its tutorial, or the timer could run on and close the one that opens next.
    runningTimeoutRoutine.Stop();
    runningTimeoutRoutine = {};
    if (AnimatorPopup* popup = m_curShownPopup.Get()) {
        // The start card is switched off only once its outro has ended. Old handlers are removed
        // first, so that a repeated close leaves just one, and that one removes itself when it
        // runs.
        if (shown != nullptr && shown->IsStartCard()) {
            popup->OutroEndEvent.RemoveAll(this);
            popup->OutroEndEvent.Add(this, [this](IPopup* closed) {
                closed->OutroEndEvent.RemoveAll(this);
                closed->SetGameObjectActive(false);
            });
            popup->SetIsOn(false);
        } else if (s_popupService != nullptr) {
            s_popupService->ClosePopup(popup);
        }
    }
    // OpenWhenFree waits for this to become empty, so a tutorial that is still waiting can open
    // only after it.
    m_curShownPopup = nullptr;
    if (shown == nullptr || !chain) {
        return;
    }
    if (const auto followup = m_followupFtues.find(shown->name); followup != m_followupFtues.end()) {
        ShowFtue(followup->second);
    }
    // Goes on to the next obstacle without waiting for another turn.
    if (shown->IsObstacleFtue()) {
        OnTurnStart();
    }
}

} // namespace Vektal
