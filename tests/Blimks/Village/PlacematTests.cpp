/*
 * Tests the village's placemat: the models that read and write a player's record, the view models
 * of single items, and the placemat that builds items from the record and writes changes back.
 * Most tests fill the record with Place, call Show to build the items, act on them, and then
 * compare items and record. Changes are announced by name, and Notices collects those names in
 * order. A stored item keeps its entry in the record and only changes its location, so the tests
 * still find it by its index.
 */
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Placemat/PlacematNpcViewModelDebug.h"
#include "engine/Core/Time.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "services/Saves/LocalSaver.h"
#include "tests/Blimks/Village/VillageTest.h"

namespace Vektal {

namespace {

using Placemats = VillageTest;
using Names = std::vector<std::string>;

/// What an item announces.
struct Notices {
    // The handler holds a pointer to this object, so a Notices must stay where it was created for
    // as long as it listens.
    explicit Notices(PropertyNotifier& source) {
        source.PropertyChanged.Add(
            &owner, [this](PropertyNotifier* /*sender*/, const std::string& name) { heard.push_back(name); });
    }
    // Hands over the names heard so far and starts an empty list, so the next check sees only what
    // came later.
    Names Take() { return std::exchange(heard, {}); }

    // Serves only as the subscriber that the handler is registered under.
    BaseViewModel owner;
    Names heard;
};

TEST_F(Placemats, TheModelsReadAndWriteTheirRecordInPlace) {
    LocalPlayerPlacematModel local;
    local.SetLocationId("");
    EXPECT_EQ(Record().CurrentCollectionLocationId, "");
    local.SetLocationId(Meadow);
    // Placed after the model was made, and still counted below: the model looks into the live
    // record and keeps no copy.
    Place("Key", {3, 3});
    EXPECT_EQ(local.Npcs()->size(), 1);
    EXPECT_TRUE(local.PickUpAndStorageAllowed());

    auto friendRecord = std::make_shared<BlimksPlayerData>();
    CachedPlacematModel cached(friendRecord, false);
    // The cached model writes through to the record it shares, which is why the friend's own
    // record has the item on the next line.
    cached.SetNpcs({NpcPlacematData("Key", "Key", "pond", {1, 1})});
    EXPECT_EQ(friendRecord->placematPositions.npcs.size(), 1);
    EXPECT_FALSE(cached.PickUpAndStorageAllowed());
    // Without a record the getters answer null and an empty id, and the setter below must be
    // harmless.
    cached.SetPlayerData(nullptr);
    EXPECT_EQ(cached.Npcs(), nullptr);
    EXPECT_EQ(cached.LocationId(), "");
    cached.SetLocationId("pond");
    EXPECT_EQ(cached.DumpDebugString(), "CachedPlacematModel\n");
}

TEST_F(Placemats, AnItemAnnouncesRealChangesUnderItsNoticeNames) {
    Place("Key", {4, 4});
    auto model = std::make_shared<LocalPlayerPlacematModel>();
    PlacematNpcViewModel npc("Key", "Key", model, nullptr, true, nullptr);
    Notices notices(npc);

    // The second call repeats the same position and must stay silent, as must the repeated tile
    // further down.
    npc.SetPlacematLocalPosition({1, 2});
    npc.SetPlacematLocalPosition({1, 2});
    npc.SetFtueFlag(true);
    npc.SetBlockedFromDropping(true);
    npc.SetDecorationRequest("Well");
    npc.SetDecorationRequestComplete(true);
    npc.SetGivingCoins(true);
    // This one adds no name to the list expected below.
    npc.SetIsBuilding(true);
    npc.SetTilePosition({6, 4});
    npc.SetTilePosition({6, 4});
    // Listeners match these strings as they stand, and they do not all follow the setters:
    // SetBlockedFromDropping announces "BlockedFromDropped".
    EXPECT_EQ(notices.Take(), (Names{"PlacematPosition", "SetFtueFlag", "BlockedFromDropped", "IsRequestingDecoration",
                                     "IsRequestDecorationFulfilled", "IsGivingCoins", "TilePosition"}));
    EXPECT_EQ(Record().placematPositions.npcs[0].tilePosition, int2(6, 4));

    // The tile lives in the record and not in the item. With the entry gone it reads as zero, and
    // setting it does nothing and announces nothing.
    Record().placematPositions.npcs.clear();
    EXPECT_EQ(npc.TilePosition(), int2::zero);
    npc.SetTilePosition({9, 9});
    EXPECT_TRUE(notices.Take().empty());
}

TEST_F(Placemats, PuttingAnItemDownSetsWhenItMayWalkAgain) {
    auto model = std::make_shared<LocalPlayerPlacematModel>();
    PlacematNpcViewModel npc("Key", "Key", model, nullptr, true, nullptr);
    RunSeconds(2);
    const double now = Time::Now();
    // No pick-up is needed before: putting down sets the time even when the item was not held.
    npc.SetIsPickedUp(false);
    const double first = npc.EarliestWalkTime();
    // The wait lies between 1 and 5 seconds and is drawn again at each putting down, so the second
    // one differs.
    EXPECT_GE(first, now + 1);
    EXPECT_LE(first, now + 5);
    npc.SetIsPickedUp(false);
    EXPECT_NE(npc.EarliestWalkTime(), first);
    // A fulfilled request replaces the drawn wait with a fixed 0.45 seconds. No frame has run
    // since `now` was read, so the sum is exact.
    npc.SetDecorationRequestComplete(true);
    npc.SetIsPickedUp(false);
    EXPECT_DOUBLE_EQ(npc.EarliestWalkTime(), now + 0.45);
}

TEST_F(Placemats, ALocationShowsSixtyItemsAndStoresTheEarliestOfTheRest) {
    // Two more than the limit of 60. Index 39 goes to tile (39, 0) and index 40 to (0, 2), so the
    // rows are two tiles apart.
    for (int index = 0; index < 62; ++index) {
        Place("Bench", {index % 40, index / 40 * 2});
    }
    // Read before Show, while the entry is still in the location.
    const std::string first = Record().placematPositions.npcs[0].uniqueNpcId;
    Show();
    EXPECT_EQ(Placemat().NpcViewModels().size(), 60);
    // Entries 0 and 1 are the earliest placed. They stay in the record, moved to the inventory
    // with their tile reset.
    for (int index = 0; index < 2; ++index) {
        const NpcPlacematData& stored = Record().placematPositions.npcs[index];
        EXPECT_EQ(stored.location, LocationIds::Inventory);
        EXPECT_EQ(stored.tilePosition, int2::zero);
    }
    EXPECT_EQ(Placemat().GetUniqueNpc(first), nullptr);
    EXPECT_EQ(Placemat().GetNpcsCountOnGrid(), 60);
}

TEST_F(Placemats, AnItemTakesTheNearestFreeTileAndARepairedOneComesOntoTheGrid) {
    Place("Well", {10, 10});
    Place("Lamp", {10, 10});
    // Far outside on both axes: -500 ends at column 0, and 100000 at row 30, the last where an
    // item two tiles high fits on 32 rows.
    Place("Key", {-500, 100000});
    Show();
    // The corrected tiles are read from the record, so the repair is kept and not only shown.
    const auto& npcs = Record().placematPositions.npcs;
    // The first is shown first, and gives way to the second where it stands.
    EXPECT_EQ(npcs[0].tilePosition, int2(12, 9));
    EXPECT_EQ(npcs[1].tilePosition, int2(10, 10));
    EXPECT_EQ(npcs[2].tilePosition, int2(0, 30));
    EXPECT_EQ(Npc("Key").PlacematLocalPosition(), Placemat().GetLocalCenterPositionFromTilePosition({0, 30}, {2, 2}));
    // The centre is expected at -1235, give or take 1, as x counts from the middle of the
    // placemat.
    EXPECT_NEAR(Npc("Key").PlacematLocalPosition().x, -9.5f * 130, 1);
}

TEST_F(Placemats, ARecordWithPlacementsOffTheGridLoadsRepaired) {
    Place("Key", {-3, 90});
    Place("Gate", {50, 2});
    Place("Mystery", {5, 5});
    Place("Lamp", {4, 4}, LocationIds::Inventory);
    BlimksSaveService::Instance()->Save(false);
    // The catalogue's text is taken before the restart and added again after it, so the record
    // loads against the same items.
    const std::string catalogue = Resources::ReadText("Catalogues/NpcDatabase.asset.yaml").value();
    Restart();
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", catalogue);
    BlimksSaveService::CreateInstance();

    std::vector<std::pair<std::string, int2>> placed;
    for (const NpcPlacematData& placement : Record().placematPositions.npcs) {
        placed.emplace_back(placement.npcId + "@" + placement.location, placement.tilePosition);
    }
    // Loading only pulls each coordinate onto the 40 by 32 grid, without regard to the item's
    // size: (-3, 90) becomes (0, 31) and (50, 2) becomes (39, 2). Mystery is kept, and what is in
    // the inventory gets tile (0, 0).
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int2>>{{"Key@meadow", {0, 31}},
                                                                 {"Gate@meadow", {39, 2}},
                                                                 {"Mystery@meadow", {5, 5}},
                                                                 {"Lamp@INVENTORY", {0, 0}}}));
    // Shown, each takes the nearest tile where it fits.
    Show();
    // Now the size counts: Key moves up from row 31 to 30, and Gate moves in from column 39 to 38.
    EXPECT_EQ(Npc("Key").TilePosition(), int2(0, 30));
    EXPECT_EQ(Record().placematPositions.npcs[1].tilePosition, int2(38, 2));
}

TEST_F(Placemats, ItemsFollowTheirLocationAndTheShownOne) {
    Place("Key", {2, 2});
    Place("B01", {6, 2});
    Show();
    Notices notices(Placemat());
    ASSERT_EQ(Placemat().NpcViewModels().size(), 2);

    IPlacematNpcViewModel& key = Npc("Key");
    Notices keyNotices(key);
    // Moving an item to a location that is not shown takes it off the placemat, and its view hears
    // TriggerDestroy.
    Placemat().SetNpcLocationInData("Key", "bare", {5, 5});
    EXPECT_EQ(Placemat().GetUniqueNpc("Key"), nullptr);
    EXPECT_EQ(keyNotices.Take(), Names{"TriggerDestroy"});
    Placemat().SetNpcLocationInData("Key", Meadow, {2, 2});
    // Coming back makes a new item, so a pointer from before the move must not be used for it.
    EXPECT_NE(Placemat().GetUniqueNpc("Key"), &key);

    Placemat().SetModel(Placemat().Model());
    // This list covers the move away, the return and SetModel together, since nothing was taken in
    // between.
    EXPECT_EQ(notices.Take(), (Names{"NpcViewModels", "NpcViewModels", "NpcViewModels", "NpcViewModels"}));
    // An empty location shows nothing and is written to the record, but the placements stay, so
    // both items return with the meadow.
    Placemat().SetLocationId("");
    EXPECT_TRUE(Placemat().NpcViewModels().empty());
    EXPECT_EQ(Record().CurrentCollectionLocationId, "");
    Placemat().SetLocationId(Meadow);
    EXPECT_EQ(Placemat().NpcViewModels().size(), 2);
    EXPECT_EQ(notices.Take(),
              (Names{"LocationId", "NpcViewModels", "LocationId", "NpcViewModels", "NpcViewModels", "NpcViewModels"}));
}

TEST_F(Placemats, AHeldItemStopsEveryoneAndIsPutDownOnlyOnAFreeTile) {
    Place("Well", {10, 10});
    Place("Key", {20, 10});
    Place("B01", {24, 10});
    Show();
    RunFrames();
    IPlacematNpcViewModel& key = Npc("Key");
    // One held item turns walking off for the whole placemat, not just for itself.
    key.SetIsPickedUp(true);
    EXPECT_FALSE(Placemat().WalkingEnabled());
    RunFrames();
    for (const IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
        EXPECT_FALSE(npc->IsWalking());
    }

    // One column beside Well's own tile, so the two items overlap.
    const Vec2 overWell = Placemat().GetLocalCenterPositionFromTilePosition({11, 10}, {2, 2});
    key.SetPlacematLocalPosition(overWell);
    EXPECT_TRUE(key.BlockedFromDropping());
    // A blocked drop is taken back: the record still has (20, 10), the item returns to that tile's
    // centre, the blocked mark is cleared and walking is on again.
    key.SetIsPickedUp(false);
    EXPECT_FALSE(key.BlockedFromDropping());
    EXPECT_TRUE(Placemat().WalkingEnabled());
    EXPECT_EQ(Record().placematPositions.npcs[1].tilePosition, int2(20, 10));
    EXPECT_EQ(key.PlacematLocalPosition(), Placemat().GetLocalCenterPositionFromTilePosition({20, 10}, {2, 2}));

    key.SetIsPickedUp(true);
    // The offset of (20, 30) puts the item a little off the tile's centre. Dropping it must find
    // tile (15, 4) and snap to its exact centre.
    key.SetPlacematLocalPosition(Placemat().GetLocalCenterPositionFromTilePosition({15, 4}, {2, 2}) + Vec2(20, 30));
    EXPECT_FALSE(key.BlockedFromDropping());
    key.SetIsPickedUp(false);
    EXPECT_EQ(Record().placematPositions.npcs[1].tilePosition, int2(15, 4));
    EXPECT_EQ(key.PlacematLocalPosition(), Placemat().GetLocalCenterPositionFromTilePosition({15, 4}, {2, 2}));
}

TEST_F(Placemats, StoringLocksScrollingUntilTheLastFlightEnds) {
    Place("Well", {10, 10});
    Place("Lamp", {14, 10});
    Show();
    ScrollView* scrollView = &Scroll();
    const std::string well = Record().placematPositions.npcs[0].uniqueNpcId;
    const std::string lamp = Record().placematPositions.npcs[1].uniqueNpcId;

    // The lock goes by a count: two flights begin, the first to end leaves one and scrolling stays
    // off, and the second brings it to 0.
    Npc(well).SetIsGettingStored(true);
    Npc(lamp).SetIsGettingStored(true);
    EXPECT_FALSE(scrollView->IsEnabled());
    // The reference is taken before the flight ends, because the id finds no item afterwards.
    IPlacematNpcViewModel& stored = Npc(well);
    stored.SetNpcFinishedStorageAnimation(true);
    EXPECT_TRUE(stored.TriggerDestroy());
    EXPECT_EQ(Placemat().GetUniqueNpc(well), nullptr);
    EXPECT_EQ(Record().placematPositions.npcs[0].location, LocationIds::Inventory);
    EXPECT_EQ(Record().placematPositions.npcs[0].tilePosition, int2::zero);
    EXPECT_FALSE(scrollView->IsEnabled());
    Npc(lamp).SetNpcFinishedStorageAnimation(true);
    EXPECT_TRUE(scrollView->IsEnabled());
    EXPECT_EQ(Placemat().NpcsGettingStored(), 0);
}

TEST_F(Placemats, WhatIsPutDownOrStoredIsOnTheDeviceAtOnce) {
    Place("Well", {10, 10});
    Place("Key", {20, 10});
    // Saves the starting state. The test asks for no save after this, so the changes it loads at
    // the end must have been saved by the drop and the storing themselves.
    BlimksSaveService::Instance()->Save(false);
    Show();
    const std::string well = Record().placematPositions.npcs[0].uniqueNpcId;
    IPlacematNpcViewModel& key = Npc("Key");
    key.SetIsPickedUp(true);
    key.SetPlacematLocalPosition(Placemat().GetLocalCenterPositionFromTilePosition({15, 4}, {2, 2}));
    key.SetIsPickedUp(false);
    Npc(well).SetIsGettingStored(true);
    Npc(well).SetNpcFinishedStorageAnimation(true);

    // Killed now, the game finds both where the player left them.
    const BlimksPlayerData saved = LocalSaver::Load(BlimksSaveService::Instance()->GetUserId()).value();
    ASSERT_EQ(saved.placematPositions.npcs.size(), 2U);
    EXPECT_EQ(saved.placematPositions.npcs[0].location, LocationIds::Inventory);
    EXPECT_EQ(saved.placematPositions.npcs[1].tilePosition, int2(15, 4));
}

TEST_F(Placemats, PlacingNeverOwnsAnItemTwiceAndAFullLocationStores) {
    Place("Key", {0, 0}, LocationIds::Inventory);
    Show();
    // The same unique id is already in the inventory, so its entry is moved to the meadow instead
    // of a second one being added.
    Placemat().PlaceNpc(NpcPlacematData("Key", "Key", Meadow, {8, 8}), nullptr, true);
    ASSERT_EQ(Record().placematPositions.npcs.size(), 1);
    EXPECT_EQ(Record().placematPositions.npcs[0].location, Meadow);
    EXPECT_TRUE(Npc("Key").IsBuilding());
    // Placing into the inventory stores the item: the given tile (8, 8) is dropped for zero and
    // the item leaves the placemat.
    Placemat().PlaceNpc(NpcPlacematData("Key", "Key", LocationIds::Inventory, {8, 8}), nullptr, false);
    EXPECT_EQ(Record().placematPositions.npcs[0].tilePosition, int2::zero);
    EXPECT_EQ(Placemat().GetUniqueNpc("Key"), nullptr);

    // 59 entries go straight into the record, and SetModel then builds their items. Key is in the
    // inventory and does not count.
    for (int index = 0; index < 59; ++index) {
        Place("Bench", {index % 40, index / 40 * 2});
    }
    Placemat().SetModel(Placemat().Model());
    // Lamp_1 is the sixtieth item and still fits. Lamp_2 would be the sixty-first, so it goes to
    // the inventory although a tile was given.
    Placemat().PlaceNpc(NpcPlacematData("Lamp_1", "Lamp", Meadow, {20, 20}), nullptr, true);
    EXPECT_EQ(Record().placematPositions.npcs.back().location, Meadow);
    Placemat().PlaceNpc(NpcPlacematData("Lamp_2", "Lamp", Meadow, {20, 20}), nullptr, true);
    EXPECT_EQ(Record().placematPositions.npcs.back().location, LocationIds::Inventory);
    EXPECT_EQ(Placemat().NpcViewModels().size(), 60);
}

TEST_F(Placemats, AnItemCarriesItsRequestButNotInAFriendsVillage) {
    Place("Key", {20, 10});
    // Made and fulfilled before Show, so the item has to pick up both facts when it is built.
    Requests().AddBlimkDecorRequest("Key", "Well", Meadow);
    Requests().FulfillBlimkDecorRequest("Key");
    Show();
    EXPECT_EQ(Npc("Key").DecorationRequest(), "Well");
    EXPECT_TRUE(Npc("Key").DecorationRequestComplete());

    auto friendRecord = std::make_shared<BlimksPlayerData>(Record());
    Placemat().SetModel(std::make_shared<CachedPlacematModel>(friendRecord, false));
    // Leaving and coming back builds the items once more under the friend's model, and the request
    // must stay away then too.
    Placemat().SetLocationId("");
    Placemat().SetLocationId(Meadow);
    EXPECT_FALSE(Npc("Key").HasDecorationRequest());
    EXPECT_FALSE(Npc("Key").PickUpAndStorageEnabled());
}

TEST_F(Placemats, AnotherModelShowsItsOwnItemsEvenWhereTheIdsAreTheSame) {
    Place("Key", {20, 10});
    Show();
    // Kept to show that the player's own item is removed, and not taken over by the friend's item
    // of the same id.
    const IPlacematNpcViewModel* mine = &Npc("Key");
    auto friendRecord = std::make_shared<BlimksPlayerData>(Record());
    for (NpcPlacematData& placement : friendRecord->placematPositions.npcs) {
        // A tile of its own tells the friend's Key from the player's, which stands on (20, 10).
        placement.tilePosition = {30, 12};
    }
    Placemat().SetModel(std::make_shared<CachedPlacematModel>(friendRecord, false));
    EXPECT_TRUE(mine->TriggerDestroy()) << "the player's item goes";
    EXPECT_FALSE(Npc("Key").PickUpAndStorageEnabled());
    EXPECT_EQ(Npc("Key").TilePosition(), int2(30, 12));
    EXPECT_EQ(Placemat().NpcViewModels().size(), 1);

    // The player's record was untouched by the friend's model, so a new local model brings back
    // the old tile.
    Placemat().SetModel(std::make_shared<LocalPlayerPlacematModel>());
    EXPECT_TRUE(Npc("Key").PickUpAndStorageEnabled()) << "and comes back with the player's own";
    EXPECT_EQ(Npc("Key").TilePosition(), int2(20, 10));
}

TEST_F(Placemats, CommandsActOnOneItem) {
    Place("Key", {20, 10});
    Show();
    // Brings the clock to about 100 seconds, whatever it stood at before.
    RunSeconds(100 - Time::Now());
    Placemat().ForceWaveNpc("Key");
    EXPECT_DOUBLE_EQ(Npc("Key").EarliestWalkTime(), Time::Now() + 5);
    EXPECT_EQ(Npc("Key").DoAnimationName(), "Wave");
    EXPECT_TRUE(Npc("Key").ShouldNotWalk());
    Placemat().FtueStopBlimkMovement("Key");
    EXPECT_TRUE(Npc("Key").FtueFlag());
    // No time passes after the wave, so it is this call, and not the end of the five seconds, that
    // lets Key walk again.
    Placemat().FtueStartBlimkMovement("Key");
    EXPECT_FALSE(Npc("Key").ShouldNotWalk());
    Placemat().SetNpcRequestDecorationId("Key", "Lamp");
    Placemat().SetNpcRequestFulfilled("Key");
    // Clearing removes the wanted decoration and the fulfilled mark together.
    Placemat().SetNpcClearRequest("Key");
    EXPECT_FALSE(Npc("Key").HasDecorationRequest());
    EXPECT_FALSE(Npc("Key").DecorationRequestComplete());
    EXPECT_EQ(Placemat().GetNpcWorldPos("Key"), Vec2(0));
    // An id that no item has must be ignored without an error.
    Placemat().ForceWaveNpc("Nobody");
}

TEST_F(Placemats, TheCameraCentresOnAnItemAndScrollsAgainAfterwards) {
    Place("Well", {30, 10});
    Show();
    // The width sets the expected result: half of 2600 is 1300, so an item at x 0 gives 0.5 and
    // one at x 650 gives 0.75.
    Scroll().Content()->SetSize({2600, 100});
    const std::string well = Record().placematPositions.npcs[0].uniqueNpcId;
    Placemat().CenterOnDecoration(well);
    // The player cannot scroll while the camera is on its way. It has to arrive within the 1.1
    // seconds below.
    EXPECT_FALSE(Scroll().IsEnabled());
    RunSeconds(1.1);
    EXPECT_TRUE(Scroll().IsEnabled());
    const float expected = (1300 + Npc(well).PlacematLocalPosition().x) / 2600;
    EXPECT_NEAR(Scroll().HorizontalPosition(), expected, 0.01f);
}

TEST_F(Placemats, AnOldRecordGetsTilesOnce) {
    Show();
    BlimksPlayerData old;
    old.CurrentCollectionLocationId = Meadow;
    // A record without any items is not marked as converted.
    Placemat().UpdatePlayerDataToTileSpacesIfNeeded(&old);
    EXPECT_FALSE(old.placematPositions.TileSpacesHaveBeenAssigned);
    Place("Key", {3, 3});
    Place("B01", {0, 0});
    // The record is not marked yet, so the tiles given by Place are replaced: the first item goes
    // to (19, 13) and the second has to find another tile.
    Placemat().UpdatePlayerDataToTileSpacesIfNeeded(&Record());
    EXPECT_TRUE(Record().placematPositions.TileSpacesHaveBeenAssigned);
    EXPECT_EQ(Record().placematPositions.npcs[0].tilePosition, int2(19, 13));
    EXPECT_NE(Record().placematPositions.npcs[1].tilePosition, int2(19, 13));
    // Moved by hand to show that the mark holds: a second call must leave (1, 1) alone.
    Record().placematPositions.npcs[0].tilePosition = {1, 1};
    Placemat().UpdatePlayerDataToTileSpacesIfNeeded(&Record());
    EXPECT_EQ(Record().placematPositions.npcs[0].tilePosition, int2(1, 1));
}

// A view that draws nothing: it only carries an item's view model for the overlay below it.
class ItemView : public BaseView<IPlacematNpcViewModel> {
protected:
    void RefreshView() override {}
    void RefreshProperty(const std::string& /*name*/) override {}
};

TEST_F(Placemats, TheDevelopersOverlayMirrorsItsItem) {
    Place("Key", {20, 10});
    Show();
    Node* view = Node::Create("View");
    view->AddComponent<ItemView>()->SetViewModel(&Npc("Key"));
    // The overlay is given no item of its own. It sits on a child of the view's node, and the view
    // is what has the item.
    auto* overlay = Node::Create("Overlay", view)->AddComponent<PlacematNpcViewModelDebug>();
    Npc("Key").SetIsPickedUp(true);
    // The overlay's fields are compared only after frames have run, as it copies the item's values
    // while they do.
    RunFrames();
    EXPECT_EQ(overlay->m_uniqueNpcId, "Key");
    EXPECT_TRUE(overlay->m_isPickedUp);
    EXPECT_EQ(overlay->m_placematPosition, Npc("Key").PlacematLocalPosition());
    EXPECT_DOUBLE_EQ(overlay->m_timeTime, Time::Now());
}

TEST_F(Placemats, DepthScaleAndOrderFollowTheRows) {
    // The scale falls evenly over the 32 rows, from 1.2 at row 0: row 16 is halfway, 1.2 - 0.4 *
    // 16 / 32 = 1.0. Row 40 is past the end and is held at 0.8.
    EXPECT_FLOAT_EQ(Placemat().DepthScaleAtRow(0, 0.8f, 1.2f), 1.2f);
    EXPECT_FLOAT_EQ(Placemat().DepthScaleAtRow(16, 0.8f, 1.2f), 1.0f);
    EXPECT_FLOAT_EQ(Placemat().DepthScaleAtRow(40, 0.8f, 1.2f), 0.8f);
    EXPECT_GT(Placemat().SortingOrderOf({5, 3}), Placemat().SortingOrderOf({4, 3}));
    // The row weighs more than the column: column 0 of row 2 is drawn over column 39 of row 3.
    // Within one row the higher column is in front.
    EXPECT_GT(Placemat().SortingOrderOf({0, 2}), Placemat().SortingOrderOf({39, 3}));
}

} // namespace

} // namespace Vektal
