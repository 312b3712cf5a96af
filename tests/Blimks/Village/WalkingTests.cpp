#include "Blimks/Village/Placemat/PlacematAiManager.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "tests/Blimks/Village/VillageTest.h"

#include <fmt/format.h>

namespace Vektal {

namespace {

using Walking = VillageTest;

std::string Walker(int index) {
    return index == 0 ? "Key" : fmt::format("B{:02}", index);
}

TEST_F(Walking, FifteenCharactersLiveInTheView) {
    Random::Seed(21);
    for (int index = 0; index < 15; ++index) {
        Place(Walker(index), {14 + 3 * (index % 5), 5 + 6 * (index / 5)});
    }
    Show();

    struct Seen {
        Vec2 position{0};
        bool walking = false;
        int waves = 0;
        std::optional<double> restFrom;
    };
    std::map<std::string, Seen> seen;
    std::vector<double> rests;
    std::vector<float> steps;
    int walks = 0;
    int waves = 0;
    std::size_t mostWalking = 0;
    for (IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
        npc->PropertyChanged.Add(&Placemat(), [&, npc](PropertyNotifier* /*sender*/, const std::string& name) {
            if (name == NpcNotice::DoAnimationName && npc->DoAnimationName() == "Wave") {
                ++waves;
                ++seen[npc->UniqueNpcId()].waves;
            }
        });
    }
    PlayAnimationsAsTheViewsDo();
    for (int frame = 0; frame < 60 * 90; ++frame) {
        std::map<std::string, int> wavesBefore;
        for (const auto& [id, npc] : seen) {
            wavesBefore[id] = npc.waves;
        }
        RunFrames();
        std::size_t walking = 0;
        for (IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
            Seen& before = seen[npc->UniqueNpcId()];
            const bool started = npc->IsWalking() && !before.walking;
            const bool waved = before.waves > wavesBefore[npc->UniqueNpcId()];
            if (before.walking && npc->IsWalking() && npc->PlacematLocalPosition() != Vec2(npc->TargetPosition())) {
                steps.push_back(glm::distance(before.position, npc->PlacematLocalPosition()));
            }
            if (before.walking && !npc->IsWalking()) {
                before.restFrom = Time::Now();
            }
            walks += started ? 1 : 0;
            if ((started || waved) && before.restFrom) {
                rests.push_back(Time::Now() - *before.restFrom);
                before.restFrom.reset();
            }
            if (waved) {
                // A wave is a rest of its own.
                before.restFrom = Time::Now();
            }
            walking += npc->IsWalking() ? 1 : 0;
            before.position = npc->PlacematLocalPosition();
            before.walking = npc->IsWalking();
        }
        ASSERT_LE(walking, PlacematAiManager::MaxWalkers);
        mostWalking = std::max(mostWalking, walking);
    }

    EXPECT_GE(mostWalking, 6);
    ASSERT_GT(steps.size(), 1000);
    for (const float step : steps) {
        ASSERT_NEAR(step, 150.0f / 60, 0.01f);
    }
    ASSERT_GT(rests.size(), 50);
    EXPECT_GE(*std::ranges::min_element(rests), 5 - 1.0 / 60);
    const auto rested = std::ranges::count_if(rests, [](double rest) { return rest <= 7 + 1.5 / 60; });
    EXPECT_GE(static_cast<double>(rested) / static_cast<double>(rests.size()), 0.9);
    const double waveShare = static_cast<double>(waves) / (waves + walks);
    EXPECT_NEAR(waveShare, 0.25, 0.08) << waves << " waves and " << walks << " walks";
}

TEST_F(Walking, AWalkThatEndsWithinReachLandsOnItsTarget) {
    Place("Key", {20, 10});
    Show();
    IPlacematNpcViewModel& key = Npc("Key");
    key.SetPlacematLocalPosition({100.2f, 200});
    key.SetTargetPosition({103, 200});
    key.SetIsWalking(true);
    RunFrames();
    EXPECT_EQ(key.PlacematLocalPosition(), Vec2(103, 200));
    EXPECT_FALSE(key.IsWalking());
    EXPECT_EQ(key.Direction(), Vec2(0));
    EXPECT_GE(key.EarliestWalkTime(), Time::Now() + 5);
    EXPECT_LE(key.EarliestWalkTime(), Time::Now() + 7);
}

TEST_F(Walking, AFulfilledRequestSendsItsCharacterBesideTheDecoration) {
    Place("Well", {20, 12});
    Place("Key", {14, 6});
    Requests().AddBlimkDecorRequest("Key", "Well", Meadow);
    Requests().FulfillBlimkDecorRequest("Key");
    Show();
    IPlacematNpcViewModel& key = Npc("Key");
    RunFrames(2);
    EXPECT_TRUE(key.IsInteractingWithDecor());
    EXPECT_EQ(key.TargetTilePosition(), int2(18, 11));
    const Vec2 before = key.PlacematLocalPosition();
    RunFrames();
    EXPECT_NEAR(glm::distance(before, key.PlacematLocalPosition()), 180.0f / 60, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return key.HasReachedDecor(); }, 10));
    EXPECT_EQ(key.TilePosition(), int2(18, 11));
    EXPECT_EQ(Vec2(key.TargetPosition()), key.PlacematLocalPosition());
    EXPECT_EQ(key.EarliestWalkTime(), IPlacematNpcViewModel::AtOnce);
    EXPECT_EQ(Placemat().GetUniqueNpc(Record().placematPositions.npcs[0].uniqueNpcId)->InteractedByUniqueNpc(), "Key");
}

TEST_F(Walking, ARequesterStopsBesideADecorationOfAnySize) {
    // Its goal is a tile for its own footprint, not for the decoration's: two left of it and one below.
    const struct {
        const char* requester;
        const char* decoration;
        int2 decorationTile;
    } cases[] = {{"Key", "Well", {20, 12}}, {"B01", "Bench", {30, 6}}};
    for (const auto& each : cases) {
        Place(each.decoration, each.decorationTile);
        Place(each.requester, each.decorationTile - int2(6, 6));
        Requests().AddBlimkDecorRequest(each.requester, each.decoration, Meadow);
        Requests().FulfillBlimkDecorRequest(each.requester);
    }
    Show();
    for (const auto& each : cases) {
        IPlacematNpcViewModel& npc = Npc(each.requester);
        ASSERT_TRUE(RunUntil([&] { return npc.HasReachedDecor(); }, 10)) << each.decoration;
        EXPECT_EQ(npc.TilePosition(), each.decorationTile + int2(-2, -1)) << each.decoration;
    }
}

/// A village under buttons of its HUD: a column down the left of the screen, or bars across its top and foot.
class WalkingByTheButtons : public VillageTest {
protected:
    /// The column, that many reference pixels wide, from the top of the screen to the bottom, and any other buttons
    /// of it given as YAML entries.
    void LeftColumn(float width, std::string_view others = {}) {
        Placemat();
        Build(fmt::format(R"(
Canvas: {{}}
children:
  Left: {{ anchor: stretch, children: {{ Button: {{ anchor: left, at: [{}, 0], size: [{}, 1920], Image: {{}} }}{} }} }}
  Hider: {{ CollectionHudHider: {{ m_leftHud: [/Left] }} }}
)",
                          width / 2, width, others));
    }
    /// A bar that many reference pixels tall across the foot of the screen, and a button as tall across its top, of
    /// the HUD's bottom and top.
    void TopAndBottom(float height) {
        Placemat();
        Build(fmt::format(R"(
Canvas: {{}}
children:
  Top: {{ anchor: stretch, children: {{ Offer: {{ anchor: top, at: [0, {}], size: [1080, {}], Image: {{}} }} }} }}
  Bottom: {{ anchor: stretch, children: {{ Goal: {{ anchor: bottom, at: [0, {}], size: [1080, {}], Image: {{}} }} }} }}
  Hider: {{ CollectionHudHider: {{ m_topHud: [/Top], m_bottomHud: [/Bottom] }} }}
)",
                          -height / 2, height, height / 2, height));
    }
    /// "Key" has asked for the well at (20, 12), which stands there now.
    void AskedForTheWell(int2 keyTile) {
        Place("Well", {20, 12});
        Place("Key", keyTile);
        Requests().AddBlimkDecorRequest("Key", "Well", Meadow);
        Requests().FulfillBlimkDecorRequest("Key");
    }
};

TEST_F(WalkingByTheButtons, ARequesterStandsBesideItsDecorationClearOfThem) {
    // The usual spot, two left of the decoration and one below, is under the buttons: the nearest free one beside the
    // decoration in the open is taken, just below it; where a statue stands on that one, the next, above it.
    const struct {
        const char* requester;
        const char* decoration;
        int2 decorationTile;
        int2 spot;
    } cases[] = {{"Key", "Well", {20, 12}, {19, 10}}, {"B01", "Lamp", {20, 20}, {19, 22}}};
    AskedForTheWell({24, 6});
    Place("Lamp", {20, 20});
    Place("Statue", {19, 18});
    Place("B01", {26, 16});
    Requests().AddBlimkDecorRequest("B01", "Lamp", Meadow);
    Requests().FulfillBlimkDecorRequest("B01");
    LeftColumn(400);
    Show();
    RunFrames();
    for (const auto& each : cases) {
        ASSERT_FALSE(
            Placemat().IsTileClearOfHudButtons(each.decorationTile + PlacematAiManager::DecorationVisitOffset, {2, 2}));
    }
    for (const auto& each : cases) {
        IPlacematNpcViewModel& npc = Npc(each.requester);
        ASSERT_TRUE(RunUntil([&] { return npc.HasReachedDecor(); }, 10)) << each.decoration;
        EXPECT_EQ(npc.TilePosition(), each.spot) << each.decoration;
        EXPECT_TRUE(Placemat().IsTileClearOfHudButtons(npc.TilePosition(), {2, 2})) << each.decoration;
    }
}

TEST_F(WalkingByTheButtons, ARequesterWaitsWhileEverySpotBesideItsDecorationIsUnderThem) {
    AskedForTheWell({26, 6});
    LeftColumn(800);
    Show();
    IPlacematNpcViewModel& key = Npc("Key");
    RunSeconds(3);
    EXPECT_FALSE(key.IsInteractingWithDecor());
    EXPECT_FALSE(key.IsWalking());
    EXPECT_EQ(key.TilePosition(), int2(26, 6));
    EXPECT_TRUE(key.DecorationRequestComplete());

    // The view turns, and the decoration comes out from under the buttons: the character goes to its usual spot.
    Camera::Main()->GetNode()->SetPosition({-6, 0});
    ASSERT_TRUE(RunUntil([&] { return key.HasReachedDecor(); }, 10));
    EXPECT_EQ(key.TilePosition(), int2(18, 11));
}

TEST_F(WalkingByTheButtons, OnePutUnderThemWalksStraightOutAcrossTheColumn) {
    // Whatever goal a walk would draw, a character under the column takes the shortest way into the open, across it
    // to the nearest tile beside it; and a walk that leads back towards the column stops before it.
    Place("Key", {16, 11});
    LeftColumn(400);
    Show();
    RunFrames();
    ASSERT_FALSE(Placemat().IsTileClearOfHudButtons({16, 11}, {2, 2}));
    PlacematAiManager walking(Placemat());
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        Random::Seed(seed);
        EXPECT_EQ(walking.PickWalkDestination({16, 11}, {2, 2}), int2(19, 10)) << seed;
    }

    IPlacematNpcViewModel& key = Npc("Key");
    key.SetTilePosition({24, 11});
    key.SetPlacematLocalPosition(Placemat().GetLocalCenterPositionFromTilePosition({24, 11}, {2, 2}));
    key.SetTargetTilePosition({16, 11});
    key.SetTargetPosition(int2(Placemat().GetLocalCenterPositionFromTilePosition({16, 11}, {2, 2})));
    key.SetIsWalking(true);
    ASSERT_TRUE(RunUntil([&] { return !key.IsWalking(); }, 10));
    EXPECT_TRUE(Placemat().IsTileClearOfHudButtons(key.TilePosition(), {2, 2})) << key.TilePosition().x;
    EXPECT_EQ(key.TilePosition(), int2(19, 11));
}

TEST_F(WalkingByTheButtons, OnePutUnderThemWalksOutUnderNoOtherButton) {
    // A badge stands out of the column across rows 7 to 15. Under the column below it, the character goes round the
    // badge rather than straight across under it; beside it, where every way out passes under it, it stays.
    const struct {
        int2 start;
        std::optional<int2> destination;
    } cases[] = {{{14, 15}, int2(19, 20)}, {{14, 11}, std::nullopt}, {{14, 18}, int2(19, 18)}};
    LeftColumn(400, ", Badge: { anchor: left, at: [500, 0], size: [200, 200], Image: {} }");
    Show();
    RunFrames();
    PlacematAiManager walking(Placemat());
    for (const auto& each : cases) {
        for (const int seed : {1, 2, 3}) {
            Random::Seed(seed);
            EXPECT_EQ(walking.PickWalkDestination(each.start, {2, 2}), each.destination)
                << each.start.x << "," << each.start.y;
        }
    }
}

TEST_F(WalkingByTheButtons, TheGoalBarAndTheTopOfferCountAsMuchAsTheColumns) {
    // Rows 0 to 4 leave a character under the bar at the foot, and rows 18 up its bubble under the button at the top. A
    // walk towards either stops before it, and one put under either walks straight out to the nearest row in the open.
    const struct {
        int2 goal;
        int2 stop;
        int2 putAt;
    } cases[] = {{{24, 1}, {24, 5}, {24, 2}}, {{24, 24}, {24, 17}, {24, 20}}};
    Place("Key", {24, 11});
    TopAndBottom(400);
    Show();
    RunFrames();
    PlacematAiManager walking(Placemat());
    IPlacematNpcViewModel& key = Npc("Key");
    for (const auto& each : cases) {
        for (const int seed : {1, 2, 3}) {
            Random::Seed(seed);
            EXPECT_EQ(walking.PickWalkDestination(each.putAt, {2, 2}), each.stop) << each.putAt.y;
        }
        key.SetTilePosition({24, 11});
        key.SetPlacematLocalPosition(Placemat().GetLocalCenterPositionFromTilePosition({24, 11}, {2, 2}));
        key.SetTargetTilePosition(each.goal);
        key.SetTargetPosition(int2(Placemat().GetLocalCenterPositionFromTilePosition(each.goal, {2, 2})));
        key.SetIsWalking(true);
        ASSERT_TRUE(RunUntil([&] { return !key.IsWalking(); }, 10));
        EXPECT_EQ(key.TilePosition(), each.stop) << each.goal.y;
    }
}

TEST_F(Walking, EveryoneStopsWhileAnItemIsHeld) {
    Random::Seed(3);
    for (int index = 0; index < 6; ++index) {
        Place(Walker(index), {14 + 2 * index, 8});
    }
    Place("Well", {16, 16});
    Show();
    RunSeconds(1);
    Placemat().ForceWaveNpc("B01");
    Npc("B02").SetEarliestWalkTime(0);
    Npc(Record().placematPositions.npcs.back().uniqueNpcId).SetIsPickedUp(true);
    RunFrames();
    for (const IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
        EXPECT_FALSE(npc->IsWalking());
        EXPECT_FALSE(npc->ShouldNotWalk());
    }
    EXPECT_GT(Npc("B02").EarliestWalkTime(), 0);
    EXPECT_LE(Npc("B02").EarliestWalkTime(), Time::Now() + 5);
}

TEST_F(Walking, AWalkGoesStraightUntilADecorationIsInTheWay) {
    Place("Bench", {2, 0});
    Place("B01", {4, 0});
    Placemat({1000, 1000});
    Show();
    PlacematAiManager walking(Placemat());
    EXPECT_EQ(walking.PickWalkDestination({0, 0}, {2, 2}), std::nullopt);
    EXPECT_EQ(walking.PickWalkDestination({3, 0}, {2, 2}), std::nullopt);
    EXPECT_EQ(walking.PickWalkDestination({5, 0}, {2, 2}), int2(3, 0));
    EXPECT_EQ(walking.PickWalkDestination({0, 6}, {2, 2}), int2(0, 0));
}

TEST_F(Walking, ACompletedLocationsCharactersOfferGiftsOncePerCycle) {
    for (const char* blimk : {"Key", "B01", "B02", "B03"}) {
        Place(blimk, {14 + 3 * static_cast<int>(Record().placematPositions.npcs.size()), 8});
    }
    Show();
    const auto givers = [&] {
        std::vector<std::string> ids;
        for (const IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
            if (npc->GivingCoins()) {
                ids.push_back(npc->UniqueNpcId());
            }
        }
        return ids;
    };
    const auto collect = [&] {
        for (IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
            if (npc->GivingCoins()) {
                npc->SetGivingCoins(false);
                Record().SetCoinsCollectedPlayerLocation(Meadow, npc->UniqueNpcId() == "Key");
            }
        }
    };
    RunFrames();
    EXPECT_TRUE(givers().empty());

    PlayerRequestLocationData& state = *Record().GetPlayerLocation(Meadow);
    state.isRequested = true;
    state.extraBlimkCollected = 1;
    RunFrames();
    const auto first = givers();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], "Key");
    collect();
    RunFrames(5);
    EXPECT_TRUE(givers().empty());

    Clock::Advance(DateTime(state.lastTimeRequested).AddHours(24) - Clock::Now() - TimeSpan::FromMinutes(1));
    RunFrames();
    EXPECT_TRUE(givers().empty());
    Clock::Advance(TimeSpan::FromMinutes(2));
    RunFrames();
    EXPECT_EQ(givers().size(), 3);
    EXPECT_EQ(Record().GetPlayerLocation(Meadow)->lastTimeRequested, PlayerRequestLocationData::NotStarted);
}

TEST_F(Walking, AFriendsCharactersNeitherAskNorGive) {
    AllowRequests();
    Place("Key", {20, 10});
    Record().GetPlayerLocation(Meadow)->isRequested = false;
    auto friendRecord = std::make_shared<BlimksPlayerData>(Record());
    friendRecord->GetPlayerLocation(Meadow)->isRequested = true;
    Record().GetPlayerLocation(Meadow)->isRequested = true;
    Placemat().SetModel(std::make_shared<CachedPlacematModel>(friendRecord, false));
    RunSeconds(2);
    EXPECT_FALSE(Npc("Key").GivingCoins());
    EXPECT_FALSE(Npc("Key").HasDecorationRequest());
    EXPECT_TRUE(Record().blimkDecorRequests.empty());
}

} // namespace

} // namespace Vektal
