#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "tests/Support/UiTest.h"

namespace Vektal {

/// Plays a level, written in the notation of `LevelText`, through the real launcher and state graph.
///
///     Play(R"(start: R
///             R R G . . . . . . . .)");
///     ShootAt(0, 1);
///     EXPECT_EQ(Picture(), "..G");
class LevelTest : public UiTest {
protected:
    /// Builds the playfield, loads the level and waits for the first turn. A second call starts afresh.
    void Play(std::string_view levelText);
    /// The same without starting the graph, for subscribing first; `Start` does the rest.
    void Load(std::string_view levelText);
    void Start();

    // 90 degrees is straight up. `Fire` returns at the throw; `Shoot` also waits for the next turn or the level's end.
    void Fire(float degrees);
    void Shoot(float degrees);
    /// So that the shot comes to rest in that cell, straight if it can. Throws if no angle leads there.
    void FireAt(int col, int row) { Fire(AngleTo(col, row)); }
    void ShootAt(int col, int row) { Shoot(AngleTo(col, row)); }
    [[nodiscard]] float AngleTo(int col, int row) const;
    /// Runs until the shot in flight has landed; the pops that it scheduled without delay have happened by then.
    void WaitForLanding();
    void WaitForTurn();
    /// Puts a bubble of that type at the front of the queue, in place of the one there.
    IBubble* LoadShot(int bubbleType, BubbleColorMask color = BubbleColorMask::colorless);

    [[nodiscard]] BubbleShooter& Shooter() const { return *m_shooter; }
    [[nodiscard]] IBoard& GetBoard() const { return *m_shooter->GetBoard(); }
    [[nodiscard]] BubbleQueue& Queue() const { return *m_shooter->GetBubbleQueue(); }
    [[nodiscard]] BubbleLauncher& Launcher() const { return *m_shooter->GetBubbleLauncher(); }
    /// Null for an empty cell, or a bubble of another class.
    template <class T = IBubble>
    [[nodiscard]] T* At(int col, int row, int layer = 0) const {
        return dynamic_cast<T*>(GetBoard().GetCell(col, row, layer));
    }
    /// One layer as "RR.G/.*B": rows parted by "/", without the empty cells at their ends. Any bubble but a normal
    /// one of a single colour is a "*".
    [[nodiscard]] std::string Picture(int layer = 0) const;

    /// Set these before `Play` to use the game's own classes.
    std::string m_boardPrefab = "Gameplay/Board";
    std::string m_shooterPrefab = "Gameplay/Shooter";
    bool m_skipIntro = true;
    /// Empty while the level is being played.
    std::optional<bool> m_didWin;

private:
    Ref<Node> m_playfield;
    Ref<BubbleShooter> m_shooter;
};

} // namespace Vektal
