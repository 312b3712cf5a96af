/*
 * Parses short YAML texts and checks the kind, the value and the source line of what comes out,
 * and that faulty or exploding input fails with its place. Values are reached by key or index, and
 * each can tell its file and line.
 */
#include "engine/Data/Data.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

TEST(Data, ValuesKeepTheirKindAndLine) {
    const Data data = Data::Parse(R"(plain: 3
quoted: "null"
nothing: ~
empty:
"spelled null": null
block: |
  two
  lines
flow: {a: [1, "b"], c: 'd'}
)",
                                  "Values.yaml");
    const auto text = [&](std::string_view key) { return data.At(key).Text(); };
    EXPECT_EQ(data.At("plain").Number(), 3);
    // The quotes make this text, whereas a bare null, a tilde or nothing at all give a null value.
    EXPECT_EQ(text("quoted"), "null");
    EXPECT_TRUE(data.At("nothing").IsNull());
    EXPECT_TRUE(data.At("empty").IsNull());
    EXPECT_TRUE(data.At("spelled null").IsNull());
    EXPECT_EQ(text("block"), "two\nlines\n");
    EXPECT_EQ(data.At("flow").At("a").Items().at(1).Text(), "b");
    EXPECT_EQ(data.At("flow").At("c").Where(), "Values.yaml:9");
    EXPECT_EQ(data.At("block").Where(), "Values.yaml:6");
    EXPECT_TRUE(Data::Parse("", "Empty.yaml").IsNull());
}

TEST(Data, EachUseOfAnAnchorIsAValueOfItsOwn) {
    const Data data = Data::Parse("first: &shared {a: [1, 2]}\nsecond: *shared\n", "Anchors.yaml");
    const Data& first = data.At("first");
    const Data& second = data.At("second");
    EXPECT_EQ(second.At("a").Items().at(1).Number(), 2);
    // The place is that of the alias, not that of the anchor.
    EXPECT_EQ(second.Where(), "Anchors.yaml:2");
    EXPECT_NE(first.Identity(), second.Identity());
    EXPECT_NE(first.At("a").Identity(), second.At("a").Identity());
}

/// Eight levels of nine aliases each: under a kilobyte that would be 43 million values written out.
std::string AliasBomb(int levels) {
    std::string yaml = "a0: &a0 {x: 1, y: 2, z: 3}\n";
    for (int level = 1; level <= levels; ++level) {
        yaml += fmt::format("a{}: &a{} {{", level, level);
        for (int use = 0; use < 9; ++use) {
            yaml += fmt::format("{}k{}: *a{}", use == 0 ? "" : ", ", use, level - 1);
        }
        yaml += "}\n";
    }
    return yaml;
}

TEST(Data, AliasesMayNotRepeatWithoutBound) {
    // Three levels give 3 * 9 * 9 * 9 = 2187 numbers, far below the limit.
    EXPECT_EQ(Data::Parse(AliasBomb(3), "Fine.yaml").At("a3").At("k8").At("k8").At("k8").At("z").Integer(), 3);
    EXPECT_THAT([] { std::ignore = Data::Parse(AliasBomb(8), "Bomb.yaml"); },
                testing::ThrowsMessage<DataError>(
                    testing::StartsWith("Bomb.yaml:6: its aliases would repeat more than 100000 values")));
}

TEST(Data, AMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"a: 1\nb: [1, 2\n", "Broken.yaml:3:"},    {"a: 1\nb: [1, 2", "Broken.yaml:2:"},
        {"a: 1\nb: *missing\n", "Broken.yaml:2:"}, {"a: 1\nb: 2\na: 3\n", "Broken.yaml:3: 'a' is written twice"},
        {"a: &loop [*loop]\n", "Broken.yaml:1:"},  {"a:\n\tb: 1\n", "Broken.yaml:2:"},
    };
    for (const auto& [yaml, place] : mistakes) {
        EXPECT_THAT([&] { std::ignore = Data::Parse(yaml, "Broken.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(place)))
            << yaml;
    }
}

} // namespace
} // namespace Vektal
