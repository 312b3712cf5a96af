#include "tools/Levels/Curve.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

TEST(SpreadTest, AHardLevelTakesTheShotsWhoseRateLiesInTheBand) {
    // Forty plays: two won with 5 shots, three more with 6, and then a cluster of ten with 7.
    Spread spread{40, {5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 9, 9}};
    EXPECT_EQ(spread.RateAt(4), 0);
    EXPECT_EQ(spread.RateAt(6), 12);
    EXPECT_EQ(spread.RateAt(7), 37);
    EXPECT_EQ(spread.ShotsFor(20, true), 6);
    // Not hard: the fewest shots that win at least the rate, or all that the plays won.
    EXPECT_EQ(spread.ShotsFor(30, false), 7);
    EXPECT_EQ(spread.ShotsFor(60, false), 9);

    // Twenty plays that jump from 5 to 25 %: no shots give a hard rate, so the fewest above it are taken.
    spread = {20, {3, 4, 4, 4, 4, 8}};
    EXPECT_EQ(spread.ShotsFor(20, true), 4);
    EXPECT_EQ(spread.RateAt(4), 25);
}

TEST(WinRateCurveTest, NamesTheLevelsThatMissTheirBandAndTheVariantsThatAreNoHarder) {
    struct Case {
        int level;
        bool hard;
        int rate;
        int miss;
    };
    for (const Case& c : {Case{3, false, 90, 0}, Case{3, false, 85, 5}, Case{10, true, 100, 0}, Case{36, true, 20, 0},
                          Case{36, true, 10, 0}, Case{36, true, 21, 1}, Case{36, true, 5, 5}, Case{37, false, 21, 0},
                          Case{37, false, 15, 6}}) {
        EXPECT_EQ(Curve::Miss(c.level, c.hard, c.rate), c.miss) << c.level << " at " << c.rate;
    }

    const Curve::Faults faults = Curve::FaultsOf({
        {35, false, {60, 50, 40}, 12},
        {36, true, {25, 15, 15}, 12},
        {37, false, {15, 20, std::nullopt}, 12},
        {38, false, {50, std::nullopt, 30}, 12},
        {39, false, {50, 40, 30}, 4},
    });
    EXPECT_EQ(faults.missed, (std::vector<std::string>{"level_36 (25 %)", "level_37 (15 %)"}));
    EXPECT_EQ(faults.notHarder,
              (std::vector<std::string>{"level_36_c (15 % after 15 %)", "level_37_b (20 % after 15 %)",
                                        "level_38_c (30 % after - %)"}));
    EXPECT_EQ(faults.Describe(), "2 levels miss their band: level_36 (25 %), level_37 (15 %)\n"
                                 "3 variants are not harder than the level before them: level_36_c (15 % after 15 %), "
                                 "level_37_b (20 % after 15 %), level_38_c (30 % after - %)\n"
                                 "1 levels are over in fewer than 5 shots: level_39 (4)\n");
    EXPECT_TRUE(Curve::FaultsOf({{35, false, {60, 50, 40}}}).Empty());
}

} // namespace
} // namespace Vektal
