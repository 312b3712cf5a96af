/*
 * Items and captives are followed from the moment they are freed until the shooter's collection
 * total counts them. The tests free them by a pop or by taking away the bubble above, then step
 * the clock to just before and just after the expected arrival. A stand-alone objective gives them
 * a place to fly to, and some tests leave it out.
 */
#include "Blimks/Bubbles/Rescue/IItemObjective.h"
#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "engine/Skeleton/Skeleton.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

constexpr Vec2 IconPosition{1, 8};
// The captive fills seven cells, two, three and two in a row, with its centre at column 4 of row
// 2. The R above is what holds it.
constexpr const char* Captive = "mode: RescueBlimk\nn = Npc\nN = Npc npcCenter=true\nG...R\n...nn\n...nNn\n...nn";

// The smallest objective that will do: its own node is the target.
class Objective : public Component, public IItemObjective {
public:
    [[nodiscard]] Node* GetItemTransform() const override { return GetNode(); }
};

class RescueBubbles : public BlimksLevelTest {
protected:
    static void AddObjective() {
        Node::Create("Icon")->AddComponent<Objective>()->GetNode()->SetPosition(IconPosition);
    }
};

TEST_F(RescueBubbles, AnItemIsCountedWhenItReachesTheIcon) {
    AddObjective();
    Play("mode: RescueBlimk\ni = Item\nG..R\n...i");
    Vec2 arrival{0};
    At(3, 1)->DropEndEvent.Add(&Shooter(), [&](IBubble* item) { arrival = item->GetNode()->Position(); });
    At(3, 0)->Pop();
    // The pop only removes the support; this call is what looks for bubbles left hanging and lets
    // them fall.
    Shooter().DropUnanchoredBubbles();
    RunSeconds(2.9);
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 1);
    EXPECT_EQ(arrival, IconPosition);
}

TEST_F(RescueBubbles, APoppedItemIsRescuedEvenWithoutAnIcon) {
    Play("mode: RescueBlimk\ni = Item\nG..R\n...i");
    At(3, 1)->SchedulePop(0, false);
    RunSeconds(3.2);
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 1);
}

TEST_F(RescueBubbles, ACaptiveCutLooseFliesToTheIcon) {
    AddObjective();
    Play(Captive);
    // An optional tells a flight that has not ended from one that ended at the origin.
    std::optional<Vec2> arrival;
    At<NpcBubble>(4, 2)->ReachedDestinationEvent.Add(&Shooter(),
                                                     [&](IBubble* npc) { arrival = npc->GetNode()->Position(); });
    At(4, 0)->Pop();
    Shooter().DropUnanchoredBubbles();
    RunSeconds(1.2);
    EXPECT_FALSE(arrival);
    RunSeconds(0.15);
    EXPECT_EQ(arrival, IconPosition);
    RunSeconds(1.5);
    EXPECT_FALSE(Shooter().BubblesAreDropping());
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 1);
}

TEST_F(RescueBubbles, PoppingOneCellFreesTheWholeCaptive) {
    Play(Captive);
    // This is an outer cell and not the centre, yet all seven cells go and the total rises by one,
    // not by seven.
    At(3, 3)->Pop();
    EXPECT_EQ(Picture(), "G...R");
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 1);
}

TEST_F(RescueBubbles, ACaptiveLooksLikeWhoItIs) {
    Play(Captive);
    auto* center = At<NpcBubble>(4, 2);
    for (const auto& [id, skeleton] :
         {std::pair{"Velvina", "Velvina"}, {"BruskBlimk", "Brusk"}, {"", "RainbowChest"}}) {
        center->Init(id);
        // The id need not be the skeleton's name, as BruskBlimk uses Brusk. Pointers are compared,
        // so both sides must be the same loaded asset.
        EXPECT_EQ(center->GetComponentInChildren<Skeleton>()->GetData(),
                  Resources::Load<SkeletonData>(fmt::format("Characters/{}_SkeletonData", skeleton)));
    }
}

} // namespace
} // namespace Vektal
