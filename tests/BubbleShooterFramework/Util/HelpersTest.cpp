/*
 * Exercises the small helpers for random picks, containers, callbacks, time text and geometry,
 * each test building its own objects. The random tests draw from the shared play random source and
 * compare counts or whole cycles instead of a fixed sequence. The time tests run tables of spans
 * against their expected texts. The language they switch is static state, so it is set to English
 * again at the end.
 */
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Util/ActionExtensions.h"
#include "BubbleShooterFramework/Util/CancellationTokenHelper.h"
#include "BubbleShooterFramework/Util/DateTimeOffsetExtensions.h"
#include "BubbleShooterFramework/Util/ListExtensions.h"
#include "BubbleShooterFramework/Util/ListSerializedDictionary.h"
#include "BubbleShooterFramework/Util/ObservedList.h"
#include "BubbleShooterFramework/Util/OneToOneDictionary.h"
#include "BubbleShooterFramework/Util/Raffle.h"
#include "BubbleShooterFramework/Util/ShuffleBag.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "BubbleShooterFramework/Util/TransformExtensions.h"
#include "BubbleShooterFramework/Util/VectorHelper.h"
#include "engine/Util/Random.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, ARaffleFollowsItsWeights) {
    Raffle<char> raffle(&Random::Play);
    // With only a zero weight there is nothing to draw from, so the pick gives no winner.
    raffle.SetWeight('b', 0);
    EXPECT_EQ(raffle.PickWinner(), std::nullopt);
    raffle.SetWeight('a', 1);
    raffle.SetWeight('c', 3);
    std::map<char, int> wins;
    for (int i = 0; i < 2000; ++i) {
        ++wins[raffle.PickWinner().value()];
    }
    EXPECT_EQ(wins['b'], 0);
    // Weights 1 and 3 add up to 4, so 'c' should win 3/4 of 2000 draws, which is 1500. The
    // standard deviation is about 19, so a margin of 120 leaves chance almost no way to fail this.
    EXPECT_NEAR(wins['c'], 1500, 120);
}

TEST_F(HelpersTest, AShuffleBagGivesEverythingOncePerCycle) {
    ShuffleBag<char> bag(Random::Play());
    EXPECT_THROW(bag.Next(), std::out_of_range);
    bag.Add('a', 2);
    bag.Add('b');
    for (int cycle = 0; cycle < 5; ++cycle) {
        // Braced initialisers are evaluated left to right, so these are three draws in turn. They
        // must use up exactly the two 'a' and one 'b' before the bag refills, in whatever order.
        EXPECT_THAT((std::array{bag.Next(), bag.Next(), bag.Next()}), testing::UnorderedElementsAre('a', 'a', 'b'));
    }
}

TEST_F(HelpersTest, Containers) {
    OneToOneDictionary<std::string, int> pairs;
    EXPECT_TRUE(pairs.TryAddKeyValue("x", 1));
    // Both sides must stay unique: 1 already belongs to "x", and below "x" already has a value.
    // Neither refusal may disturb the first pair.
    EXPECT_FALSE(pairs.TryAddKeyValue("y", 1));
    EXPECT_FALSE(pairs.TryAddKeyValue("x", 2));
    EXPECT_EQ(pairs.TryGetKey(1), "x");
    EXPECT_TRUE(pairs.TryRemoveValue(1));
    EXPECT_FALSE(pairs.ContainsKey("x"));

    ListSerializedDictionary<char, int> stored;
    // The lists do not match on purpose: 'c' has no value and is dropped, and the second 'a'
    // replaces 1 with 3. Writing back leaves 3 for 'a' and 2 for 'b'.
    stored.keyData = {'a', 'b', 'a', 'c'};
    stored.valueData = {1, 2, 3};
    stored.OnAfterDeserialize();
    stored.OnBeforeSerialize();
    EXPECT_THAT(stored.valueData, ElementsAre(3, 2));

    ObservedList<int> list{1, 2};
    std::vector<int> changed;
    list.Changed.Add([&](int index) { changed.push_back(index); });
    list.push_back(3);
    list.Set(2, 4);
    // Appending and Set both touch index 2, yet one report is expected, so the two calls must not
    // both raise Changed.
    EXPECT_THAT(changed, ElementsAre(2));
}

TEST_F(HelpersTest, Callbacks) {
    DelegateRandomizer randomizer;
    int calls = 0;
    randomizer.Add({});
    // This callback adds another while the randomizer is running. Over both runs the added one
    // must be called exactly once, neither lost in the clearing nor repeated.
    randomizer.Add([&] { randomizer.Add([&] { ++calls; }); });
    RandomSource random(1);
    randomizer.RunRandomlyAndClear(random);
    randomizer.RunRandomlyAndClear(random);
    EXPECT_EQ(calls, 1);

    // Dispatch must keep the handler's exception from its caller. The message has to be allowed
    // before the call that causes it.
    AllowError("broken");
    EXPECT_NO_THROW(
        ActionExtensions::Dispatch(std::function<void(int)>([](int) { throw std::runtime_error("broken"); }), 1));

    CancellationTokenHelper helper;
    EXPECT_FALSE(helper.CancellationToken().stop_requested());
    helper.Dispose();
    EXPECT_ANY_THROW(std::ignore = helper.CancellationToken());
}

TEST_F(HelpersTest, CountdownsOverADayShortenToDaysAndHours) {
    // Hours are cut, not rounded: 107:59:56 is 4 days (96 hours) and 11 hours, the rest being
    // dropped. 24:05:00 and 48:00:03 have no hours beyond their whole days and keep the clock form
    // with total hours. A negative span shows as zero.
    const std::vector<std::tuple<TimeSpan, std::string, std::string>> cases{
        {TimeSpan(107, 59, 56), "English", "4d 11h"},  {TimeSpan(299, 59, 57), "English", "12d 11h"},
        {TimeSpan(299, 59, 57), "German", "12T 11h"},  {TimeSpan(25, 0, 0), "French", "1j 01h"},
        {TimeSpan(25, 0, 0), "Italian", "1g 01h"},     {TimeSpan(25, 0, 0), "Dutch", "1d 01u"},
        {TimeSpan(23, 59, 59), "English", "23:59:59"}, {TimeSpan(24, 5, 0), "English", "24:05:00"},
        {TimeSpan(48, 0, 3), "English", "48:00:03"},   {TimeSpan(0, 0, 9), "English", "00:00:09"},
        {TimeSpan(0, 0, 0), "English", "00:00:00"},    {-TimeSpan(0, 0, 3), "English", "00:00:00"}};
    for (const auto& [span, language, text] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(TimeSpanExtensions::ToCountdownString(span), text) << language << " " << span.TotalSeconds();
    }
    Localization::SetLanguage("English");
}

TEST_F(HelpersTest, TimesAreWrittenInTwoUnits) {
    // The pretty form keeps the two largest units that are not zero, so 2:00:09 gives "2h 9s" but
    // 2:07:09 loses its seconds. The colon form leaves out zero hours and counts days as hours, 72
    // for three days.
    const std::vector<std::tuple<TimeSpan, std::string, std::string>> cases{
        {{0, 0, 0}, "0s", "00:00"},       {{0, 5, 0}, "5m", "05:00"},      {{0, 5, 3}, "5m 3s", "05:03"},
        {{2, 0, 9}, "2h 9s", "2:00:09"},  {{2, 7, 9}, "2h 7m", "2:07:09"}, {{24, 0, 0}, "1d", "24:00:00"},
        {{72, 5, 0}, "3d 5m", "72:05:00"}};
    for (const auto& [span, pretty, colons] : cases) {
        EXPECT_EQ(TimeSpanExtensions::ToPrettyString(span), pretty);
        EXPECT_EQ(TimeSpanExtensions::ToColonSeparatedString(span), colons);
    }
    EXPECT_EQ(DateTimeOffsetExtensions::ToEpochTime(DateTimeOffset(DateTime::UnixEpoch().AddDays(1))), 86400);
}

TEST_F(HelpersTest, Geometry) {
    // The border between an axis and a diagonal lies at 22.5 degrees: (2, 1) is at about 26.6 and
    // snaps to the diagonal, (3, 1) at about 18.4 snaps to the axis. Diagonals come back as (1,
    // 1), not at unit length, and (0, 5) comes back unchanged.
    const std::vector<std::pair<Vec2, Vec2>> snaps{{{2, 1}, {1, 1}},  {{3, 1}, {1, 0}},   {{1, -3}, {0, -1}},
                                                   {{3, -1}, {1, 0}}, {{-1, 1}, {-1, 1}}, {{-1, -3}, {0, -1}},
                                                   {{0, 5}, {0, 5}}};
    for (const auto& [vector, snapped] : snaps) {
        EXPECT_EQ(VectorHelper::SnapToEightWayCompassDirectionsNormalized(vector), snapped)
            << vector.x << ", " << vector.y;
    }
    EXPECT_FLOAT_EQ(VectorHelper::SignedAngleTo(Vec2(0, 1), Vec2(1, 0)), -90);
    // From x to y is +90 about +z. The axis points along -z, which flips the sign, and its length
    // of 2 must not matter.
    EXPECT_FLOAT_EQ(VectorHelper::SignedAngleTo({1, 0, 0}, {0, 1, 0}, {0, 0, -2}), -90);

    Node* root =
        Build("at: [1, 0]\nrotation: 90\nscale: 5\nchildren: { A: { active: false, children: { A1: {} } }, B: {} }");
    // Turning (2, 0) by 90 degrees gives (0, 2), and the position adds (1, 0). Had the scale of 5
    // counted, the result would be (1, 10).
    EXPECT_LT(glm::distance(TransformExtensions::TransformPointUnscaled(*root, {2, 0}), Vec2(1, 2)), 0.001f);
    EXPECT_LT(glm::distance(TransformExtensions::InverseTransformPointUnscaled(*root, {1, 2}), Vec2(2, 0)), 0.001f);
    EXPECT_THAT(TransformExtensions::GetTransformsInSortOrder(root),
                ElementsAre(root, root->Find("A"), root->Find("A/A1"), root->Find("B")));
    SceneObjectExtensions::SetLayerForChildren(root, 7, false);
    // A sum of 7 means only one child was changed: passing false leaves out the inactive A.
    EXPECT_EQ(root->Find("A")->Layer() + root->Find("B")->Layer(), 7);
}

} // namespace
} // namespace Vektal
