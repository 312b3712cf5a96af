// The shooter's life, the level load and the steps of a turn. BubbleShooterLanding.cpp has the rest.
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"

#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"
#include "BubbleShooterFramework/Queue/BubbleQueueLowWarning.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

// These line the ceiling's pattern up with the row below it.
constexpr Vec2 CeilingOffsetForEvenRow{-0.45f, -0.04f};
constexpr Vec2 CeilingOffsetForOddRow{0.03f, -0.04f};

PerRun<bool> s_isAppQuitting;

} // namespace

void BubbleShooter::Describe(Fields<BubbleShooter>& fields) {
    fields.Add("m_bubbleLauncherPrefab", &BubbleShooter::m_bubbleLauncherPrefab);
}

bool BubbleShooter::IsAppQuitting() {
    return *s_isAppQuitting;
}

void BubbleShooter::OnApplicationQuit() {
    *s_isAppQuitting = true;
}

BubbleFireworkLauncher* BubbleShooter::GetFireworkLauncher() const {
    return m_fireworkLauncher;
}

void BubbleShooter::Init() {
    // There is a launcher here only on a repeated call. The handlers and the queue must be dealt
    // with before its node is destroyed, because UnBind and ClearQueue still use the old objects.
    if (m_bubbleLauncher) {
        UnBind();
        m_bubbleQueue->ClearQueue();
        DestroyImmediate(m_bubbleLauncher->GetNode());
    }
    Initialize();
    Bind();
}

void BubbleShooter::Initialize() {
    m_bubblesScheduledToPop.clear();
    m_bubblesDropping.clear();
    m_bubbleManagerCollection.clear();
    m_madeMove = false;
    m_gameIsOver = false;
    m_finalBossBubbleDropped = false;
    m_isWinCheatActivated = false;

    const Node* launcher = Instantiate(m_bubbleLauncherPrefab);
    m_bubbleLauncher = launcher->GetComponent<BubbleLauncher>();
    m_bubbleQueue = launcher->GetComponent<BubbleQueue>();
    m_fireworkLauncher = launcher->GetComponent<BubbleFireworkLauncher>();
    // Listeners receive the queue before its Init, so they can subscribe ahead of anything Init
    // does. They must not expect a filled queue yet.
    BubbleQueueSetEvent.Invoke(m_bubbleQueue);

    // The board comes first, then the queue, then the launcher, since each is handed to the ones
    // after it.
    m_board->Init();
    m_bubbleQueue->Init(m_board);
    m_bubbleLauncher->Init(m_board, m_bubbleQueue);
    if (m_fireworkLauncher) {
        m_fireworkLauncher->Init(m_board, m_bubbleQueue);
    }
    if (auto* warning = launcher->GetComponent<BubbleQueueLowWarning>()) {
        warning->BindTo(this);
    }
}

// Every handler added here needs its counterpart in UnBind, or a second Init would leave the board
// calling it twice.
void BubbleShooter::Bind() {
    m_board->BubbleAddedEvent.Add(this, &BubbleShooter::OnBubbleAddedOnBoard);
    m_board->BubbleRemovedEvent.Add(this, &BubbleShooter::OnBubbleRemovedOnBoard);
    m_bubbleLauncher->BubbleLandedEvent.Add(this, &BubbleShooter::OnBubbleLauncherFinishedThrow);
    m_bubbleLauncher->BubbleThrownEvent.Add(this, &BubbleShooter::OnBubbleLauncherStartedThrow);
    m_bubbleQueue->BubbleAddedEvent.Add(this, &BubbleShooter::OnBubbleAddedOnQueue);
    m_bubbleQueue->BubbleSwapEvent.Add(this, &BubbleShooter::OnBubbleSwapped);
}

// The null tests matter because OnDestroy calls this even if Init never ran.
void BubbleShooter::UnBind() {
    if (m_board) {
        m_board->BubbleAddedEvent.Remove(this, &BubbleShooter::OnBubbleAddedOnBoard);
        m_board->BubbleRemovedEvent.Remove(this, &BubbleShooter::OnBubbleRemovedOnBoard);
    }
    if (m_bubbleLauncher) {
        m_bubbleLauncher->BubbleLandedEvent.Remove(this, &BubbleShooter::OnBubbleLauncherFinishedThrow);
        m_bubbleLauncher->BubbleThrownEvent.Remove(this, &BubbleShooter::OnBubbleLauncherStartedThrow);
    }
    if (m_bubbleQueue) {
        m_bubbleQueue->BubbleAddedEvent.Remove(this, &BubbleShooter::OnBubbleAddedOnQueue);
        m_bubbleQueue->BubbleSwapEvent.Remove(this, &BubbleShooter::OnBubbleSwapped);
    }
}

void BubbleShooter::Finish() {
    m_board->Finish();
    m_bubbleLauncher->Finish();
    m_bubbleQueue->Finish();
    Log::Warning("BubbleShooter.Finish() does not Finish colorRandomizers.");
}

void BubbleShooter::Update() {
    for (const auto& manager : m_bubbleManagerCollection) {
        manager->OnUpdate(m_board);
    }
}

void BubbleShooter::Load(const LevelDataPtr& levelData, int levelIndex, bool /*testing*/) {
    BeginLoad(*levelData);
    // The board must have its new size before any bubble is placed in it.
    m_board->Resize(m_board->ColCount(), levelData->rowCount + SpareRowCount);
    for (const BubbleTypeBubbleDataPair& data : levelData->bubbles) {
        PlaceBubble(CreateLevelBubble(data, levelIndex));
    }
    // Read only after all bubbles are placed, because randomizable ones get their colour while
    // they are being created.
    m_board->SetLevelBubbleColors(m_board->GetBubbleColorsOnBoard());
    // An anchor anywhere makes row 0 the first row. Otherwise it is the topmost row in use, so a
    // level whose bubbles start at row 3 has its ceiling at row 3.
    m_firstRowIndex = std::ranges::any_of(m_board->Cells(), &IBubble::IsAnchor) ? 0 : m_board->FirstOccupiedRow();
    PlaceCeiling();
}

void BubbleShooter::BeginLoad(const ILevelData& levelData) {
    // Has to stay ahead of everything else: a rejected level then leaves the queue, the
    // randomizers and the board as they were.
    if (const auto fault = FindLevelFault(levelData, *BubbleDatabase::Instance())) {
        throw InvalidLevelError(fmt::format("The level cannot be played: {}.", *fault));
    }
    Random::SeedLevel(Clock::Now().Millisecond());
    Time::RestartFixedSteps();
    m_bubbleQueue->SetStartingBubbles(levelData.startingBubbles);
    m_bubbleQueue->SetBubbleWeights(levelData.colorWeights);
    m_bubbleQueue->SetBubbleCount(levelData.BubbleCount());
    // The queue is set up by now, but the board still holds the previous level's bubbles, which
    // are removed further down.
    LevelLoadingEvent.InvokeSafely(this, &levelData);

    m_colorRandomizers.clear();
    for (const auto& randomizer : levelData.colorRandomizers) {
        randomizer->ResetActiveRandomBubble();
        // One randomizer is kept per type, so a later one of the same type replaces the earlier.
        m_colorRandomizers[randomizer->GetRandomType()] = randomizer;
    }

    // The list is copied before Clear, which would otherwise leave no way to reach the bubbles.
    // They go to the pool only once the board has let go of them.
    const std::vector<IBubble*> leftOver = m_board->Cells();
    m_board->Clear();
    for (const IBubble* bubble : leftOver) {
        PoolManager::PoolObject(bubble->GetNode());
    }
}

// Relies on BeginLoad having filled m_colorRandomizers for this level.
IBubble* BubbleShooter::CreateLevelBubble(const BubbleTypeBubbleDataPair& data, int levelIndex) {
    const Prefab prefab = BubbleDatabase::Instance()->GetBubblePrefab(data.bubbleType);
    auto* bubble = PoolManager::GetInstance<IBubble>(prefab, m_board->BubbleContainer());
    bubble->SetBoard(m_board);
    bubble->SetBubbleType(data.bubbleType);
    bubble->Load(data.bubbleData);
    if (auto* randomizable = bubble->AsHandler<IRandomizable>()) {
        // Binding comes before Randomize, which needs the randomizers, and both come after Load,
        // so the bubble already has its own data.
        randomizable->BindRandomizers(m_colorRandomizers);
        randomizable->Randomize();
    }
    bubble->OnLoadedIntoLevel(levelIndex);
    return bubble;
}

void BubbleShooter::PlaceBubble(IBubble* bubble) {
    // Must be read before SetCell, which may put the new bubble in its place.
    const IBubble* displaced = m_board->GetCell(bubble->Position(), bubble->Layer());
    m_board->SetCell(bubble->Position(), bubble, bubble->Layer());
    // One of the two may be left without a cell. If the new bubble got its place, that is the one
    // it displaced, if any; if it was refused, it is the new bubble itself. When two entries name
    // the same cell and layer, the later one stays.
    if (const IBubble* loose = bubble->IsOnBoard() ? displaced : bubble) {
        PoolManager::PoolObject(loose->GetNode());
    }
}

void BubbleShooter::PlaceCeiling() {
    Node* ceiling = m_board->Ceiling();
    if (ceiling == nullptr) {
        return;
    }
    const Vec2 firstCell = m_board->GetLocalPosition(VectorHex::FromColumnRowCoordinates(0, m_firstRowIndex));
    ceiling->SetLocalPosition({ceiling->LocalPosition().x, firstCell.y});
    if (auto* pattern = ceiling->GetComponentInChildren<SpriteRenderer>()) {
        // Comparing with 0 rather than 1 also covers negative rows, as -1 % 2 is -1 in C++.
        pattern->SetTextureOffset(m_firstRowIndex % 2 != 0 ? CeilingOffsetForOddRow : CeilingOffsetForEvenRow);
    }
}

void BubbleShooter::StartTurn() {
    StartRoutine(StartTurnRoutine());
}

Routine BubbleShooter::StartTurnRoutine() {
    // Everything below waits for the game's sequence. The count goes up before the hooks run, so
    // they already see the new turn number.
    co_await StartTurnSequence();
    ++m_turnCount;
    Notify(m_board->Cells(), &IHandleTurnStart::OnTurnStart);
    // Follows the hooks because they may take away bubbles that others hung from. Listeners of
    // TurnStartEvent then find the drops already begun.
    DropUnanchoredBubbles();
    TurnStartEvent.Invoke();
}

void BubbleShooter::EndTurn() {
    StartRoutine(EndTurnRoutine());
}

Routine BubbleShooter::EndTurnRoutine() {
    co_await EndTurnSequence();
    Notify(m_board->Cells(), &IHandleTurnEnd::OnTurnEnd);
    DropUnanchoredBubbles();
    TurnEndEvent.Invoke();
}

void BubbleShooter::Win() {
    // Sent at once, while GameOverEvent waits for the win sequence. A loss has no such early
    // signal.
    WinEventStart.Invoke();
    StartRoutine(GameOverRoutine(true));
}

void BubbleShooter::Lose() {
    StartRoutine(GameOverRoutine(false));
}

Routine BubbleShooter::GameOverRoutine(bool didWin) {
    co_await (didWin ? WinSequence() : LoseSequence());
    // Set before the event, so that listeners asking GameIsOver get true.
    m_gameIsOver = true;
    GameOverEvent.Invoke(didWin);
}

int BubbleShooter::SecondChanceBubbles() const {
    return DefaultSecondChanceBubbles;
}

void BubbleShooter::SecondChance(std::optional<int> bubbleCount) {
    // Comes first because the loop below is bounded by the new count. An explicit 0 is taken as 0
    // and does not fall back to the default.
    m_bubbleQueue->SetBubbleCount(bubbleCount ? *bubbleCount : SecondChanceBubbles());
    // Fills the visible queue but never beyond the shots left: with a size of 3 and a count of 5
    // it stops at 3, with a count of 2 at 2.
    while (m_bubbleQueue->Length() < std::min(m_bubbleQueue->Size(), m_bubbleQueue->BubbleCount())) {
        if (!m_bubbleQueue->GenerateNextBubble()) {
            Log::Error("There was a problem generating all the bubbles needed for the second chance!");
            // Without this, a failure to generate would repeat for ever, since the length would
            // not grow.
            break;
        }
    }
    m_bubbleQueue->Reposition();
    m_gameIsOver = false;
    DispatchSecondChance();
}

void BubbleShooter::DropAllBubbles() {
    for (IBubble* bubble : m_board->Cells()) {
        // Bubbles already on their way out are left to finish, and are not dropped a second time.
        if (!bubble->IsLeaving()) {
            bubble->Drop();
        }
    }
}

void BubbleShooter::SetInputEnabled(bool enabled) {
    const bool hasChanged = std::exchange(m_isInputEnabled, enabled) != enabled;
    // Passed on even if the value is unchanged: Init makes a new launcher and queue but keeps
    // m_isInputEnabled, so they may not match it yet. Only the event depends on a real change.
    m_bubbleLauncher->SetShootingEnabled(enabled);
    m_bubbleQueue->SetSwappingEnabled(enabled);
    if (hasChanged) {
        InputEnabledChangeEvent.Invoke(enabled);
    }
}

void BubbleShooter::Pause() {
    // Pausing while the input is off records nothing, so a later Resume does not switch on an
    // input that something else had switched off.
    if (m_isInputEnabled && !m_paused) {
        m_paused = true;
        SetInputEnabled(false);
    }
}

void BubbleShooter::Resume() {
    if (m_paused) {
        // m_paused is cleared only afterwards. Listeners of InputEnabledChangeEvent therefore see
        // Paused as true both when a pause begins and when it ends.
        SetInputEnabled(true);
        m_paused = false;
    }
}

void BubbleShooter::SetMadeMove(bool madeMove) {
    // The exchange stands first so that the value is stored in every case. The event is sent only
    // on the step from false to true: true, true sends it once, and setting false in between arms
    // it again.
    if (!std::exchange(m_madeMove, madeMove) && madeMove) {
        FirstActionEvent.Invoke();
    }
}

} // namespace Vektal
