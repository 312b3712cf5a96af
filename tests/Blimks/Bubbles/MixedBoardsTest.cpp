/*
 * Plays random boards full of special bubbles and checks after the shots that board and scene
 * agree. One seeded source feeds MakeLevel and then ShootAtRandom, so the seed in a failure's
 * trace leads back to its board. Once a turn has settled, ExpectEveryBubbleInItsPlace compares the
 * board, the queue and the bubbles held by ghosts and butterflies with the scene, which catches
 * both bubbles that are listed but gone and bubbles that nothing lists.
 */
#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Bubbles/Moving/ButterflyBubble.h"
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"
#include "engine/Core/Scenes.h"
#include "engine/Physics/Collider.h"
#include "engine/Util/Random.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

constexpr int Boards = 12;
constexpr int ShotsPerBoard = 10;
constexpr int Rows = 9;
// Each letter gets one kind per board. The set must not contain p or q, which MakeLevel uses for
// the pad.
constexpr std::string_view Letters = "abcdefgh";

constexpr auto Kinds = std::to_array<std::string_view>({"Wood",
                                                        "Spike",
                                                        "Glass",
                                                        "Ice",
                                                        "Plus",
                                                        "PrimeExplode primed=true",
                                                        "RainbowRock",
                                                        "R + SuperFill fillAmount=3",
                                                        "G + SuperFill fillAmount=-2",
                                                        "Duplicator",
                                                        "Cauldron CauldronRadius=2",
                                                        "B + Mirror",
                                                        "Bomb",
                                                        "R + Cover",
                                                        "G + Fog",
                                                        "DoubleColor LeftColor=R RightColor=B",
                                                        "Morph",
                                                        "Foam",
                                                        "Flower G",
                                                        "G + Dragonfly R",
                                                        "B + Dragonfly",
                                                        "r1 + Spawner direction=2",
                                                        "B + Butterfly R",
                                                        "Blaster",
                                                        "Item",
                                                        "R + Ghost GhostVis=true",
                                                        "B + Ghost",
                                                        "HorizontalZap",
                                                        "VerticalZap"});
constexpr auto Supers = std::to_array<std::string_view>({"Bomb", "North", "V Split", "Bounce"});

/// A full block of three colours, with a few kinds of special bubble strewn over it and a pad near its foot.
std::string MakeLevel(RandomSource& random) {
    // The order of the draws is part of a seed's meaning: adding or moving one changes those that
    // follow, and so the board a seed stands for.
    std::string text = fmt::format("shots: 99\nr1: each R G B\nsuper: {}\nsuper-color: R\nsuper-bubbles: 9\n"
                                   "p = R + Pad LillyPadOrientation=1\nq = B + PadEnd LillyPadOrientation=4\n",
                                   random.Pick(Supers));
    for (const char letter : Letters) {
        text += fmt::format("{} = {}\n", letter, random.Pick(Kinds));
    }
    for (int row = 0; row < Rows; ++row) {
        std::string cells;
        for (int col = row % 2; col < 11; ++col) {
            // Row 0 gets plain colours only, without a draw for the chance; below it about four
            // cells in ten are special.
            cells += row > 0 && random.Value() < 0.4f ? random.Pick(Letters) : "RGB"[random.Index(3)];
        }
        // Rows - 2 is 7, an odd row of ten cells, so a start from 0 to 8 leaves room for both pad
        // letters.
        text += (row == Rows - 2 ? cells.replace(random.Index(9), 2, "pq") : cells) + "\n";
    }
    return text;
}

std::string Describe(const IBubble& bubble) {
    return fmt::format("{} at {},{}", bubble.GetNode()->Name(), bubble.Col(), bubble.Row());
}

class MixedBoardsTest : public BlimksLevelTest {
protected:
    void ShootAtRandom(RandomSource& random) {
        // One draw splits three ways: 15 percent fill and use the super, 25 percent take a
        // booster, and 60 percent fire the loaded bubble.
        if (const float choice = random.Value(); choice < 0.15f) {
            Super().Fill();
            GameShooter().ActivateSuper();
        } else if (choice < 0.4f) {
            GameShooter().ActivateBooster(random.Pick(InLevelBoosters).type);
        }
        const Vec2 origin = Queue().ActiveBubble()->GetNode()->Position();
        // When no shot goes off, colour clear is switched off again, so that it isn't carried into
        // the next try.
        if (!Launcher().ShootTowards(origin + Direction(random.Range(55.0f, 125.0f)))) {
            GameShooter().DeactivateBooster(BoosterType::ColorClear);
        }
        WaitForTurn();
    }

    void ExpectEveryBubbleInItsPlace() const {
        const std::vector<IBubble*> queued = Queue().Bubbles();
        std::set<const IBubble*> placed(queued.begin(), queued.end());
        for (IBubble* bubble : GetBoard().Cells()) {
            placed.insert(bubble);
            // A ghost or butterfly refers to a second bubble that the board's cells need not list,
            // so it is added here; otherwise the sweep at the end could call it astray.
            if (const auto* ghost = dynamic_cast<GhostBubble*>(bubble)) {
                placed.insert(ghost->AffectedBubble());
            } else if (const auto* butterfly = dynamic_cast<ButterflyBubble*>(bubble)) {
                placed.insert(butterfly->AffectedBubble());
            }
            const Node& node = *bubble->GetNode();
            EXPECT_TRUE(node.IsActiveInHierarchy() && !bubble->IsLeaving()) << Describe(*bubble) << " is gone";
            EXPECT_LT(glm::distance(node.Position(), GetBoard().GetWorldPosition(bubble->Position())), 0.05f)
                << Describe(*bubble) << " is drawn elsewhere";
            EXPECT_NEAR(node.LocalScale().x, 1, 0.01f) << Describe(*bubble);
            // One bubble in the cell means no overlay, and a plain bubble with nothing on it has
            // to be hittable, visible and of some colour.
            if (bubble->GetBubbleType() == BubbleType::NormalColored &&
                GetBoard().GetCells(bubble->Position()).size() == 1) {
                EXPECT_TRUE(bubble->IsPoppable() && bubble->GetCollider()->IsEnabled() &&
                            bubble->BubbleArt() != nullptr && bubble->BubbleArt()->IsActiveSelf() &&
                            HasColor(bubble->GetBubbleColorMask()))
                    << Describe(*bubble) << " cannot be seen or cleared";
            }
            // An overlay needs a bubble under it on layer 0, except for the four types listed
            // here; a count of 1 means the type is one of them.
            if (bubble->Layer() > 0 && GetBoard().GetCell(bubble->Position(), 0) == nullptr) {
                constexpr std::array standAlone{BubbleType::LillyPadBubble, BubbleType::LillyPadBubbleDummy,
                                                BubbleType::GhostBubble, BubbleType::DuplicatorBubble};
                EXPECT_EQ(std::ranges::count(standAlone, bubble->GetBubbleType()), 1)
                    << Describe(*bubble) << " lies on nothing";
            }
        }
        // The same check from the other side: what the scene holds must be known to the queue, the
        // board or a holder. It has to follow the loop, since placed is complete only then.
        for (const IBubble* bubble : Scenes::FindComponents<BaseBubble>()) {
            EXPECT_TRUE(placed.contains(bubble)) << Describe(*bubble) << " hangs in the scene";
        }
    }
};

TEST_F(MixedBoardsTest, NoTurnHangsAndNoBubbleIsLeftAstray) {
    for (int seed = 0; seed < Boards; ++seed) {
        RandomSource random(seed);
        const std::string level = MakeLevel(random);
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Play(level);
        for (int shot = 0; shot < ShotsPerBoard && !Shooter().GameIsOver(); ++shot) {
            ShootAtRandom(random);
            RunSeconds(3);
            // The game can end during the shot or the three seconds after it, and the board isn't
            // checked once that has happened.
            if (!Shooter().GameIsOver()) {
                ExpectEveryBubbleInItsPlace();
            }
        }
    }
}

} // namespace
} // namespace Vektal
