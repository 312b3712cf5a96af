/*
 * Checks which level data the catalogs hand out for a number, a player state, a set of downloaded
 * files or an endless-mode index. Levels come from text resources registered by each test, or from
 * files in the profile folder that stand for downloads. A fake service object, shared between the
 * fixture and LevelDatabase, lets a test change the state after initialization and see which
 * downloads were asked for.
 */
#include "BubbleShooterFramework/Levels/Catalog/InfinityModeLevelDatabase.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelMetaDatabase.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Version.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

// Plain public fields hold the answers, so a test can alter them between two calls to the
// database.
struct FakeLevelServices : ILevelServices {
    [[nodiscard]] bool IsReady() const override { return isReady; }
    [[nodiscard]] std::string StructureGroup() const override { return "A"; }
    [[nodiscard]] int LevelState(int /*levelNumber*/) const override { return levelState; }
    [[nodiscard]] std::vector<std::string> ManifestFileNames() const override { return manifest; }
    [[nodiscard]] std::optional<std::filesystem::path>
    GetDownloadedFilePath(const std::string& fileName) const override {
        // Gives a path for every name without looking whether the file exists, so the database has
        // to cope with a missing file.
        return folder / fileName;
    }
    void RequestDownload(const std::string& fileName) override { requested.push_back(fileName); }

    bool isReady = false;
    int levelState = 0;
    std::filesystem::path folder;
    std::vector<std::string> manifest;
    std::vector<std::string> requested;
};

/// Its levels are told apart by their number of shots.
class LevelCatalogTest : public EngineTest {
protected:
    LevelCatalogTest() {
        m_services->folder = Profile();
        LevelDatabase::Initialize(m_services);
    }

    static std::string Bytes(int shots) {
        // Goes through the real parser and writer, so the bytes are a valid level file. A failed
        // write makes value() throw and ends the test.
        return LevelLoader::Instance()->TryToBytes(*LevelText::Parse(fmt::format("shots: {}", shots))).value();
    }
    static void AddLevel(std::string_view name, int shots) {
        Resources::AddText(fmt::format("LevelData/{}.bytes", name), Bytes(shots));
    }
    // Builds the name of a download for the running version from its major and minor parts only.
    // For a version 2.5.1 the stem level_40A would become level_40A_2.5.bytes.
    static std::string WithVersion(std::string_view stem) {
        const Version version = Version::Parse(CurrentBundleVersion::Version()).value();
        return fmt::format("{}_{}.{}.bytes", stem, version.major, version.minor);
    }

    std::shared_ptr<FakeLevelServices> m_services = std::make_shared<FakeLevelServices>();
};

TEST_F(LevelCatalogTest, ReplaysAreHarderUnlessAGoodDownloadReplacesTheLevel) {
    AddLevel("level_40", 1);
    AddLevel("level_40_b", 2);
    AddLevel("level_40_c", 3);
    // State 0 gives the plain level, 1 the b variant and 4 the c variant.
    for (const auto& [state, shots] : {std::pair{0, 1}, {1, 2}, {4, 3}}) {
        m_services->levelState = state;
        EXPECT_EQ(LevelDatabase::GetLevelData(40)->BubbleCount(), shots);
    }
    // The A in the name is the group reported by the fake services. An unreadable download is
    // passed over and the bundled variant for state 4, with 3 shots, is still used.
    Files::Write(Profile() / WithVersion("level_40A"), "garbage from the network");
    EXPECT_EQ(LevelDatabase::GetLevelData(40)->BubbleCount(), 3);
    Files::Write(Profile() / WithVersion("level_40A"), Bytes(9));
    // A good download wins over the variants. It is noticed without a new Initialize, so the
    // earlier answer for level 40 was not kept.
    EXPECT_EQ(LevelDatabase::GetLevelData(40)->BubbleCount(), 9);
}

TEST_F(LevelCatalogTest, EarlyLevelsHaveNoVariantsAndAreKept) {
    AddLevel("level_30", 1);
    // This state would call for a variant of level 40, but level 30 has none and must load without
    // an error.
    m_services->levelState = 2;
    const LevelDataPtr level = LevelDatabase::GetLevelData(30);
    ASSERT_TRUE(level);
    AllowError("Unable to find level for levelNumber 9999");
    EXPECT_FALSE(LevelDatabase::GetLevelData(9999));
    // Compares pointers: the same object comes back, even after a failed request in between.
    EXPECT_EQ(LevelDatabase::GetLevelData(30), level);
}

TEST_F(LevelCatalogTest, ThisVersionsFilesAreFetchedOnceTheServicesAreReady) {
    // Only the first name qualifies. The others belong to another group, to another version, or
    // have something after the .bytes ending.
    m_services->manifest = {WithVersion("level_12A"), WithVersion("level_12CONTROL"), "level_12A_987.1.bytes",
                            WithVersion("level_3B") + ".txt"};
    m_services->ReadinessChangedEvent.Invoke();
    EXPECT_TRUE(m_services->requested.empty());
    m_services->isReady = true;
    // The same event comes twice, and the first time the services aren't ready, so the event alone
    // must not start a download.
    m_services->ReadinessChangedEvent.Invoke();
    EXPECT_THAT(m_services->requested, testing::ElementsAre(WithVersion("level_12A")));
}

TEST_F(LevelCatalogTest, TheEndlessModePlaysEachLevelOnceAndRemembersTheCurrentOne) {
    using Endless = InfinityModeLevelDatabase;
    Resources::AddText("LevelData/EndlessPlaylist/InfinityLevelsInfo.json",
                       R"({"easyLevelsCount": 3, "mediumLevelsCount": 0, "hardLevelsCount": 1})");
    for (const int level : {1, 2, 3}) {
        AddLevel(fmt::format("EndlessPlaylist/EasyLevels/level_{}", level), level);
    }
    AddLevel("EndlessPlaylist/HardLevels/level_1", 50);

    // Easy level 2 is marked as played, which leaves 1 and 3. Their order isn't fixed, so the
    // check adds up the shots: 1 + 3.
    InfinityLevelsPlayed played{{InfinityLevelDifficulty::Easy, {2}}};
    EXPECT_EQ(Endless::GetInfinityLevel(27, played, "")->BubbleCount() +
                  Endless::GetInfinityLevel(-3, played, "")->BubbleCount(),
              1 + 3);
    // All three easy levels are used up now. The list is cleared and the newly chosen level is
    // entered, leaving one entry. The map is changed in place by these calls.
    EXPECT_TRUE(Endless::GetInfinityLevel(0, played, ""));
    EXPECT_EQ(played.at(InfinityLevelDifficulty::Easy).size(), 1) << "a full list starts over";
    // This index asks for a medium level, and the info file counts none, so the result is null and
    // not a level of another difficulty.
    EXPECT_FALSE(Endless::GetInfinityLevel(2, played, ""));
    EXPECT_EQ(Endless::GetInfinityLevel(24, played, "")->BubbleCount(), 50);
    EXPECT_EQ(Endless::LoadedInfinityLevelInfo(), "Hard,1");

    // A remembered level takes precedence over the index: 24 gave a hard level above, but Easy,2
    // brings back the easy one with 2 shots.
    EXPECT_EQ(Endless::GetInfinityLevel(24, played, "Easy,2")->BubbleCount(), 2);
    EXPECT_FALSE(Endless::GetInfinityLevel(24, played, "Brutal,2"));
    // The failed request with an unknown difficulty has left the current level as it was.
    EXPECT_EQ(Endless::GetCurrentInfinityLevelData()->BubbleCount(), 2);
}

TEST_F(LevelCatalogTest, MissionLevelsComeFromTheTable) {
    Resources::AddText("LevelData/LevelMetaData.json",
                       R"([{"levelIndex": 9, "isMissionLevel": true}, {"levelIndex": 4}, {"levelIndex": 4}])");
    // Before Initialize even index 0 isn't a mission level; afterwards it is one although the
    // table doesn't list it.
    EXPECT_FALSE(LevelMetaDatabase::IsMissionLevel(0));
    LevelMetaDatabase::Initialize();
    // 4 is listed without the flag, and 5 and 10 aren't listed at all; each of these counts as no
    // mission.
    for (const auto& [index, isMission] : {std::pair{0, true}, {4, false}, {5, false}, {9, true}, {10, false}}) {
        EXPECT_EQ(LevelMetaDatabase::IsMissionLevel(index), isMission) << index;
    }
    EXPECT_EQ(Logged("duplicate level index 4"), 1);
}

} // namespace
} // namespace Vektal
