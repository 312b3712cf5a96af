/*
 * Checks zaps, colour clear and the prelevel dragonfly on small boards, either by setting them off
 * and looking at the board, at times part-way through the effect, or, for colour clear, by asking
 * the manager for its decisions without popping anything.
 */
#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Bubbles/Boosters/ColorClearBoosterBubbleManager.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "engine/Storage/Preferences.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

using BoosterBubbles = BlimksLevelTest;

TEST_F(BoosterBubbles, AHorizontalZapRunsAlongItsRowAndSetsOffOnlyTheOtherKind) {
    Play("h = HorizontalZap\nv = VerticalZap\nGGGGGGGGGGG\nhRRRR.RRvR");
    LoadShot(BubbleType::HorizontalZapBubble);
    FireAt(5, 1);
    WaitForLanding();
    RunSeconds(0.25);
    // A quarter of a second in, the zap has cleared just the nearest bubble on each side. By the
    // end the vertical zap at 8 has taken the two greens above it, while the horizontal one at 0
    // is left.
    EXPECT_EQ(Picture(), "GGGGGGGGGGG/*RRR...R*R");
    WaitForTurn();
    EXPECT_EQ(Picture(), "GGGGGGGG..G/*");
}

TEST_F(BoosterBubbles, ColourClearTakesUncoveredRedsOfTheLowestThirteenRows) {
    std::string level = "c = R + Cover\nGR\nGR\nGc\n";
    for (int row = 3; row < 13; ++row) {
        level += "GG\n";
    }
    // Fourteen rows put row 0 just above the lowest thirteen, so its red stays; the red in row 1
    // goes and the covered one in row 2 stays.
    Play(level + "GRGGGR");
    GameShooter().ActivateBooster(BoosterType::ColorClear);
    Fire(88);
    WaitForLanding();
    EXPECT_EQ(At(5, 13), nullptr);
    RunSeconds(0.35);
    EXPECT_NE(At(1, 13), nullptr);
    RunSeconds(0.1);
    EXPECT_EQ(At(1, 13), nullptr);
    WaitForTurn();
    EXPECT_TRUE(Picture().starts_with("GR/G/GR/")) << Picture();
    EXPECT_EQ(Picture(2), "");
}

TEST_F(BoosterBubbles, ADragonflyOfThePrelevelBoosterStrikesWhenItsBubblePops) {
    Preferences::SetInt(PrelevelBoosterFlags::Dragonfly, 1);
    Play("R.G");
    ASSERT_EQ(Picture(1), "*.*");
    // The other dragonfly goes, so that its bubble can be a target.
    At(2, 0, 1)->Pop();
    // As green, the remaining dragonfly has the green at 2 to strike.
    At(0, 0, 1)->SetBubbleColorMask(BubbleColorMask::green);
    At(0, 0)->Pop();
    RunSeconds(1.2);
    EXPECT_EQ(GetBoard().GetSize(), 0);
}

TEST_F(BoosterBubbles, ColourClearGoesByWhatItHits) {
    // Each level's first cell is hit. "p" pops, "a" is set off; an overlay comes after all of layer 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"w = Wood\nwRw", "0p2p"},
        {"x = Blaster\nxRx", "0a2a"},
        {"i = Ice R\niRi", "0p2p"},
        {"i = Item\niRi", ""},
        {"c = R + Cover\ncRc", "0p2p"},
        {"f = R + Fog\nfRB", "0p1p"},
        {"d = B + Dragonfly R\ne = R + Dragonfly G\ndRed", "0p3p"},
        {"b = B + Butterfly R\nbRB", "0p1p"},
        {"a = R + Pad LillyPadOrientation=1\nb = B + PadEnd LillyPadOrientation=4\nabR", "0p2p"},
        {"a = 11 primed=true\nb = 11\nabR", "0a1p"},
    };
    // The butterfly case goes by the butterfly's red, not by the blue beneath, so it takes column
    // 1 and leaves column 2.
    for (const auto& [level, expected] : cases) {
        Play(level);
        std::string decisions;
        for (const auto& [bubble, decision] :
             ColorClearBoosterBubbleManager::CalculateBubblesToPop(*At(0, 0), GetBoard())) {
            decisions += fmt::format("{}{}", bubble->Col(), decision == PopDecision::ActivateInsteadOfPop ? 'a' : 'p');
        }
        EXPECT_EQ(decisions, expected) << level;
    }
}

} // namespace
} // namespace Vektal
