/*
 * Reads and writes JSON through a sample record whose Members template hands each field to a
 * visitor under its key. The tests cover an exact round trip, recovery value by value, and texts
 * that are refused whole.
 */
#include "engine/Util/JsonRecord.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

enum class Fruit { Apple, Pear };
DESCRIBE_ENUM(Fruit, Apple, Pear);

struct Basket {
    // Not zero, so that a skipped value can be told from one that was read as zero.
    int count = 7;
    int64_t ticks = 0;
    float weight = 0;
    std::optional<std::string> label;
    DateTime picked;
    OrderedMap<Fruit, std::vector<Fruit>> swaps;
    std::shared_ptr<Basket> inner;

    template <class Visit>
    void Members(Visit& visit) {
        visit("count", count);
        visit("ticks", ticks);
        visit("weight", weight);
        visit("label", label);
        visit("picked", picked);
        visit("swaps", swaps);
        visit("inner", inner);
    }
};

using JsonTest = EngineTest;

TEST_F(JsonTest, ARecordComesBackExactly) {
    // The tick count is beyond 2^53, so passing through a double would lose its last digit. Pear
    // stands before Apple to show that map order is kept; enum keys are written as names and enum
    // values as numbers.
    const std::string text = R"({"count":1,"ticks":638000000000000001,"weight":0.1,"label":"\u00e9",)"
                             R"("picked":"2023-05-01T10:00:00.0000001Z","swaps":{"Pear":[0],"Apple":[]},"inner":null})";
    EXPECT_EQ(ToJsonText(ToJson(FromJsonText<Basket>(text).value()), JsonStyle::Ascii), text);
}

TEST_F(JsonTest, WhatDoesNotConvertIsSkippedAndTheRestKept) {
    // Three values are skipped and logged: a count too large for int, the unknown key Plum, and an
    // object in place of a fruit. "pear" still matches regardless of case, and the text "4"
    // converts to a number.
    const auto basket = FromJsonText<Basket>(
        R"({"count":3000000000,"ticks":6.38E+17,"swaps":{"Plum":[],"Apple":["pear",{}]},"inner":{"count":"4"}})");
    ASSERT_TRUE(basket);
    EXPECT_EQ(basket->count, 7);
    EXPECT_EQ(basket->ticks, 638000000000000000);
    EXPECT_EQ(ToJsonText(ToJson(basket->swaps)), R"({"Apple":[1]})");
    EXPECT_EQ(basket->inner->count, 4);
    EXPECT_EQ(Logged("Attempting to recover"), 3);
    EXPECT_FALSE(FromJsonText<Basket>("[]"));
}

TEST_F(JsonTest, BrokenAndBottomlessTextsGiveNothing) {
    EXPECT_FALSE(ParseJson("{\"a\":"));
    // Balanced but far too deep, so the parser must refuse it rather than exhaust the stack.
    // Brackets inside a string, even after an escaped quote, do not count as depth.
    EXPECT_FALSE(ParseJson(std::string(50'000, '[') + std::string(50'000, ']')));
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(500, '[') + "\""));
}

} // namespace
} // namespace Vektal
