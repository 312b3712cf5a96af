#include "tests/Driver/Driver.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Vektal {
namespace {

using testing::HasSubstr;

/// What the script prints, or how it fails.
std::string Drive(const std::string& text) {
    std::ostringstream output;
    std::istringstream script(text);
    try {
        Driver({.scene = "DriverTargets"}, output).RunScript(script, "script");
    } catch (const DriverError& error) {
        return error.what();
    }
    return output.str();
}

TEST(Driver, ActsAsAPlayerWould) {
    EXPECT_EQ(Drive("tap \"Press me\" # by its text\nexpect-visible OpenLamp\n"
                    "tap Canvas/Covered\nexpect-hidden CoveredLamp\n"
                    "restart\nexpect-hidden OpenLamp\ntap 540,660\ntree OpenLamp\nprint scene"),
              "Canvas/OpenLamp 490,310 100x100 hit\nscene DriverTargets\n");
}

TEST(Driver, FailsWithTheLineOfTheScript) {
    EXPECT_THAT(Drive("wait 1\nexpect scene Other"),
                HasSubstr("script:2: expect scene Other\n  scene is DriverTargets"));
    EXPECT_THAT(Drive("wait-for Nothing"), HasSubstr("waited 120 s in vain"));
    EXPECT_THAT(Drive("wait 1\nscene Missing"), HasSubstr("the game logged"));
    EXPECT_THAT(Drive("dance"), HasSubstr("no command 'dance'"));
}

// The monkey's careless player fails where the game leaves no way on: a scene in which nothing takes a tap.
TEST(Driver, MonkeyFailsWhereNothingAnswers) {
    EXPECT_THAT(Drive("scene EmptyScene\nmonkey 200"), HasSubstr("the game is stuck in EmptyScene: nothing answers"));
}

TEST(Driver, ExpectsTheSoundsOfTheLastStepThatActed) {
    EXPECT_EQ(Drive("tap \"Press me\"\nwait 0.5\nexpect-sounds Common/Button"), "");
    // The click came before the tap under the sheet, which made no sound; `sounds` lists all since it last asked.
    EXPECT_THAT(Drive("tap \"Press me\"\ntap Canvas/Covered\nexpect-sounds Common/Button"),
                HasSubstr("script:3: expect-sounds Common/Button\n  what started was none"));
    EXPECT_EQ(Drive("tap \"Press me\"\ntap Canvas/Covered\nsounds"), "sounds Common/Button\n");
    EXPECT_THAT(Drive("expect-sounds Common/Nothing"), HasSubstr("there is no sound \"Common/Nothing\""));
}

TEST(Driver, AimsAtACellAndNamesTheColors) {
    const std::string level = (Resources::ShareFolder() / "tests/Journeys/Levels/TwoPairs.level").string();
    const std::string start = "level-file " + level + " LevelSandbox\n";
    // The blue shot comes to rest beside the two blue bubbles, and the three pop.
    EXPECT_THAT(Drive(start + "board\naim-at 8 0\nrelease\nwait-turn\nexpect bubbles 2"),
                testing::StartsWith("4 0 0 1 1 red\n5 0 0 1 1 red\n9 0 0 1 8 blue\n10 0 0 1 8 blue\n7"));
    EXPECT_THAT(Drive(start + "aim-at 5 9"), HasSubstr("no shot comes to rest in column 5 of row 9"));
}

TEST(Driver, WritesWhatAScriptNamesUnderItsOutputFolder) {
    const TemporaryFolder output;
    const TemporaryFolder elsewhere;
    const std::filesystem::path rooted = elsewhere.Path() / "rooted.png";
    std::istringstream script("screenshot pictures/relative.png\nscreenshot \"" + rooted.string() + "\"\n");
    std::ostringstream printed;
    Driver({.scene = "DriverTargets", .outputFolder = output.Path()}, printed).RunScript(script, "script");
    EXPECT_TRUE(std::filesystem::is_regular_file(output.Path() / "pictures/relative.png"));
    EXPECT_FALSE(std::filesystem::exists("pictures/relative.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(rooted));
}

} // namespace
} // namespace Vektal
