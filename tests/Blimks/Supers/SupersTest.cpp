/*
 * Plays levels written as small text pictures to check the supers: what they mark while aimed,
 * what they pop and when, how their meter fills and which sounds run, along with the aim line
 * booster and the ghost. A test usually starts a level, loads the super, aims with the finger held
 * down and then releases. MarkedCells reads the drawn preview back as board cells, which lets a
 * test compare it with the bubbles that really pop. The turn has to end before the board is read
 * or the next level starts.
 */
#include "Blimks/AimLine/BaseImpactAimline.h"
#include "Blimks/AimLine/BlimkAimLine.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Storage/Preferences.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "tests/Support/BlimksLevelTest.h"

#include <set>

namespace Vektal {
namespace {

/// Full but for a shaft up the middle to row 8, and without a match anywhere near.
constexpr std::string_view Wall = R"(
    R G B R G B R G B R G
     B R G B R G B R G B
    R G B R G B R G B R G
     B R G B R G B R G B
    R G B R G B R G B R G
     B R G B R G B R G B
    R G B R G B R G B R G
     B R G B R G B R G B
    R G B R G . R G B R G
     B R G B . . B R G B)";

class SupersTest : public BlimksLevelTest {
protected:
    // The rows are appended as they are, so a test may put further header lines of its own in
    // front of them. By default 20 pops fill the meter.
    void PlayWithSuper(std::string_view type, std::string_view rows = Wall, int needed = 20) {
        Play(fmt::format("super: {}\nsuper-color: R\nsuper-bubbles: {}\n{}", type, needed, rows));
    }
    // Fills the meter without any pops. That step is needed because ActivateSuper does nothing
    // while the meter is short of full.
    void LoadSuper() {
        Super().Fill();
        GameShooter().ActivateSuper();
    }
    // Takes a point 4 world units from the first spawn point along the angle and converts it,
    // since presses are given in screen coordinates.
    [[nodiscard]] Vec2 AimPoint(float degrees) const {
        return Camera::Main()->WorldToScreen(Queue().GetPositionOfSpawnPoint(0) + Direction(degrees) * 4.0f);
    }
    // Presses without releasing, so the preview stays up. The two frames give it time to be drawn.
    void Aim(float degrees) {
        Press(AimPoint(degrees));
        RunFrames(2);
    }
    // Maps each mark to a cell by its position. As a set it hides duplicates, which is why the
    // preview's own list is checked for them separately.
    [[nodiscard]] std::set<VectorHex> MarkedCells() const {
        std::set<VectorHex> cells;
        for (const Node* mark :
             dynamic_cast<BlimkAimLine&>(*Launcher().GetAimLine()).ActivePreview()->ActiveImpacts()) {
            cells.insert(GetBoard().GetIndexFromWorldPoint(mark->Position()));
        }
        return cells;
    }
};

TEST_F(SupersTest, EachPopsWhatItsPreviewMarkedAndOnTime) {
    struct Case {
        std::string_view type;
        float degrees;
        /// With the landing cell; 0 for one that has no fixed shape.
        std::size_t marks;
        // Seconds from the super going off. Bomb pops at a single moment, 0.2, while North runs
        // from 0.29 to 0.83. Where marks is 0 the times are not checked.
        double firstPop, lastPop;
    };
    for (const Case& each : {Case{"Bomb", 90, 19, 0.2, 0.2}, Case{"North", 90, 18, 0.29, 0.83},
                             Case{"V Split", 90, 17, 0.4, 1}, Case{"Bounce", 48, 0, 0, 0}}) {
        SCOPED_TRACE(each.type);
        PlayWithSuper(each.type);
        LoadSuper();
        Aim(each.degrees);
        std::set<VectorHex> expected = MarkedCells();
        // Counted before the next step removes the empty cells, because the expected numbers
        // include the landing cell.
        const std::size_t marks = expected.size();
        // An empty cell, such as the one the shot will land in, is marked but has nothing in it to
        // pop.
        std::erase_if(expected, [this](VectorHex cell) { return GetBoard().GetCells(cell).empty(); });

        double wentOff = 0;
        std::set<VectorHex> popped;
        std::vector<double> times;
        // The zero point for the times collected below; it must be set before the first pop.
        GameBoard().SuperActivated.Add([&](IBubble*) { wentOff = Time::Now(); });
        for (IBubble* bubble : GetBoard().Cells()) {
            bubble->PopEvent.Add(&GameBoard(), [&](IBubble* gone) {
                popped.insert(gone->Position());
                times.push_back(Time::Now() - wentOff);
            });
        }
        Release();
        RunFrames(2);
        WaitForTurn();
        // The last pops come up to a second after the super goes off, so the board gets time
        // beyond the end of the turn.
        RunSeconds(2);

        // Two empty sets would also be equal, so the comparison needs a preview of some size.
        ASSERT_GT(expected.size(), 10U);
        EXPECT_EQ(popped, expected);
        EXPECT_TRUE(MarkedCells().empty());
        EXPECT_EQ(Super().FillValue(), 0) << "a super's pops feed nothing";
        if (each.marks > 0) {
            EXPECT_EQ(marks, each.marks);
            EXPECT_NEAR(times.front(), each.firstPop, 0.02);
            EXPECT_NEAR(times.back(), each.lastPop, 0.02);
        }
    }
}

TEST_F(SupersTest, WhatThePreviewWouldMarkAlongAPathIsWhatItDrawsWhenAimedThere) {
    for (const std::string_view type : {"Bomb", "North", "V Split", "Bounce"}) {
        SCOPED_TRACE(type);
        PlayWithSuper(type);
        LoadSuper();
        const auto& aimLine = dynamic_cast<const BlimkAimLine&>(*Launcher().GetAimLine());
        // Pressed once; the angles that follow drag the same press along and do not start a new
        // aim.
        Aim(90);
        for (const float degrees : {40.0f, 62.0f, 90.0f, 131.0f}) {
            SCOPED_TRACE(degrees);
            MoveTo(AimPoint(degrees));
            RunFrames(2);
            const auto previewed = aimLine.PreviewedCells(Launcher().GetTrajectoryData());
            ASSERT_TRUE(previewed.has_value());
            ASSERT_FALSE(previewed->empty());
            const std::set<VectorHex> cells(previewed->begin(), previewed->end());
            const std::set<VectorHex> drawn = MarkedCells();
            EXPECT_EQ(cells.size(), previewed->size()) << "a cell is listed twice";
            // Needs both ranges sorted, which the sets ensure.
            EXPECT_TRUE(std::ranges::includes(drawn, cells));
            // Only the bounce, which never lands, also marks where its path ends without taking it.
            EXPECT_EQ(drawn.size(), cells.size() + (type == "Bounce" ? 1 : 0));
        }
        Release();
        WaitForTurn();
    }
}

TEST_F(SupersTest, TheBounceIsNotFiredAfterTwoBouncesAndEndsTheTurnWhenItMeetsNothing) {
    PlayWithSuper("Bounce", "R G . . . . . . . . .");
    LoadSuper();
    const Vec2 origin = Queue().GetPositionOfSpawnPoint(0);
    // At 28 degrees the path is so flat that it would need more than two bounces, and the shot is
    // refused.
    EXPECT_FALSE(Launcher().ShootTowards(origin + Direction(28)));
    // Nearly straight up, the path misses both bubbles at the left, and the picture stays as it
    // was.
    Shoot(85);
    EXPECT_EQ(Picture(), "RG");
}

TEST_F(SupersTest, TheTwentiethPopFillsTheMeterAndFiringGivesOneShot) {
    // The upper row holds 10 reds. With 8 more below and the shot itself, 19 pop, and 19 of 20 is
    // 0.95. With 9 below it is exactly 20.
    const auto level = [](std::string_view lastRow) {
        return fmt::format("start: R\nG R R R R R R R R R R\n {}", lastRow);
    };
    PlayWithSuper("North", level("R R R R R R R R . ."));
    ShootAt(8, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Super().FillValue(), 0.95f);
    GameShooter().ActivateSuper();
    EXPECT_FALSE(GameShooter().IsSuperActive());

    PlayWithSuper("North", level("R R R R R R R R R ."));
    int fills = 0;
    Super().SuperCompletelyFilled.Add([&] { ++fills; });
    ShootAt(9, 1);
    RunSeconds(1);
    EXPECT_EQ(fills, 1);
    const int shots = Queue().BubbleCount();
    GameShooter().ActivateSuper();
    EXPECT_TRUE(GameShooter().IsSuperActive());
    // The super comes on top of the remaining shots and takes none of them away.
    EXPECT_EQ(Queue().BubbleCount(), shots + 1);
    EXPECT_EQ(Super().FillValue(), 0);

    LoadSuper();
    EXPECT_EQ(Queue().BubbleCount(), shots + 1) << "one is loaded already";
    EXPECT_EQ(UserLevelStats::Current().superUsedAmount, 1);
}

TEST_F(SupersTest, NoLoopOutlastsTheFullMeterOrTheLevel) {
    // Counts the sources that are playing this clip, after two frames in which a start or stop can
    // take effect.
    const auto voices = [this](std::string_view id) {
        RunFrames(2);
        return std::ranges::count_if(Scenes::FindComponents<AudioSource>(), [&](const AudioSource* source) {
            return source->IsPlaying() && source->Clip().Id() == id;
        });
    };
    PlayWithSuper("North", "shots: 1\nd = R + SuperFill fillAmount=-3\nG B d T P . . . . . .");
    Super().Fill();
    EXPECT_EQ(voices("Super/BubblesLoop"), 1);
    // Uses up the level's one shot without winning. The loop falls silent although the meter is
    // still full, and it comes back once the second chance gives more shots.
    ShootAt(8, 0);
    EXPECT_EQ(m_didWin, false);
    EXPECT_EQ(voices("Super/BubblesLoop"), 0);
    Shooter().SecondChance(5);
    WaitForTurn();
    EXPECT_EQ(voices("Super/BubblesLoop"), 1);

    // The bubble in column 2 carries a fill amount of -3, so the meter drops from 20 to 17 and the
    // loop for a full meter must end.
    Super().IncrementSuperIfNeeded(At(2, 0, 1), PopOrDrop::Pop);
    EXPECT_LT(Super().FillValue(), 1);
    EXPECT_EQ(voices("Super/BubblesLoop"), 0);

    LoadSuper();
    EXPECT_EQ(voices("Super/Loop"), 1);
    // Removes the level while the super is loaded; its loop must not outlive the nodes.
    Destroy(Shooter().GetNode()->Parent());
    EXPECT_EQ(voices("Super/Loop"), 0);
}

TEST_F(SupersTest, ALevelWithoutASuperFiresNothingUnlessTheConfigurationNamesOne) {
    PlayWithSuper("None");
    LoadSuper();
    EXPECT_EQ(Queue().ActiveBubble()->GetBubbleType(), NormalBubbleType);
    EXPECT_EQ(UserLevelStats::Current().superUsedAmount, 0);

    // Set before the level starts, and stronger than the "None" that the level itself names.
    BaseGameInitializer::SetLevelConfiguration(SuperManager::CustomSuperTypeKey, "Bounce");
    PlayWithSuper("None");
    LoadSuper();
    EXPECT_EQ(Queue().ActiveBubble()->GetBubbleType(), 43);
}

TEST_F(SupersTest, TheMultiplierCompoundsAndTheCountStaysWithinTheMeter) {
    struct Case {
        int before, amount;
        float multiplier;
        int after;
    };
    // The multiplier works on the whole count and not just on the amount added: (10 + 1) * 1.15 is
    // 12.65, which rounds to 13, and (9 + 1) * 1.15 is 11.5, which gives 12. Below zero the count
    // stops at 0 and above the need at 20.
    for (const Case& each : {Case{10, 1, 1.15f, 13}, Case{9, 1, 1.15f, 12}, Case{0, 1, 1.15f, 1}, Case{2, -3, 1, 0},
                             Case{20, -3, 1, 17}, Case{20, 1, 1, 20}}) {
        SuperFillContainer container;
        container.SetBubblesNeededForSuper(20);
        // Brings the empty container to its starting count; a factor of 1 leaves that number
        // unchanged.
        container.Increment(each.before, 1);
        container.Increment(each.amount, each.multiplier);
        EXPECT_EQ(container.BubblesSoFar(), each.after) << each.before;
    }
}

TEST_F(SupersTest, TheAimLineBoosterMarksTheLandingCellAndTheMatch) {
    constexpr std::string_view Level = "start: R\nG B G B R R G B G B G";
    Play(Level);
    Aim(AngleTo(4, 1));
    EXPECT_TRUE(MarkedCells().empty());
    Release();
    RunFrames(2);
    WaitForTurn();

    Preferences::SetInt("AimLineBooster", 1);
    Play(Level);
    Aim(AngleTo(4, 1));
    const auto cell = VectorHex::FromColumnRowCoordinates;
    // The landing cell in the second row and the two reds above it, which together make the match
    // of three.
    EXPECT_EQ(MarkedCells(), (std::set{cell(4, 0), cell(5, 0), cell(4, 1)}));
}

using GhostTest = SupersTest;

TEST_F(GhostTest, ItsBubbleIsThereEveryOtherTurnAndTakesItAlong) {
    Play("start: B G R\ng = R + Ghost GhostVis=true\nG B G B G R G B G B G\n . . . . g . . . . .");
    EXPECT_EQ(At(4, 1, 1)->GetBubbleColorMask(), BubbleColorMask::red);
    ShootAt(0, 1);
    EXPECT_EQ(At(4, 1), nullptr);
    // The ghost has taken its bubble away for this turn, so the cell is free and the green shot
    // can land in it.
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "GBGBGRGBGBG/B...R") << "the shot that took its place has popped";
    // The red bubble is back. With the red above it and the red shot it makes three, and the
    // ghost's own layer is empty afterwards as well.
    ShootAt(5, 1);
    EXPECT_EQ(Picture(), "GBGBG.GBGBG/B");
    EXPECT_EQ(Picture(1), "");
}

TEST_F(GhostTest, HiddenItIsSafeFromASuperButPopsWithItsBubbleWhenCutLoose) {
    PlayWithSuper("Bomb", "g = R + Ghost GhostVis=false\nG B G B G g G B G B G");
    RunFrames(2);
    LoadSuper();
    ShootAt(4, 1);
    // Columns 3, 4 and 6 are gone, while the red between them stands: it was hidden when the bomb
    // went off and came back later.
    EXPECT_EQ(Picture(), "GBG..R.BGBG");

    Play("start: G\ng = R + Ghost GhostVis=false\nB . . . G G . . . . .\n . . . . g . . . . .");
    RunFrames(2);
    // The reference keeps the hidden bubble reachable after it has left the board, so its node can
    // still be examined.
    const Ref<IBubble> haunted = At<GhostBubble>(4, 1, 1)->AffectedBubble();
    // Completes three greens. The ghost's cell hung from them, so only the blue at the left
    // remains.
    ShootAt(5, 1);
    RunSeconds(2);
    EXPECT_EQ(GetBoard().GetSize(), 1);
    EXPECT_FALSE(haunted->GetNode()->IsInside(GetBoard().BubbleContainer())) << "it was left behind, unseen";
}

} // namespace
} // namespace Vektal
