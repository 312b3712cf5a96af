#include "app/GameOptions.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/Service.h"
#include "tests/Driver/Driver.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace Vektal {
namespace {

/// BREAK and MEND stand for the commands that switch the service.
constexpr std::string_view Script = R"(
# From the very first start.
BREAK
new-player
set coins 500
tap Ready/Pulse/Play
tap "Got it!"
shoot 90
win
tap New_MissionTallyPopup/Panel/Actions/Continue
wait-map

# What the service holds, once it is back, replaces nothing.
MEND
restart
wait-for Ready/Pulse/Play
expect level 2
expect coins 530

# In the middle of a level, with a spell in the background.
set level 11
tap Ready/Pulse/Play
wait-map
tap Level11
tap LevelInfoPopup/Panel/Actions/Play
wait-scene NewBlimksGameplay
shoot 90
BREAK
background
foreground
shoot 90
win
tap New_MissionTallyPopup/Panel/Actions/Continue
wait-map
expect avatar 12

# At a returning player's start. The hub's pages hold nobody up.
restart
tap Ready/Pulse/Play
wait-map
tap ShopTab
tap WardrobeTab
tap RanksTab
wait 8
tap MapTab
tap Level12
wait-for LevelInfoPopup

MEND
restart
wait-for Ready/Pulse/Play
expect level 12
expect stars 11
expect coins 560
expect hearts 5
)";

std::vector<std::string> ServiceNames() {
    const auto& services = EnumTableOf(Service{}).Names();
    std::vector<std::string> names(services.begin(), services.end());
    names.emplace_back("network");
    return names;
}

using Outage = testing::TestWithParam<std::tuple<std::string, std::string>>;

TEST_P(Outage, CostsThePlayerNothing) {
    const auto& [service, mode] = GetParam();
    const std::string command = "service " + service + ' ';
    std::istringstream script(
        Strings::Replace(Strings::Replace(Script, "BREAK", command + mode), "MEND", command + "ok"));
    try {
        Driver driver({.scene = GameOptions().scene}, std::cout);
        if (mode == "Garbage") {
            driver.AllowError("OnSwrveResourcesUpdated received");
        }
        driver.RunScript(script, "Outage");
        driver.Finish();
    } catch (const DriverError& error) {
        FAIL() << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, Outage,
                         testing::Combine(testing::ValuesIn(ServiceNames()),
                                          testing::Values("Down", "Slow", "Garbage")),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

} // namespace
} // namespace Vektal
