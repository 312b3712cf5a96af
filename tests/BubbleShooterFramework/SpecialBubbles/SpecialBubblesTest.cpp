/*
 * Sets up one small level for each special bubble and checks how it changes matching, popping or
 * landing. The level text defines a letter for the special type, a shot is placed in a chosen
 * cell, and the resulting picture shows what is left, with an asterisk for bubbles that have no
 * colour letter. Where timing matters, a pop log is created after the level is loaded and before
 * the shot, so that it can record when each cell popped. Covers and fog lie on layer 1, above
 * their bubble on layer 0.
 */
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "BubbleShooterFramework/SpecialBubbles/DoubleColorBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/IngredientBubble.h"
#include "BubbleShooterFramework/SpecialBubbles/RetractableSpikeBubble.h"
#include "tests/Support/LevelTest.h"
#include "tests/Support/PopLog.h"

namespace Vektal {

namespace {

using SpecialBubblesTest = LevelTest;
using enum BubbleColorMask;

TEST_F(SpecialBubblesTest, ABombPopsItsNeighboursLaterAndSetsOffTheNextBomb) {
    Play("start: R\nb = Bomb\nc = B + Cover\nG G c b b G G . R");
    const PopLog pops(GetBoard());
    // The shot touches the bomb in column 3, which goes off at once. Its neighbours follow at 0.4
    // seconds, among them the second bomb, whose own neighbour goes at 0.8. The cover takes the
    // blast for the blue under it, and the green in column 6 is out of reach.
    ShootAt(2, 1);
    EXPECT_NEAR(pops.At(3, 0), 0, PopTolerance);
    EXPECT_NEAR(pops.At(2, 1), 0.4, PopTolerance);
    EXPECT_NEAR(pops.At(4, 0), 0.4, PopTolerance);
    EXPECT_NEAR(pops.At(5, 0), 0.8, PopTolerance);
    EXPECT_EQ(Picture(), "GGB...G.R");
}

TEST_F(SpecialBubblesTest, ACoverKeepsItsBubbleOutOfTheMatchThatTakesItOff) {
    Play("start: R R R\nc = R + Cover\nG . . R R c R");
    const PopLog pops(GetBoard());
    ShootAt(4, 1);
    EXPECT_NEAR(pops.At(5, 0, 1), 0.1, PopTolerance);
    // The match takes the cover off at 0.1 seconds, but the red under it stays, and with the red
    // beside it makes the pair that the next shot completes.
    EXPECT_EQ(Picture(), "G....RR");
    ShootAt(5, 1);
    EXPECT_EQ(Picture(), "G");
}

TEST_F(SpecialBubblesTest, ASecondBlowOnACoverReachesTheBubbleBelow) {
    Play("c = R + Cover\nG c");
    At(1, 0, 1)->SchedulePop(0.2f, false);
    // Two blows in the same frame count as one. After two frames the cover is still waiting to
    // pop, and a further blow then goes through to the red.
    At(1, 0, 1)->SchedulePop(0.3f, false);
    EXPECT_FALSE(At(1, 0)->IsScheduledToPop());
    RunFrames(2);
    At(1, 0, 1)->SchedulePop(0.3f, false);
    RunSeconds(0.5f);
    EXPECT_EQ(Picture(), "G");
}

TEST_F(SpecialBubblesTest, FogClearsBesideALandingAndGoesWithItsBubble) {
    Play("start: G R\nf = R + Fog\nG . . f . . . R R f");
    ShootAt(3, 1);
    EXPECT_EQ(Picture(1), ".........*");
    // This landing is not beside the fog in column 9. The fogged red there joins the match all the
    // same and takes its fog along.
    ShootAt(6, 1);
    EXPECT_EQ(Picture(), "G..R/...G");
    EXPECT_EQ(Picture(1), "");
}

TEST_F(SpecialBubblesTest, TriplesMatchOnlyTheirKind) {
    Play("start: R\nt = Triple\nG . . . R R . . t t\n. . . t . t\n. . . t");
    // The red shot lands between two triples, which do not join the match. They fall because the
    // reds that held them are gone.
    ShootAt(4, 1);
    const int triple = *BubbleDatabase::Instance()->FindBubbleType("Triple");
    // Only the game's shooter tells them of the queue.
    EXPECT_EQ(std::ranges::count(Queue().Bubbles(), triple, &IBubble::GetBubbleType), 0);
    LoadShot(triple);
    ShootAt(7, 1);
    EXPECT_EQ(Picture(), "G");
}

TEST_F(SpecialBubblesTest, ARainbowPopsEveryGroupThatTouchesItHoweverSmall) {
    Play("start: R\nw = Rainbow\nR . B w P P G");
    ShootAt(3, 1);
    // The single blue and the pair of purples go, though neither makes three. The outer red and
    // green do not touch the rainbow and stay.
    EXPECT_EQ(Picture(), "R.....G");
}

TEST_F(SpecialBubblesTest, AWildcardCarriesTheShotsMatchOn) {
    Play("start: R\nw = Wildcard\nG . . . w R G");
    ShootAt(3, 1);
    EXPECT_EQ(Picture(), "G.....G");
}

TEST_F(SpecialBubblesTest, AMorphGoesRoundTheColoursThatAreLeft) {
    Play("start: R G R\nm = Morph\nm R G B");
    // With the blue gone, red and green are left. The colours after two successive shots must
    // together be exactly those two, so the morph changed between them and skipped blue.
    At(3, 0)->Pop();
    ShootAt(5, 0);
    const BubbleColorMask first = At(0, 0)->GetBubbleColorMask();
    ShootAt(7, 0);
    EXPECT_EQ(first | At(0, 0)->GetBubbleColorMask(), red | green);
}

TEST_F(SpecialBubblesTest, PooledMorphsAndSpikesStartAfresh) {
    Play("m = Morph\ns = RetractableSpike R isOn=true\nm s R G B");
    ASSERT_TRUE(At<RetractableSpikeBubble>(1, 0)->IsOn());
    const std::vector<const Node*> pooled{At(0, 0)->GetNode(), At(1, 0)->GetNode()};
    for (const int col : {0, 1}) {
        IBubble* bubble = At(col, 0);
        // Each bubble leaves its cell before it is pooled, so the board no longer holds an object
        // that is about to be reused.
        GetBoard().RemoveCell(col, 0, 0);
        PoolManager::PoolObject(bubble->GetNode());
    }

    // The same two objects again, on a board whose colours the old sequence does not know.
    Play("m = Morph\ns = RetractableSpike Y\nm s Y P");
    ASSERT_EQ(pooled, (std::vector<const Node*>{At(0, 0)->GetNode(), At(1, 0)->GetNode()}));
    EXPECT_TRUE(IsColor(yellow | purple, At(0, 0)->GetBubbleColorMask())) << "the morph took a colour of this level";
    EXPECT_TRUE(HasColor(At(0, 0)->GetBubbleColorMask()));
    EXPECT_FALSE(At<RetractableSpikeBubble>(1, 0)->IsOn());
    EXPECT_TRUE(At(1, 0)->IsPoppable());
}

TEST_F(SpecialBubblesTest, AFireballBurnsSixRows) {
    std::string level;
    for (int pair = 0; pair < 4; ++pair) {
        level += ". . . . R G R\n. . . . B B\n";
    }
    // The shot comes from below and burns rows 8 to 3, so row 2 is the first one spared.
    Play(level + ". . . . R G R");
    LoadShot(*BubbleDatabase::Instance()->FindBubbleType("Fireball"));
    const PopLog pops(GetBoard());
    Shoot(90);
    EXPECT_GE(pops.At(5, 8), 0);
    EXPECT_GE(pops.At(5, 4), 0);
    EXPECT_NE(At(5, 2), nullptr);
}

TEST_F(SpecialBubblesTest, AShotPopsTheFoamThatItFliesThrough) {
    Play("start: R\nf = Foam\nf . R . . G G\n. . . . f f\n. . . . . f");
    Shoot(90);
    // The shot may rest on either side of the column, so just the top row is compared. A size of 5
    // is that row's four bubbles and the shot, which means all three foams in its way are gone.
    EXPECT_EQ(Picture().substr(0, 8), "*.R..GG/");
    EXPECT_EQ(GetBoard().GetSize(), 5);
}

TEST_F(SpecialBubblesTest, ABirdLeavesWhenOnlyBirdsAreLeftAroundIt) {
    Play("start: R\nb = Bird\nm = CatMat\nG m b . . R R b");
    const PopLog pops(GetBoard());
    ShootAt(4, 1);
    // The bird in column 7 leaves 0.7 seconds after its last other neighbour pops. The one in
    // column 2 stays because the mat beside it is no bird.
    EXPECT_NEAR(pops.At(7, 0) - pops.At(6, 0), 0.7, PopTolerance);
    EXPECT_EQ(Picture(), "G**");
    EXPECT_FALSE(At(1, 0)->IsPoppable());
}

TEST_F(SpecialBubblesTest, SpikesThatAreOutBurstAShotAndInTheyMatch) {
    Play("start: R R\ns = RetractableSpike R isOn=true\nG . . . s R");
    At<RetractableSpikeBubble>(4, 0)->SetIsOn(true);
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "G...*R");
    // The spikes have gone in with the turn, without the test setting them. The red spike bubble
    // now makes three with the shot and the red beside it.
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "G");
}

TEST_F(SpecialBubblesTest, ATwoColourBubblePassesOnOnlyTheShotsColour) {
    Play("start: B\nd = DoubleColor LeftColor=R RightColor=B\nG . . R d B");
    // The two halves hold the colours, so the saved data has no single colour of its own.
    EXPECT_FALSE(At(4, 0)->GetSaveData().contains("colorMask"));
    ShootAt(4, 1);
    EXPECT_EQ(Picture(), "G..R");
}

TEST_F(SpecialBubblesTest, AHalfWhoseRandomizerIsMissingKeepsItsColour) {
    Play("d = DoubleColor LeftColor=R RightColor=B\nd");
    auto* bubble = At<DoubleColorBubble>(0, 0);
    bubble->LeftRandomSettings() = {true, RandomType::r1};
    bubble->RightRandomSettings() = {true, RandomType::r2};
    ColorRandomizerMap randomizers;
    randomizers[RandomType::r2] =
        std::make_shared<ColorRandomizer>(RandomType::r2, RandomMethod::each, 0, 0, 1, 0, 0, 0);
    bubble->BindRandomizers(randomizers);
    bubble->Randomize();
    EXPECT_EQ(bubble->LeftColor(), red);
    EXPECT_EQ(bubble->RightColor(), green);
}

TEST_F(SpecialBubblesTest, AnIngredientKeepsItsPictureThroughAChangeOfColour) {
    Play("i = Ingredient R\ni");
    // The type and the colour arrive in one load, and the colour must not replace the item's
    // sprite.
    At(0, 0)->Load({{"ingredientType", IngredientType::item26}, {"colorMask", blue}});
    const auto* item = At(0, 0)->BubbleArt()->Find("Item")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(item->GetSprite().Id(), "Bubbles/Ingredients/Item26");
}

} // namespace

} // namespace Vektal
