#pragma once

#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Shooter/IBubbleManager.h"
#include "BubbleShooterFramework/Shooter/MultilayerDropUnanchoredBubblesCommand.h"

namespace Vektal {

class BubbleFireworkLauncher;

/// `BubbleShooter::Load` was given a level that cannot be played. The message says why.
struct InvalidLevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The centre of a level scene: it loads the level onto the board, lands the shots, keeps the books of what is popping
/// and dropping, and offers the steps of a turn. The order of those steps is not its business, but the state graph's.
/// Its owner gives it a board, then calls `Init`, `Load` and `StartGame`.
class BubbleShooter : public Component {
public:
    static constexpr int DefaultSecondChanceBubbles = 5;

    static void Describe(Fields<BubbleShooter>& fields);
    [[nodiscard]] static bool IsAppQuitting();

    [[nodiscard]] IBoard* GetBoard() const { return m_board; }
    void SetBoard(IBoard* board) { m_board = board; }
    /// Makes the launcher and binds to it. A second call starts over with a new one.
    void Init();
    /// `levelIndex` counts from 0. Throws `InvalidLevelError` before it has changed anything.
    virtual void Load(const LevelDataPtr& levelData, int levelIndex, bool testing);
    virtual void StartGame() = 0;
    void Finish();

    void Update() override;
    void OnDestroy() override { UnBind(); }
    void OnApplicationQuit() override;

    [[nodiscard]] BubbleLauncher* GetBubbleLauncher() const { return m_bubbleLauncher; }
    [[nodiscard]] BubbleQueue* GetBubbleQueue() const { return m_bubbleQueue; }
    /// Null if the launcher has none.
    [[nodiscard]] BubbleFireworkLauncher* GetFireworkLauncher() const;
    [[nodiscard]] const ColorRandomizerMap& ColorRandomizers() const { return m_colorRandomizers; }
    /// Empty after `Initialize`; the game adds its own.
    [[nodiscard]] BubbleManagerCollection& BubbleManagers() { return m_bubbleManagerCollection; }

    // The steps of a level. Each announces its end through its event, at once if the game has no sequence for it.
    void Intro() { IntroEvent.Invoke(); }
    void StartTurn();
    void EndTurn();
    void Win();
    void Lose();
    /// Without a count, `SecondChanceBubbles`.
    void SecondChance(std::optional<int> bubbleCount = std::nullopt);
    void DropUnanchoredBubbles() { m_dropUnanchoredBubbles.Execute(*m_board, m_firstRowIndex); }
    void DropAllBubbles();
    void DispatchActionEvent() { ActionEvent.Invoke(); }
    void DispatchSecondChance() { SecondChanceEvent.Invoke(); }

    [[nodiscard]] virtual bool IsGameWon() { return m_isWinCheatActivated || m_board->GetSize() == 0; }
    [[nodiscard]] virtual bool IsGameLost() { return m_bubbleQueue->BubbleCount() < 1; }
    /// Whether the boss, in a level that has one, has no life left.
    [[nodiscard]] virtual bool IsBossDefeated() const { return false; }
    /// After the graph has heard of a landing: the game may praise the next shot again.
    virtual void ResetShotFeedback() {}
    [[nodiscard]] bool GameIsOver() const { return m_gameIsOver; }
    /// For developers.
    virtual void ActivateWinCheat() { m_isWinCheatActivated = true; }

    [[nodiscard]] bool InputEnabled() const { return m_isInputEnabled; }
    void SetInputEnabled(bool enabled);
    /// Only switches the input off, and only if it is on: what is under way goes on.
    void Pause();
    void Resume();
    [[nodiscard]] bool Paused() const { return m_paused; }
    [[nodiscard]] bool MadeMove() const { return m_madeMove; }
    void SetMadeMove(bool madeMove);
    [[nodiscard]] int TurnCount() const { return m_turnCount; }
    /// The row whose bubbles hang from the ceiling.
    [[nodiscard]] int FirstRowIndex() const { return m_firstRowIndex; }

    /// A bubble is waiting to pop, or holds the turn.
    [[nodiscard]] bool BubblesArePopping() const { return !m_bubblesScheduledToPop.empty(); }
    [[nodiscard]] bool BubblesAreDropping() const { return !m_bubblesDropping.empty(); }
    [[nodiscard]] bool CurrentlyJiggling() const { return m_jigglingBubbles > 0; }
    [[nodiscard]] bool FinalBossBubbleDropped() const { return m_finalBossBubbleDropped; }
    /// The cell in which a shot that ends its flight at that point comes to rest, unless the place is too crowded.
    [[nodiscard]] std::optional<VectorHex> FindLandingCell(const IBubble& shot, Vec2 point,
                                                           const IBubble* hitBubble) const;
    /// The direction from the launcher, in degrees (90 is straight up), in which the front shot comes to rest in that
    /// cell: the middle of the run of such directions nearest to the straight line. None if no path ends there.
    [[nodiscard]] std::optional<float> FindAngleTo(VectorHex cell) const;

    /// A shooter has given its queue the shots of a level, and is about to fill the board.
    static inline Event<BubbleShooter*, const ILevelData*> LevelLoadingEvent;

    Event<> IntroEvent;
    Event<> TurnStartEvent;
    Event<> TurnEndEvent;
    /// The level's first throw; and every throw or swap.
    Event<> FirstActionEvent;
    Event<> ActionEvent;
    Event<bool> InputEnabledChangeEvent;
    Event<> WinEventStart;
    /// With whether the level was won.
    Event<bool> GameOverEvent;
    Event<> SecondChanceEvent;
    Event<BubbleQueue*> BubbleQueueSetEvent;

protected:
    virtual void Initialize();
    virtual void Bind();
    virtual void UnBind();

    // What the game does before a step takes effect.
    virtual Routine StartTurnSequence() { co_return; }
    virtual Routine EndTurnSequence() { co_return; }
    virtual Routine WinSequence() { co_return; }
    virtual Routine LoseSequence() { co_return; }
    [[nodiscard]] virtual int SecondChanceBubbles() const;

    virtual void OnBubbleLauncherStartedThrow(IBubble* thrownBubble);
    /// Lands the shot.
    virtual void OnBubbleLauncherFinishedThrow(IBubble* thrownBubble, IBubble* hitBubble);
    virtual void OnBubbleAddedOnBoard(IBubble* bubble);
    virtual void OnBubbleSwapped() { DispatchActionEvent(); }
    virtual void OnBubblePopped(IBubble* bubble);
    virtual void OnBubbleDropped(IBubble* bubble);
    /// Those within two steps that are staying.
    virtual std::vector<IBubble*> GetBubblesToJiggle(int originCol, int originRow);
    [[nodiscard]] virtual bool CanJiggle(const IBubble& bubble) const { return !bubble.IsLeaving(); }
    void SetGameIsOver() { m_gameIsOver = true; }

    // The pieces of `Load`, for a shooter that lays a level out in its own way.

    /// Checks the level, seeds the random numbers, sets the queue and the randomizers up, and empties the board.
    void BeginLoad(const ILevelData& levelData);
    /// A bubble with its properties and colour, not yet placed.
    IBubble* CreateLevelBubble(const BubbleTypeBubbleDataPair& data, int levelIndex);
    /// Into its own cell; back to the pool if that is not a valid one.
    void PlaceBubble(IBubble* bubble);
    void SetFirstRowIndex(int row) { m_firstRowIndex = row; }
    void PlaceCeiling();

    bool m_isWinCheatActivated = false;

private:
    Routine StartTurnRoutine();
    Routine EndTurnRoutine();
    Routine GameOverRoutine(bool didWin);
    Routine Jiggle(Ref<IBubble> bubble, VectorHex landingCell);
    [[nodiscard]] bool IsLandingVetoed(IBubble* thrownBubble, VectorHex cell);
    void PoolAfterPop(IBubble* bubble);

    void OnBubbleRemovedOnBoard(IBubble* bubble);
    void OnBubbleAddedOnQueue(IBubble* bubble);
    void OnBubbleScheduledToPop(IBubble* bubble, float delay);
    void OnBubbleLock(IBubble* bubble) { m_bubblesScheduledToPop.Add(bubble); }
    void OnBubbleUnlock(IBubble* bubble) { m_bubblesScheduledToPop.Remove(bubble); }
    void OnBubblePopEnded(IBubble* bubble);
    void OnBubbleDropEnded(IBubble* bubble);

    /// Calls a hook on those of `bubbles` that have it and are still on the board when their turn comes.
    template <class Handler, class... Parameters, class... Args>
    static void Notify(const std::vector<IBubble*>& bubbles, void (Handler::*hook)(Parameters...), Args... args) {
        for (IBubble* bubble : bubbles) {
            if (auto* handler = bubble->AsHandler<Handler>(); handler != nullptr && bubble->IsOnBoard()) {
                (handler->*hook)(args...);
            }
        }
    }

    Prefab m_bubbleLauncherPrefab;
    Ref<IBoard> m_board;
    Ref<BubbleLauncher> m_bubbleLauncher;
    Ref<BubbleQueue> m_bubbleQueue;
    Ref<BubbleFireworkLauncher> m_fireworkLauncher;
    ColorRandomizerMap m_colorRandomizers;
    BubbleManagerCollection m_bubbleManagerCollection;
    MultilayerDropUnanchoredBubblesCommand m_dropUnanchoredBubbles;

    OrderedSet<Ref<IBubble>> m_bubblesScheduledToPop;
    OrderedSet<Ref<IBubble>> m_bubblesDropping;
    int m_jigglingBubbles = 0;
    int m_firstRowIndex = 0;
    int m_turnCount = 0;
    bool m_isInputEnabled = false;
    bool m_paused = false;
    bool m_madeMove = false;
    bool m_gameIsOver = false;
    bool m_finalBossBubbleDropped = false;
};

} // namespace Vektal
