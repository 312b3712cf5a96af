/*
 * Exercises the shown placemat end to end: how items are drawn, how requests and gifts pay, how
 * granted figures land, and how views are made behind a black screen. A test fills the save record
 * with Place and the request service, then builds the scene, so that the view models and their
 * views come from that record. From there it runs frames and reads the results back from the
 * record, the coin balance and the views. The record and BlimkInventory outlive a change of
 * location, while view models and views follow the location shown; several tests rest on that
 * difference. PlacematViews builds its scene on first use, PlacematBehindBlack in its constructor.
 */
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Screen.h"
#include "services/Saves/BlimkInventory.h"
#include "tests/Blimks/Village/VillageTest.h"

#include <fmt/format.h>

namespace Vektal {

namespace {

/// The village's placemat with its view and the real item template, in a scene of its own, as the village sandbox
/// has it; and a drawer with two tabs.
class PlacematViews : public VillageTest {
protected:
    PlacematViews() {
        // The test catalogue's items have no art of their own.
        AllowError("art is missing");
        AllowError("was refused");
        AllowError("null loadedPrefab");
    }

    /// The player's own village unless another model is given the first time.
    PlacematViewModel& Shown(std::shared_ptr<IPlacematModel> model = nullptr) {
        // The scene is built once, on the first call, and a model passed to a later call is
        // ignored. Whatever the first view has to show must therefore be placed before it, and a
        // friend's model must come with the very first call.
        if (!m_placemat) {
            // The text passes through fmt, so each doubled brace becomes a single one in the
            // scene, and only the lone pair after scale takes a value, ItemLayerScale.
            Node* root = Build(fmt::format(R"(
children:
  Camera: {{ tag: MainCamera, Camera: {{ size: 8 }} }}
  Village:
    WorldPointer: {{}}
    children:
      Placemat:
        PlacematViewModel: {{ m_npcsParent: Items }}
        PlacematView: {{ m_placematViewModel: ., m_placematNpcViewPrefab: Village/Placemat/PlacematNpcView, m_npcsParent: Items }}
        children: {{ Items: {{ scale: {} }} }}
  Fly: {{ PlaceNpcToPlacematSequence: {{ m_placedClip: Village/Landing }} }}
)",
                                           ItemLayerScale));
            m_placemat = root->Find("Village/Placemat")->GetComponent<PlacematViewModel>();
            m_view = root->Find("Village/Placemat")->GetComponent<PlacematView>();
            m_sequence = root->Find("Fly")->GetComponent<PlaceNpcToPlacematSequence>();
            // The model comes last, once the components are found, and three frames then pass so
            // that a test does not read a placemat that has only just been given its model.
            m_placemat->SetModel(model ? std::move(model) : std::make_shared<LocalPlayerPlacematModel>());
            RunFrames(3);
        }
        return *m_placemat;
    }

    // Builds the scene if no test step has done so yet, then goes from id to view model to view. A
    // missing item or view throws with its id, which fails the test by name instead of
    // dereferencing null.
    PlacematNpcView& ViewOf(std::string_view uniqueNpcId) {
        IPlacematNpcViewModel* npc = Shown().GetUniqueNpc(uniqueNpcId);
        PlacematNpcView* view = npc != nullptr ? m_view->ViewOf(npc) : nullptr;
        if (view == nullptr) {
            throw std::out_of_range(fmt::format("{} has no view", uniqueNpcId));
        }
        return *view;
    }

    // The reference belongs to the location shown now. Tests that change the location fetch the
    // item again afterwards.
    IPlacematNpcViewModel& Item(std::string_view uniqueNpcId) {
        IPlacematNpcViewModel* npc = Shown().GetUniqueNpc(uniqueNpcId);
        if (npc == nullptr) {
            throw std::out_of_range(fmt::format("{} is not shown", uniqueNpcId));
        }
        return *npc;
    }

    /// The unique id of the first placement of that catalogue id.
    static std::string IdOf(std::string_view npcId) {
        // Decorations get generated unique ids, so tests look them up here, while characters such
        // as B01 are addressed by their catalogue id directly. No match gives an empty string. The
        // id is returned as a copy and stays good when the record's list changes.
        const auto& npcs = Record().placematPositions.npcs;
        const auto found = std::ranges::find(npcs, npcId, &NpcPlacematData::npcId);
        return found != npcs.end() ? found->uniqueNpcId : std::string();
    }

    // All three are empty until the first Shown call, so a test calls it before using m_view or
    // m_sequence.
    Ref<PlacematViewModel> m_placemat;
    Ref<PlacematView> m_view;
    Ref<PlaceNpcToPlacematSequence> m_sequence;
};

TEST_F(PlacematViews, ItemsDrawLowerRowsInFrontAndTheRightOneFirstOnARowAndScaleWithDepth) {
    Place("Well", {10, 5});
    Place("Lamp", {14, 5});
    Place("Gate", {20, 4});
    Place("Statue", {6, 16});
    Shown();
    RunSeconds(0.5);
    const int well = ViewOf(IdOf("Well")).SortingOrder();
    const int lamp = ViewOf(IdOf("Lamp")).SortingOrder();
    const int gate = ViewOf(IdOf("Gate")).SortingOrder();
    // On the shared row 5 the item further right, at x 14, has the higher order than the one at x
    // 10. The Gate on row 4 must then exceed both, because a lower row lies in front whatever the
    // x.
    EXPECT_LT(well, lamp);
    EXPECT_GT(gate, std::max(well, lamp));
    // Scale depends on the row: 1.0 at row 16 here, and 1.2 for the Bench at row 0 below.
    EXPECT_NEAR(ViewOf("Statue").GetNode()->LocalScale().x, 1.0f, 0.001f);

    Place("Bench", {30, 0});
    // Bench went straight into the record, behind the placemat's back. Setting the same model
    // again makes the placemat read the record anew, which brings the count from four views to
    // five.
    Shown().SetModel(Shown().Model());
    RunSeconds(0.2);
    EXPECT_NEAR(ViewOf(IdOf("Bench")).GetNode()->LocalScale().x, 1.2f, 0.001f);
    EXPECT_EQ(m_view->ViewCount(), 5);

    // A stored item's view goes with it.
    Shown().SetNpcLocationInData(IdOf("Lamp"), LocationIds::Inventory, int2::zero);
    RunFrames(2);
    EXPECT_EQ(m_view->ViewCount(), 4);
}

// Storing the character and the award for reaching the decoration can both fall due for one
// request. Whichever of them pays, the sum must be 30 coins, and the request must be gone so that
// nothing is left to pay again.
TEST_F(PlacematViews, AFulfilledRequestIsPaidOnceWhenItsCharacterIsStoredOnTheWay) {
    Place("B01", {16, 8});
    Place("Well", {36, 20});
    Requests().AddBlimkDecorRequest("B01", "Well", Meadow);
    Requests().FulfillBlimkDecorRequest("B01");
    Shown();
    RunSeconds(0.5);
    PlacematNpcView& view = ViewOf("B01");
    const int coins = BlimkInventory::GetCoinCount();
    view.StoreNpc();
    // Called by hand straight after the storing, with no frame between, to stand for an arrival
    // that comes in the same moment.
    view.AwardDecorationRequestRewards("Well", "B01");
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 30);
    EXPECT_FALSE(Requests().HasBlimkDecorRequest("B01"));
    RunSeconds(2);
    // B01 was placed first, so it is the front entry. Its location is read only after two seconds,
    // which leaves the storing time to finish.
    EXPECT_EQ(Record().placematPositions.npcs.front().location, LocationIds::Inventory);
}

TEST_F(PlacematViews, ACharacterWhoseDecorationIsStoredOnItsWayIsPaidWhereItStandsAndWalksOn) {
    Place("B01", {8, 8});
    Place("Well", {36, 20});
    Requests().AddBlimkDecorRequest("B01", "Well", Meadow);
    Requests().FulfillBlimkDecorRequest("B01");
    Shown();
    RunSeconds(0.5);
    IPlacematNpcViewModel& npc = *Shown().GetUniqueNpc("B01");
    // The test only means something if the character is already on its way when the decoration is
    // taken, hence an assertion rather than an expectation.
    ASSERT_TRUE(npc.IsWalking());
    const int coins = BlimkInventory::GetCoinCount();
    // Picked up, which stops everyone, put down again and stored.
    const std::string well = IdOf("Well");
    Shown().GetUniqueNpc(well)->SetIsPickedUp(true);
    RunFrames();
    Shown().GetUniqueNpc(well)->SetIsPickedUp(false);
    Shown().SetNpcLocationInData(well, LocationIds::Inventory, int2::zero);
    ASSERT_TRUE(RunUntil([&] { return !Requests().HasBlimkDecorRequest("B01"); }, 2));
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 30);
    EXPECT_FALSE(npc.HasDecorationRequest());
    ASSERT_TRUE(RunUntil([&] { return npc.IsWalking(); }, 15)) << "it walks about again";
    // Checked a second time after the character has set off again, since a leftover request would
    // pay another 30 on a later arrival.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 30);
}

TEST_F(PlacematViews, ADecorationBoughtHereForARequestElsewherePaysAfterItsBubbleEvenIfItsViewGoes) {
    Place("B02", {5, 5}, "bare");
    Requests().AddBlimkDecorRequest("B02", "Lamp", "bare");
    // Lamp lies in the meadow while B02 waits in "bare", so the requester can never walk to it.
    // The entry is in the record before the scene is built, and showing the Lamp is what fulfils
    // the open request.
    Record().placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId("Lamp"), "Lamp", Meadow, int2(12, 6),
                                                 true);
    const int coins = BlimkInventory::GetCoinCount();
    Shown();
    RunFrames(2);
    EXPECT_TRUE(Requests().HasFulfilledBlimkDecorRequest("B02"));
    // Fulfilled and paid are two separate steps: after two frames the request is marked, but the
    // coins wait for OffscreenRewardDelay.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins);
    // The location changes before the coins come.
    Shown().SetLocationId("bare");
    // The Lamp's view is gone by now, so the payment must not hang on it. The extra 0.1 second
    // takes the clock just past the delay.
    RunSeconds(PlacematNpcView::OffscreenRewardDelay + 0.1);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 20);
    EXPECT_FALSE(Requests().HasBlimkDecorRequest("B02"));
    // Shown again, it pays nothing more.
    Shown().SetLocationId(Meadow);
    RunSeconds(PlacematNpcView::OffscreenRewardDelay + 0.1);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 20);
}

TEST_F(PlacematViews, ARequesterShownWhileItsBubbleElsewherePaysLetsGoOfTheRequestAndWalksOn) {
    Place("B02", {5, 5}, "bare");
    Requests().AddBlimkDecorRequest("B02", "Lamp", "bare");
    Record().placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId("Lamp"), "Lamp", Meadow, int2(12, 6),
                                                 true);
    const int coins = BlimkInventory::GetCoinCount();
    Shown();
    RunFrames(2);
    ASSERT_TRUE(Requests().HasFulfilledBlimkDecorRequest("B02"));
    // The requester's location shows while input is held, as behind a location change's fade: it cannot go to the
    // decoration before the bubble over it pays.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    Shown().SetLocationId("bare");
    RunFrames(2);
    // B02 stands in "bare" and has a view model only after the location change, so it is looked up
    // here and not earlier.
    IPlacematNpcViewModel& requester = Item("B02");
    ASSERT_TRUE(requester.DecorationRequestComplete());
    RunSeconds(PlacematNpcView::OffscreenRewardDelay + 0.1);
    ASSERT_EQ(BlimkInventory::GetCoinCount(), coins + 20);
    // By now the bubble has paid the 20 coins and the request is settled in the record, but the
    // requester still carries its own copy. Once input is free it has to notice this and let go,
    // or it would stay bound to a request that no longer exists.
    InputLocker::Reset();
    RunSeconds(0.5);
    EXPECT_FALSE(requester.HasDecorationRequest());
    EXPECT_FALSE(requester.DecorationRequestComplete());
    ASSERT_TRUE(RunUntil([&] { return requester.IsWalking(); }, 15)) << "it walks about again";
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 20);
}

TEST_F(PlacematViews, TheKeyCharacterGivesTheMainGiftAndOthersTheExtraButNoneInAFriendsVillage) {
    Place("Key", {14, 8});
    Place("B03", {20, 8});
    Shown();
    RunSeconds(0.5);
    const int coins = BlimkInventory::GetCoinCount();
    const int berries = BlimkInventory::GetBlimkBerryCount();
    // The flag is set by hand, so the test need not wait for a gift to fall due. Collecting clears
    // it again, as the check on B03 shows.
    Item("Key").SetGivingCoins(true);
    Item("B03").SetGivingCoins(true);
    ViewOf("Key").CollectCoins();
    ViewOf("B03").CollectCoins();
    // Both gifts are checked as one sum: 50 and 20 make 70 coins, with 10 berries beside them.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins + 50 + 20);
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), berries + 10);
    EXPECT_FALSE(Item("B03").GivingCoins());
    EXPECT_TRUE(ViewOf("B03").IsCelebrating());
    // A celebrating character is held in place, and the hold must end with the celebration, or the
    // character would never walk again.
    EXPECT_TRUE(Item("B03").ShouldNotWalk());
    RunSeconds(PlacematNpcView::CelebrationSeconds + 0.1);
    EXPECT_FALSE(ViewOf("B03").IsCelebrating());
    EXPECT_FALSE(Item("B03").ShouldNotWalk());
}

TEST_F(PlacematViews, AFriendsCharactersGiveNothingAndAskForNothing) {
    Place("B03", {20, 8});
    Requests().AddBlimkDecorRequest("B03", "Well", Meadow);
    // The friend's model gets a copy of the record, so it shows the same items without sharing the
    // player's own data.
    Shown(std::make_shared<CachedPlacematModel>(std::make_shared<BlimksPlayerData>(Record()), false));
    RunSeconds(0.5);
    const int coins = BlimkInventory::GetCoinCount();
    // Gift and request are forced onto the view model, so it is the friend's model that must keep
    // the coins from being paid and both overlay icons hidden. One frame lets the view react
    // first.
    Item("B03").SetGivingCoins(true);
    Item("B03").SetDecorationRequest("Well");
    RunFrames(1);
    ViewOf("B03").CollectCoins();
    EXPECT_EQ(BlimkInventory::GetCoinCount(), coins);
    EXPECT_FALSE(ViewOf("B03").GetNode()->Find("Overlay/Coin")->IsActiveSelf());
    EXPECT_FALSE(ViewOf("B03").GetNode()->Find("Overlay/Request")->IsActiveSelf());
}

/// A granted figure, as a reward popup would show it.
CollectNpcAnimController* Figure() {
    // Every call makes a new instance, and each StartSequence is handed a figure of its own.
    return Instantiate<CollectNpcAnimController>(Prefab::Load(CollectionNpcAnimationLoader::GenericNpcPrefabPath));
}

TEST_F(PlacematViews, AGrantedItemLandsOnAFreeTileOrGoesToStorageWhenTheLocationIsFull) {
    // Leaves exactly one place free. Benches stand twenty to a row, two tiles apart both ways:
    // index 23 goes to tile (6, 2).
    for (int index = 0; index < PlacematPlayerData::MaxItemsPerLocation - 1; ++index) {
        Place("Bench", {index % 20 * 2, index / 20 * 2});
    }
    Shown();
    const BasePlaceableData& lamp = BlimkDatabase::Instance()->GetBasePlaceableData("Lamp");
    int done = 0;
    // Counting the calls, rather than setting a flag, also catches an event that fires twice for
    // one sequence.
    m_sequence->SequenceDoneEvent.Add([&] { ++done; });
    m_sequence->StartSequence(m_placemat, nullptr, nullptr, &lamp, NpcType::DECORATION, Figure());
    // The two runs straddle the landing: 0.05 second before the end of the flight nothing is done,
    // 0.05 second after it the event has come once.
    RunSeconds(PlaceNpcToPlacematSequence::FlightSeconds - 0.05);
    EXPECT_EQ(done, 0);
    RunSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(m_sequence->LocationId(), Meadow);
    EXPECT_EQ(Shown().GetNpcsCountOnGrid(), PlacematPlayerData::MaxItemsPerLocation);
    const NpcPlacematData& landed = Record().placematPositions.npcs.back();
    // A generated id is the catalogue id plus ten more characters: 4 for "Lamp" and 10 make 14.
    EXPECT_TRUE(landed.uniqueNpcId.starts_with("Lamp") && landed.uniqueNpcId.size() == 14) << landed.uniqueNpcId;
    // The item already occupies its tiles, so its own id is passed along to keep it from counting
    // as its own obstacle.
    EXPECT_TRUE(Shown().IsVacant(landed.tilePosition, lamp.tileSize, landed.uniqueNpcId));

    // The location is now full, so there is no flight to wait for: the sequence is done within 0.1
    // second and the item goes to storage at tile zero.
    m_sequence->StartSequence(m_placemat, nullptr, nullptr, &lamp, NpcType::DECORATION, Figure());
    RunSeconds(0.1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Record().placematPositions.npcs.back().location, LocationIds::Inventory);
    EXPECT_EQ(Record().placematPositions.npcs.back().tilePosition, int2::zero);
}

TEST_F(PlacematViews, AGrantedCharacterThatIsOwnedMovesInsteadOfBeingOwnedTwice) {
    Place("B04", {5, 5}, "bare");
    Shown();
    const BasePlaceableData& character = BlimkDatabase::Instance()->GetBasePlaceableData("B04");
    m_sequence->StartSequence(m_placemat, nullptr, nullptr, &character, NpcType::BLIMK, Figure());
    RunSeconds(PlaceNpcToPlacematSequence::FlightSeconds + 0.1);
    // A character's unique id is its catalogue id, so a second entry would make every lookup by id
    // ambiguous. The existing entry moves from "bare" to the shown location instead.
    EXPECT_EQ(std::ranges::count(Record().placematPositions.npcs, "B04", &NpcPlacematData::uniqueNpcId), 1);
    EXPECT_NE(Shown().GetUniqueNpc("B04"), nullptr);
}

/// The placemat under the village's black screen, as the village sandbox has them.
class PlacematBehindBlack : public VillageTest {
protected:
    PlacematBehindBlack() {
        AllowError("art is missing");
        AllowError("was refused");
        AllowError("null loadedPrefab");
        // Sixty items are placed before the model is set, in rows of twenty: index 45 goes to tile
        // (10, 4). The count of 60 in the tests below comes from here.
        for (int index = 0; index < 60; ++index) {
            Place("Lamp", {index % 20 * 2, index / 20 * 2});
        }
        Node* root = Build(fmt::format(R"(
children:
  Camera: {{ tag: MainCamera, Camera: {{ size: 8 }} }}
  Village:
    WorldPointer: {{}}
    children:
      Background: {{}}
      Placemat:
        PlacematViewModel: {{ m_npcsParent: Items }}
        PlacematView: {{ m_placematViewModel: ., m_placematNpcViewPrefab: Village/Placemat/PlacematNpcView, m_npcsParent: Items }}
        children: {{ Items: {{ scale: {} }} }}
  View: {{ CollectionView: {{ m_parallaxParent: /Village/Background, m_placematView: /Village/Placemat, m_blackoutImage: /Hud/Blackout }} }}
  Hud:
    Canvas: {{}}
    children: {{ Blackout: {{ anchor: stretch, Image: {{}} }} }}
)",
                                       ItemLayerScale));
        m_placemat = root->Find("Village/Placemat")->GetComponent<PlacematViewModel>();
        m_view = root->Find("Village/Placemat")->GetComponent<PlacematView>();
        m_collection = root->Find("View")->GetComponent<CollectionView>();
        // No frame is run here, so each test runs the first one itself before it looks at the
        // views.
        m_placemat->SetModel(std::make_shared<LocalPlayerPlacematModel>());
    }

    Ref<PlacematViewModel> m_placemat;
    Ref<PlacematView> m_view;
    Ref<CollectionView> m_collection;
};

TEST_F(PlacematBehindBlack, WithoutAFadeEveryItemHasItsViewAtOnce) {
    RunFrames(1);
    EXPECT_EQ(m_view->ViewCount(), 60);
    EXPECT_FALSE(m_view->IsMakingViews());
}

TEST_F(PlacematBehindBlack, AChangeIntoSixtyItemsMakesAFewViewsAFrameAndOpensOnlyOnAllOfThem) {
    RunFrames(1);
    const auto sortingOrders = [this] {
        std::vector<int> orders;
        for (IPlacematNpcViewModel* npc : m_placemat->NpcViewModels()) {
            // An item still without a view yields -1, so a list taken too early differs from a
            // complete one instead of crashing.
            orders.push_back(m_view->ViewOf(npc) != nullptr ? m_view->ViewOf(npc)->SortingOrder() : -1);
        }
        return orders;
    };
    const std::vector<int> before = sortingOrders();

    int faded = 0;
    m_collection->HandleFadeToBlackRequested([&] { ++faded; });
    // The frame limit turns a callback that never comes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && faded == 0; ++frame) {
        RunFrames(1);
    }
    ASSERT_EQ(faded, 1);
    // The meadow is left first, so that the views must be made anew and the count starts from
    // zero.
    m_placemat->SetLocationId("");
    RunFrames(1);
    EXPECT_EQ(m_view->ViewCount(), 0);

    m_placemat->SetLocationId(Meadow);
    // The fade is asked for at once, while most items still have no view. The same counter takes
    // both callbacks: 1 means black, 2 means open again.
    m_collection->HandleFadeFromBlackRequested([&] { ++faded; });
    std::size_t shown = m_view->ViewCount();
    EXPECT_LE(shown, static_cast<std::size_t>(PlacematView::ViewsPerBlackFrame));
    int frames = 0;
    while (faded == 1 && frames < 240) {
        RunFrames(1);
        ++frames;
        const std::size_t now = m_view->ViewCount();
        // The counts are unsigned, so a drop in the number of views would wrap to a huge
        // difference and fail here too.
        EXPECT_LE(now - shown, static_cast<std::size_t>(PlacematView::ViewsPerBlackFrame)) << "frame " << frames;
        // The black screen stays wholly black until the last item has its view.
        if (now < 60) {
            EXPECT_EQ(m_collection->BlackoutAlpha(), 1.0f) << "frame " << frames;
        }
        shown = now;
    }
    EXPECT_EQ(faded, 2);
    EXPECT_EQ(m_view->ViewCount(), 60);
    // Sixty items at the allowed rate take at least this many batches, and the fade itself needs
    // frames on top. With a rate of 4, for example, it would have to take more than 15 frames.
    EXPECT_GT(frames, 60 / PlacematView::ViewsPerBlackFrame);
    // Views made in batches must end up layered exactly as those made all at once.
    EXPECT_EQ(sortingOrders(), before);
}

} // namespace

} // namespace Vektal
