/*
 * Checks the rules by which characters ask for decorations: who asks, for what, how long the pause
 * lasts, and how a request lives in the save record until it is removed. Tests set up the record
 * through the village fixture, call the request service and read the record back; a few also run
 * the shown placemat, where walking triggers the requests. Timed requests are subject to chance
 * and a pause, whereas the Add and Force calls skip the draw. The suite adds nothing to the
 * fixture and is only an alias that names it.
 */
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "services/Constants/GameConstants.h"
#include "tests/Blimks/Village/VillageTest.h"

namespace Vektal {

namespace {

using DecorationRequests = VillageTest;

/// The chance of a timed request is drawn at each attempt, as the walking makes one each frame.
std::optional<DecorationRequestChoice> AskUntilAsked(BlimksRequestService& requests) {
    // No time passes between attempts, so a running pause holds through all fifty and the result
    // is empty. The number of tries only evens out the chance. A returned choice need not name a
    // location, as the test on completed locations shows.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (auto request = requests.TryRunBlimkDecorationRequest()) {
            return request;
        }
    }
    return std::nullopt;
}

const BlimkDecorRequest* RequestOf(const std::string& blimkId) {
    // Points into the record and is null when the character has no request. Tests call it afresh
    // after each change rather than keep the pointer.
    return BlimksSaveService::Record().blimkDecorRequests.Find(blimkId);
}

TEST_F(DecorationRequests, TheKeyCharacterAsksForTheFirstMissingMandatoryDecoration) {
    AllowRequests();
    Place("Key", {20, 10});
    Place("Well", {10, 10});
    Record().highestLevelCompletedIndex = 1;
    // Nothing is asked at index 1, however often it is tried; index 2 is the first that allows it.
    // Well is already placed, so the next mandatory decoration, Lamp, is chosen.
    EXPECT_EQ(AskUntilAsked(Requests()), std::nullopt);

    Record().highestLevelCompletedIndex = 2;
    const auto request = AskUntilAsked(Requests());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->blimkId, "Key");
    EXPECT_EQ(request->requestDecorId, "Lamp");
    EXPECT_EQ(request->locationId, Meadow);
    EXPECT_EQ(RequestOf("Key")->requestedDecorId, "Lamp");
    // "bare" has no decoration to ask for: its key character is not held by an empty request.
    EXPECT_EQ(RequestOf("B01"), nullptr);

    // Up to level 20 the pause is a minute.
    EXPECT_EQ(AskUntilAsked(Requests()), std::nullopt);
    Clock::Advance(TimeSpan::FromMinutes(1.1));
    Place("Lamp", {14, 14});
    const auto again = AskUntilAsked(Requests());
    ASSERT_TRUE(again);
    // Key still holds its first request, since placing the Lamp in the record does not by itself
    // settle or replace it.
    EXPECT_EQ(RequestOf("Key")->requestedDecorId, "Lamp");
    // The first request was stamped 66 seconds of clock time ago, so a stamp less than a second
    // old proves that the second one renewed it.
    EXPECT_GT(Record().blimkLastRequestTime, DateTimeOffset(Clock::UtcNow()) - TimeSpan::FromSeconds(1));
}

TEST_F(DecorationRequests, ACompletedOrFullLocationMakesNoRequest) {
    AllowRequests();
    Place("Key", {20, 10});
    Record().GetPlayerLocation(Meadow)->isRequested = true;
    // A choice does come back here, but without a location, which is why it is dereferenced
    // without a check. The last line confirms that nothing was recorded.
    EXPECT_EQ(AskUntilAsked(Requests())->locationId, "");
    Record().GetPlayerLocation(Meadow)->isRequested = false;
    for (const char* decoration : {"Well", "Lamp", "Gate"}) {
        // They can share one tile because only their presence in the location matters to the
        // choice.
        Place(decoration, {0, 0});
    }
    EXPECT_EQ(AskUntilAsked(Requests())->locationId, "");
    EXPECT_TRUE(Record().blimkDecorRequests.empty());
}

TEST_F(DecorationRequests, ThePauseFollowsTheBerryBalance) {
    const DateTimeOffset last(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    // The pause halves above each berry limit, and the limit itself still belongs to the longer
    // pause: 10,000 berries give 36 hours, 10,001 give 18, and 100,001 give 9. At index 18 it is
    // one minute, written as 1.0 / 60 hours.
    const struct {
        int levelIndex;
        int berries;
        double hours;
    } cases[] = {{30, 0, 36},       {30, 10'000, 36}, {30, 10'001, 18},
                 {30, 100'000, 18}, {30, 100'001, 9}, {18, 0, 1.0 / 60}};
    for (const auto& [levelIndex, berries, hours] : cases) {
        Record().highestLevelCompletedIndex = levelIndex;
        EXPECT_EQ(Requests().GetCooldownTime(last, berries), last + TimeSpan::FromHours(hours)) << berries;
    }
    Record().blimkRequestFTUEShown = false;
    EXPECT_FALSE(Requests().IsValidToRequest());
}

TEST_F(DecorationRequests, ARequestIsMadeFulfilledAndRemoved) {
    Requests().AddBlimkDecorRequest("Key", "Well", Meadow);
    // A character holds one request at a time. The second call changes nothing, so Well stays and
    // the location's count remains 1.
    Requests().AddBlimkDecorRequest("Key", "Lamp", Meadow);
    EXPECT_EQ(RequestOf("Key")->requestedDecorId, "Well");
    EXPECT_TRUE(Requests().IsDecorRequestNotFulfilled("Well"));
    EXPECT_EQ(Requests().TryGetBlimkNpcIdByDecorRequest("Well"), "Key");
    EXPECT_EQ(Requests().BlimkRequestCountOnLocation(Meadow), 1);
    Requests().FulfillBlimkDecorRequest("Key", "Well_abc");
    // Fulfilling only marks the entry. It stays in the record until it is removed, which is what
    // lets the reward be paid in between.
    EXPECT_TRUE(Requests().HasFulfilledBlimkDecorRequest("Key"));
    EXPECT_FALSE(Requests().IsDecorRequestNotFulfilled("Well"));
    Requests().RemoveBlimkDecorRequest("Key");
    EXPECT_FALSE(Requests().HasBlimkDecorRequest("Key"));
    EXPECT_EQ(Requests().TryGetBlimkDecorRequest("Key"), std::nullopt);
}

TEST_F(DecorationRequests, RequestsOrderByAvailabilityLevelAndSortIndex) {
    std::vector<DecorationData> rows(5);
    rows[0].id = "late";
    rows[0].levelUnlock = 9;
    rows[1].id = "early-second";
    rows[1].levelUnlock = 2;
    rows[1].sortingIndex = 2;
    rows[2].id = "early-first";
    rows[2].levelUnlock = 2;
    rows[2].sortingIndex = 1;
    rows[3].id = "gone";
    rows[3].isAvailable = false;
    rows[4].id = "first";
    // Only the pointers are reordered; the rows are sized beforehand and stay where they are.
    // "gone" has the same default level as "first", yet must end up behind "late", because
    // availability counts before level. The null entry goes last of all.
    std::vector<const DecorationData*> list{&rows[0], nullptr, &rows[1], &rows[3], &rows[2], &rows[4]};
    BlimksRequestService::OrderDecorationRequestSelectionBySortIndex(list);
    std::vector<std::string> order;
    for (const DecorationData* decoration : list) {
        order.push_back(decoration != nullptr ? decoration->id : "none");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "early-first", "early-second", "late", "gone", "none"}));
}

TEST_F(DecorationRequests, AForcedRequestCanBringACharacterIn) {
    Place("Key", {20, 10});
    Place("B01", {0, 0}, LocationIds::Inventory);
    Requests().AddBlimkDecorRequest("Key", "Gate", Meadow);
    // A removed request still counts towards those the location has made, while B05's belongs to
    // "bare".
    Requests().RemoveBlimkDecorRequest("Key");
    Requests().AddBlimkDecorRequest("B05", "Gate", "bare");
    Requests().AddBlimkDecorRequest("B06", "Gate", Meadow);
    Requests().AddBlimkDecorRequest("B07", "Gate", Meadow);
    Record().blimkDecorRequests.Remove("B05");

    // The meadow has made two requests, so the one character in storage is brought into it.
    GameConstants::Tables().ints[ConstantKeys::BlimkDecorRequestAmountAllowed] = -1;
    const auto request = Requests().ForceBlimkDecorationRequest(Meadow, false);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->blimkId, "B01");
    EXPECT_EQ(request->requestDecorId, "Lamp");
    // B01 was the second item placed, so its entry is changed where it stands in the list and no
    // new one is added.
    const NpcPlacematData& brought = Record().placematPositions.npcs[1];
    EXPECT_EQ(brought.location, Meadow);
    EXPECT_EQ(brought.tilePosition, BlimksRequestService::BroughtInTile);
}

TEST_F(DecorationRequests, AForcedRequestNeedsSomeoneAndSomethingToAskFor) {
    Place("Key", {20, 10});
    Requests().AddBlimkDecorRequest("B09", "Gate", "bare");
    EXPECT_EQ(Requests().ForceBlimkDecorationRequest(Meadow, true), std::nullopt);
    // The log tells the two refusals apart: here there is no character to ask, while below there
    // is nothing left to ask for.
    EXPECT_EQ(Logged("No blimk is selected"), 1);

    Record().blimkDecorRequests.clear();
    for (const char* decoration : {"Well", "Lamp", "Gate", "Bench"}) {
        // Decorations in storage count as owned, so none of them can be requested although the
        // meadow is empty of them.
        Place(decoration, {0, 0}, LocationIds::Inventory);
    }
    EXPECT_EQ(Requests().ForceBlimkDecorationRequest(Meadow, true), std::nullopt);
    EXPECT_TRUE(Record().blimkDecorRequests.empty());
}

TEST_F(DecorationRequests, TheTutorialsRequestIsMadeAsItStands) {
    // No character is placed by this test, yet the request is written with exactly the ids given.
    EXPECT_TRUE(Requests().ForceFTUEBlimkDecorationRequest(Meadow, "Key", "Bench"));
    EXPECT_EQ(RequestOf("Key")->requestedDecorId, "Bench");
    EXPECT_EQ(Requests().TryGetBlimkFirstRequest()->blimkId, "Key");
    EXPECT_EQ(Requests().SelectLocationNoCompleted(Meadow), Meadow);
}

TEST_F(DecorationRequests, TheWalkingHandsOutTheShownLocationsRequest) {
    AllowRequests();
    Place("Key", {20, 10});
    Place("Well", {14, 16});
    Show();
    IPlacematNpcViewModel& key = Npc("Key");
    // Each frame of walking makes an attempt, so a request comes quickly in spite of the chance.
    ASSERT_TRUE(RunUntil([&] { return key.HasDecorationRequest(); }, 1));
    EXPECT_EQ(key.DecorationRequest(), "Lamp");

    // The player places the decoration from the panes, which fulfils the request.
    Placemat().PlaceNpc(NpcPlacematData(NpcPlacematData::NewDecorationId("Lamp"), "Lamp", Meadow, {22, 14}), nullptr,
                        true);
    // The record and the view model are told separately. The first settles the request, the second
    // sends the character on its way.
    Requests().FulfillBlimkDecorRequest("Key");
    Placemat().SetNpcRequestFulfilled("Key");
    ASSERT_TRUE(RunUntil([&] { return key.HasReachedDecor(); }, 10));
    // Key stops beside the Lamp, not on it: two tiles to the left of (22, 14) and one row below,
    // straight up its own column from (20, 10).
    EXPECT_EQ(key.TilePosition(), int2(20, 13));
    Requests().RemoveBlimkDecorRequest("Key");
    EXPECT_FALSE(Requests().HasBlimkDecorRequest("Key"));
}

TEST_F(DecorationRequests, TheOlderWayAsksTheKeyCharacterOfTheShownLocation) {
    AllowRequests();
    Place("B01", {10, 10});
    Place("Key", {20, 10});
    const auto ask = [&] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (auto request = Requests().TryRunBlimkDecorationRequestDeprecated()) {
                return request;
            }
        }
        // The type is spelled out because both returns of the lambda must have the same one; a
        // bare nullopt would not compile.
        return std::optional<DecorationRequestChoice>();
    };
    Record().highestLevelCompletedIndex = 9;
    EXPECT_EQ(ask(), std::nullopt);
    Record().highestLevelCompletedIndex = 10;
    const auto request = ask();
    ASSERT_TRUE(request);
    // B01 was placed first, so the choice follows the location's key character and not the order
    // in the record.
    EXPECT_EQ(request->blimkId, "Key");
    EXPECT_EQ(request->requestDecorId, "Lamp");
    EXPECT_EQ(RequestOf("Key")->requestorLocationId, Meadow);
    // One request is all that the record may hold.
    EXPECT_EQ(Requests().TryBlimkRequestSelection(Meadow, false), std::nullopt);
}

TEST_F(DecorationRequests, OnlyUnrequestableOpenRequestsAreDroppedAtStart) {
    Restart();
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
decorationDataCollection: [{ id: Old, isRequestable: false }, { id: New }]
)");
    BlimksSaveService::CreateInstance();
    BlimksPlayerData& record = BlimksSaveService::Record();
    // One entry for each case: open and no longer requestable, fulfilled, unknown to the
    // catalogue, and requestable. They are written before the service is created, since its
    // creation does the dropping. Only "a" goes: "b" still has its reward to come, and "c" is kept
    // although its decoration cannot be found.
    record.blimkDecorRequests = {{"a", {Meadow, "Old", false}},
                                 {"b", {Meadow, "Old", true}},
                                 {"c", {Meadow, "Lost", false}},
                                 {"d", {Meadow, "New", false}}};
    BlimksRequestService::CreateInstance(BlimksSaveService::Instance());
    EXPECT_EQ(record.blimkDecorRequests.Keys(), (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace

} // namespace Vektal
