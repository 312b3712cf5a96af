/*
 * Runs the debug console's options by name, as a ready player, and checks what they change in the
 * shared PlayerDataManager. Each test sets the fields it needs, runs an option and reads the same
 * fields back.
 */
#include "tools/DebugConsole/SROptions.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class SROptionsTest : public EngineTest {
protected:
    void SetUp() override { ReadyPlayer(); }

    static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
    static void Run(std::string_view name) {
        // The list is kept in a local so that the iterator found in it is still valid when the
        // option is run.
        const auto options = SROptions::All();
        const auto found = std::ranges::find(options, name, &DebugOption::name);
        ASSERT_NE(found, options.end()) << name;
        found->run();
    }
};

TEST_F(SROptionsTest, TheCheatsComeInTwoCategoriesInTheirOrder) {
    std::vector<std::string_view> cheats;
    for (const DebugOption& option : SROptions::All()) {
        EXPECT_TRUE(option.category == "Cheats" || option.category == "OffersCheats" || option.category == "Tools")
            << option.name;
        if (option.category == "Cheats") {
            cheats.push_back(option.name);
        }
    }
    // The total covers all the categories, so an option added to any of them changes it, while the
    // list below fixes just the names and order of "Cheats".
    EXPECT_EQ(SROptions::All().size(), 24U);
    EXPECT_EQ(cheats,
              (std::vector<std::string_view>{"RestartScene", "CompleteLevel", "Add1000Gold", "SetMaxLevelUp5"}));
}

TEST_F(SROptionsTest, PassingTimeLeavesAnOfferThatIsNotSetOrAboutToBe) {
    const DateTime never = DateTime::MinValue();
    struct Case {
        std::string_view option;
        TimeSpan endAfterNever;
        TimeSpan expected;
    };
    // The end is given as a distance from the minimum date, which means "not set". Three hours
    // less one leaves two, but one hour less one would land on "not set" itself, so that end stays
    // where it is.
    const std::vector<Case> cases{
        {"PassTime1Hour", TimeSpan::FromHours(3), TimeSpan::FromHours(2)},
        {"PassTime1Hour", TimeSpan::FromHours(1), TimeSpan::FromHours(1)},
        {"PassTime1Hour", TimeSpan::FromMinutes(0), TimeSpan::FromMinutes(0)},
        {"PassTime1Min", TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(4)},
        {"PassTime1Min", TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(1)},
    };
    for (const auto& [option, end, expected] : cases) {
        Player().normalOfferEndTime = Player().welcomeOfferEndTime = never + end;
        Run(option);
        EXPECT_EQ(Player().normalOfferEndTime - never, expected) << option;
        EXPECT_EQ(Player().welcomeOfferEndTime - never, expected) << option;
    }
}

TEST_F(SROptionsTest, FiveMoreLevelsAreOpenedWithFullStars) {
    Player().CurrentPlayerLevel = 2;
    Player().LevelProgress.clear();
    Run("SetMaxLevelUp5");
    // 2 + 5 = 7, and the emptied list grows to seven entries. Indexes start at 0, so the last is
    // 6.
    EXPECT_EQ(Player().CurrentPlayerLevel, 7);
    ASSERT_EQ(Player().LevelProgress.size(), 7U);
    EXPECT_EQ(Player().LevelProgress[6].LevelIndex, 6);
    EXPECT_EQ(Player().LevelProgress[6].LevelState, 3);

    // A longer list only raises the level.
    Player().LevelProgress.resize(20);
    // 7 + 5 = 12, which the 20 entries already cover, so none is added or cut.
    Run("SetMaxLevelUp5");
    EXPECT_EQ(Player().CurrentPlayerLevel, 12);
    EXPECT_EQ(Player().LevelProgress.size(), 20U);
}

} // namespace
} // namespace Vektal
