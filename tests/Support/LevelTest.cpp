/*
 * Puts a camera rig, a shooter and a board under a fresh playfield node, loads a level given as
 * text, and shoots through the real launcher. `Load` must come first, since the other methods go
 * through the shooter that it makes. Shots and waits then step the engine until the launcher is
 * ready again or the game is over.
 */
#include "tests/Support/LevelTest.h"

#include "BubbleShooterFramework/Levels/LevelText.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void LevelTest::Play(std::string_view levelText) {
    Load(levelText);
    Start();
}

void LevelTest::Load(std::string_view levelText) {
    if (m_playfield) {
        // The launcher is found through the shooter, which hangs under the playfield, so it has to
        // go first.
        DestroyImmediate(Launcher().GetNode());
        DestroyImmediate(m_playfield);
    }
    m_playfield = Node::Create("Playfield");
    Instantiate(Prefab::Load("Gameplay/CameraRig"), m_playfield);
    m_shooter = Instantiate<BubbleShooter>(Prefab::Load(m_shooterPrefab), m_playfield);
    m_shooter->SetBoard(Instantiate<IBoard>(Prefab::Load(m_boardPrefab), m_playfield));
    m_shooter->GetComponent<StateGraph>()->SetVariable("SkipIntro", m_skipIntro);
    // Subscribed before `Init` and `Load`, so that no result is missed; a second chance empties
    // the result again, as play goes on.
    m_shooter->GameOverEvent.Add([this](bool didWin) { m_didWin = didWin; });
    m_shooter->SecondChanceEvent.Add([this] { m_didWin.reset(); });
    m_didWin.reset();
    m_shooter->Init();
    m_shooter->Load(LevelText::Parse(levelText), 0, true);
}

void LevelTest::Start() {
    m_shooter->StartGame();
    WaitForTurn();
}

void LevelTest::Fire(float degrees) {
    if (!Launcher().IsReady() ||
        !Launcher().ShootTowards(Queue().ActiveBubble()->GetNode()->Position() + Direction(degrees))) {
        throw std::runtime_error(fmt::format("the launcher does not fire at {} degrees", degrees));
    }
}

void LevelTest::Shoot(float degrees) {
    Fire(degrees);
    WaitForTurn();
}

float LevelTest::AngleTo(int col, int row) const {
    if (const auto degrees = m_shooter->FindAngleTo(VectorHex::FromColumnRowCoordinates(col, row))) {
        return *degrees;
    }
    throw std::runtime_error(fmt::format("no shot reaches column {} of row {}", col, row));
}

void LevelTest::WaitForLanding() {
    ASSERT_TRUE(RunUntil([this] { return !Launcher().IsShooting(); })) << "the shot never landed";
}

void LevelTest::WaitForTurn() {
    // The end of the game counts as well, since the launcher may never be ready again after the
    // last shot. A timeout ends only this method: the caller carries on with the failure recorded.
    ASSERT_TRUE(RunUntil([this] { return Launcher().IsReady() || m_shooter->GameIsOver(); }))
        << "the level is stuck in the state " << m_shooter->GetComponent<StateGraph>()->ActiveStateName();
}

IBubble* LevelTest::LoadShot(int bubbleType, BubbleColorMask color) {
    IBubble* bubble = Queue().ReplaceActiveBubble(bubbleType);
    // The default, colorless, leaves the new bubble's colour as it came.
    if (HasColor(color)) {
        bubble->SetBubbleColorMask(color);
    }
    return bubble;
}

std::string LevelTest::Picture(int layer) const {
    std::vector<std::string> rows;
    for (const IBubble* bubble : GetBoard().GetCells(layer)) {
        const BubbleColorMask color = bubble->GetBubbleColorMask();
        const bool isPlain = bubble->GetBubbleType() == NormalBubbleType && IsSingleColor(color);
        // Relies on cells coming row by row and left to right, as a smaller row or column would
        // cut off what is already written. Red at columns 0 and 1 and green at 3 of row 0, then
        // blue at column 1 of row 2, give "RR.G//.B".
        rows.resize(bubble->Row() + 1);
        rows.back().resize(bubble->Col(), '.');
        rows.back() += isPlain ? Strings::ToUpper(EnumName(color)).front() : '*';
    }
    return Strings::Join(rows, "/");
}

} // namespace Vektal
