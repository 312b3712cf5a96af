#include "tests/Driver/Driver.h"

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
              "Canvas/OpenLamp 490,310 100x100\nscene DriverTargets\n");
}

TEST(Driver, FailsWithTheLineOfTheScript) {
    EXPECT_THAT(Drive("wait 1\nexpect scene Other"),
                HasSubstr("script:2: expect scene Other\n  scene is DriverTargets"));
    EXPECT_THAT(Drive("wait-for Nothing"), HasSubstr("waited 120 s in vain"));
    EXPECT_THAT(Drive("wait 1\nscene Missing"), HasSubstr("the game logged"));
    EXPECT_THAT(Drive("dance"), HasSubstr("no command 'dance'"));
}

} // namespace
} // namespace Vektal
