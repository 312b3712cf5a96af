/*
 * Tests level files from three sides: what the loader writes is decoded by the external
 * FlatBuffers compiler, what that compiler writes is read by the loader, and damaged or unsuitable
 * data has to be refused. Most levels start as text notation parsed by LevelText, which keeps the
 * input readable. The last two tests look at content instead: FindLevelFault reports levels that
 * can't be played, and the parser names the line of a mistake.
 */
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Levels/LevelValidation.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::HasSubstr;

// Uses many features of the notation at once, since two tests rely on it for coverage. The lines
// with x and o define symbols that the two rows at the end then place on the board.
constexpr std::string_view FullLevel = R"(
    shots: 12
    mode: BossSkarn
    stars: 10 20 70000
    start: R . T
    weights: G=2.5 B
    r2: once R=3 T
    super: V Split
    super-color: T
    super-bubbles: 9
    freeze-balls: 4
    counter-attack: health=50 attacks=2 B=7 dragonfly=1
    x = 113 BlastIndex=3 direction=-2 item=Acorn
    o = Y + Normal r2 isOn=true
    R x
     . o)";

class LevelFileTest : public EngineTest {
protected:
    const LevelLoader& m_loader = *LevelLoader::Instance();

    /// Runs the schema compiler in the profile folder.
    void Flatc(std::string_view options, std::string_view input) {
        // Changing into the profile folder lets the input be a bare file name and puts the output
        // beside it. The quotes keep paths with spaces in one piece.
        const std::string command = fmt::format("cd '{}' && '{}' --no-warnings {} '{}' {}", Profile().string(),
                                                BLIMKS_FLATC, options, BLIMKS_LEVEL_SCHEMA, input);
        ASSERT_EQ(std::system(command.c_str()), 0) << command; // NOLINT(*env33-c, *mt-unsafe)
    }
};

TEST_F(LevelFileTest, TheSchemaCompilerReadsWhatWeWrite) {
    ASSERT_TRUE(m_loader.Save(Profile() / "level.bytes", *LevelText::Parse(FullLevel)));
    // The file after the double dash is read as binary data, and raw-binary accepts it without a
    // file identifier. Strict JSON puts the field names in quotes, which ParseJson needs.
    Flatc("--json --strict-json --raw-binary", "-- level.bytes");
    Json file = ParseJson(Files::Read(Profile() / "level.json").value()).value();

    EXPECT_EQ(file["BubbleCount"], 12);
    // 70000 is more than 16 bits can hold, so a score field that is too narrow would show here.
    EXPECT_EQ(file["StarScore3"], 70000);
    EXPECT_EQ(file["RowCount"], 2);
    EXPECT_EQ(file["GameMode"], "BossSkarn");
    // An empty place between two start bubbles is kept as 0 and doesn't shift the ones after it.
    EXPECT_EQ(ToJsonText(file["StartingBubbles"]), "[1,0,32]");
    EXPECT_EQ(ToJsonText(file["ColorWeights"][0]), R"({"Color":4,"Weight":2.5})");
    EXPECT_EQ(file["ColorRandomizers"][1]["RedRandomWeight"], 3);
    EXPECT_EQ(file["BlimkData"]["SuperColor"], "teal");
    EXPECT_EQ(file["BlimkData"]["BossCounterAttacks"][0]["BlueWeight"], 7);
    // In reverse; and a state of 3 has survived being read as "primed".
    EXPECT_EQ(ToJsonText(file["Bubbles"]),
              R"([{"BubbleType":1,"Col":1,"Row":1,"IsRandomizable":true,"RandomType":2,"IsOn":true,"Layer":1},)"
              R"({"BubbleType":1,"Col":1,"Row":1,"ColorMask":2},)"
              R"({"BubbleType":113,"Col":1,"Direction":-2,"State":3,"Item":"Acorn"},{"BubbleType":1,"ColorMask":1}])");
}

TEST_F(LevelFileTest, WeReadWhatTheSchemaCompilerWrites) {
    Files::Write(Profile() / "level.json", R"({"BubbleCount": 7, "RowCount": 3, "TargetWinRate": 60, "Version": "",
        "TorvinData": {"Answer": "no"},
        "Bubbles": [{"BubbleType": 95, "Row": 2, "ColorMask": 1, "SecondaryColor": 8, "State": 3, "Item": ""}]})");
    Flatc("--binary", "level.json");
    const LevelDataPtr level = m_loader.TryLoadFromAbsolutePath(Profile() / "level.bytes");

    ASSERT_TRUE(level);
    EXPECT_EQ(level->BubbleCount(), 7);
    EXPECT_EQ(level->TargetWinRate(), 60);
    // An empty string that is present in the file has to stay empty, not be replaced by a default
    // version.
    EXPECT_EQ(level->version, "");
    // This file has no BlimkData table at all, and the getter must answer with an empty string.
    EXPECT_EQ(FlatLevelData::GetSuperBlimkId(level.get()), "");
    const PropertyBag& bag = level->bubbles.at(0).bubbleData;
    EXPECT_EQ(bag.size(), 37) << "every key but the item's two";
    // The meaning of stored fields depends on the bubble type: here ColorMask comes back as
    // LeftColor and SecondaryColor as RightColor. State 3 fills two keys, BlastIndex as 3 and
    // primed as true.
    EXPECT_EQ(bag.at("LeftColor"), PropertyValue(1));
    EXPECT_EQ(bag.at("RightColor"), PropertyValue(8));
    EXPECT_EQ(bag.at("BlastIndex"), PropertyValue(3));
    EXPECT_EQ(bag.at("primed"), PropertyValue(true));
}

TEST_F(LevelFileTest, ADamagedFileIsRefusedOrHarmless) {
    const std::string bytes = m_loader.TryToBytes(*LevelText::Parse(FullLevel)).value();
    // Only the padding at the very end can go unnoticed.
    for (std::size_t length = 0; length + 4 < bytes.size(); ++length) {
        EXPECT_FALSE(m_loader.TryLoad(bytes.substr(0, length))) << length;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        // Inverts all eight bits of one byte. The cast is needed because the operator works on an
        // int.
        damaged[i] = static_cast<char>(~damaged[i]);
        // The result doesn't matter, as some changes still give a readable level; the loader just
        // has to survive each of them.
        std::ignore = m_loader.TryLoad(damaged);
    }
    EXPECT_GT(Logged("truncated or corrupt"), 0);
    // A folder instead of a file must be refused as well.
    EXPECT_FALSE(m_loader.TryLoadFromAbsolutePath(Profile()));
}

TEST_F(LevelFileTest, AValueOfTheWrongKindFailsTheWrite) {
    // One entry per level, so each write has a single cause to fail: a number where a bool
    // belongs, a number beyond 16 bits, and a number where a text belongs.
    for (const auto& entry : PropertyBag{{"isOn", 1}, {"amount", 70000}, {"item", 3}}) {
        FlatLevelData level;
        level.bubbles.push_back({NormalBubbleType, {entry}});
        EXPECT_FALSE(m_loader.Save(Profile() / "level.bytes", level)) << entry.first;
    }
    // The refused writes must not leave a file behind, not even an empty or partial one.
    EXPECT_FALSE(Files::Exists(Profile() / "level.bytes"));
}

TEST_F(LevelFileTest, UnplayableLevelsAreFound) {
    // Parses a fresh level for each case, so one change can't affect the next. No fault becomes an
    // empty string, which can't be confused with a message.
    const auto faultAfter = [](const std::function<void(ILevelData&)>& spoil) {
        const LevelDataPtr level = LevelText::Parse("R\nG");
        spoil(*level);
        return FindLevelFault(*level, *BubbleDatabase::Instance()).value_or("");
    };
    // A row count of 0 is no fault in the default mode.
    EXPECT_EQ(faultAfter([](ILevelData& level) { level.rowCount = 0; }), "");
    EXPECT_THAT(faultAfter([](ILevelData& level) { level.SetBubbleCount(-3); }), HasSubstr("-3 shots"));
    EXPECT_THAT(faultAfter([](ILevelData& level) { level.bubbles[0].bubbleType = 9999; }), HasSubstr("9999"));
    // The second randomizer is given the type that the first one already has.
    EXPECT_THAT(faultAfter([](ILevelData& level) { level.colorRandomizers[1]->SetRandomType(RandomType::r1); }),
                HasSubstr("r1 twice"));
    EXPECT_THAT(faultAfter([](ILevelData& level) { level.bubbles[0].bubbleData["row"] = 30000; }),
                HasSubstr("row 30000"));
    // In this mode the row count is held against the bubbles: G sits in row 1, and a count of 1
    // allows row 0 only.
    EXPECT_THAT(faultAfter([](ILevelData& level) {
                    level.gameMode = "BossOnly";
                    level.rowCount = 1;
                }),
                HasSubstr("row 1"));
}

TEST_F(LevelFileTest, MistakesInTheNotationNameTheirLine) {
    for (const std::string mistake :
         {"RRRRRRRRRRR", "R q", "x = Nothing", "x = R colour=1", "shoots: 3", "r1: sometimes R", "stars: 1 2"}) {
        EXPECT_THAT([&] { LevelText::Parse("R\n" + mistake, "my.level"); },
                    testing::ThrowsMessage<DataError>(HasSubstr("my.level:2:")))
            << mistake;
    }
    // Bundled levels in both formats go through the same Read call and must show no fault, so a
    // newly added level is checked without changing this test.
    std::vector<std::string> shipped = Resources::List("LevelData", LevelText::FileExtension);
    std::ranges::copy(Resources::List("LevelData", ".bytes"), std::back_inserter(shipped));
    for (const std::string& path : shipped) {
        EXPECT_EQ(
            FindLevelFault(*LevelText::Read(Resources::ReadText(path).value(), path), *BubbleDatabase::Instance()),
            std::nullopt)
            << path;
    }
}

} // namespace
} // namespace Vektal
