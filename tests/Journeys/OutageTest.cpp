#include "app/GameOptions.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Strings.h"
#include "platform/StandIns/Service.h"
#include "tests/Driver/Driver.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace Vektal {
namespace {

/// BREAK and MEND stand for the commands that switch the service, JOURNEYS for the folder of the journeys.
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

/// The village sandbox and its downloads: the prices and the location configuration fall back to the built-in ones,
/// and what the player placed, stored and was paid is there once the service is back.
constexpr std::string_view VillageScript = R"(
BREAK
new-player
include JOURNEYS/Steps/VillageOfSeven.journey
expect price.VillageWellDecor 400
expect price.BlimkHouseBlueDecor 500
expect village.key.villageLocation TovikBlimk
expect village.key.winterLocation QuilloBlimk
give BlimkHouseBlueDecor
set village.requests due
wait-until item.TovikBlimk.request shown
tap PlacematNpc-TovikBlimk/Overlay/Request
tap Stored-BlimkHouseBlueDecor
wait-until item.TovikBlimk.celebrating yes
expect record.coins 50
wait-until item.TovikBlimk.celebrating no
item-drag VillageWellDecor 6 20
wait 1
tap Next
wait 0.4
wait-until village.blackout 0
restart
scene VillageSandbox
village-ready
expect price.VillageWellDecor 400

MEND
restart
scene VillageSandbox
village-ready
expect record.coins 50
expect village.request.TovikBlimk none
tap Previous
wait 0.4
wait-until village.blackout 0
expect village.location villageLocation
expect item.VillageWellDecor.tile 6,20
expect item.BlimkHouseBlueDecor.loaded yes
expect stored.BlimkHouseBlueDecor 0
expect price.VillageWellDecor 400
)";

std::vector<std::string> ServiceNames() {
    const auto& services = EnumTableOf(Service{}).Names();
    std::vector<std::string> names(services.begin(), services.end());
    names.emplace_back("network");
    return names;
}

using Outage = testing::TestWithParam<std::tuple<std::string, std::string>>;

void Play(std::string_view text, const std::string& service, const std::string& mode) {
    const std::string command = "service " + service + ' ';
    const std::string journeys = (Resources::ShareFolder() / "tests/Journeys").string();
    std::istringstream script(
        Strings::Replace(Strings::Replace(Strings::Replace(text, "BREAK", command + mode), "MEND", command + "ok"),
                         "JOURNEYS", journeys));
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

TEST_P(Outage, CostsThePlayerNothing) {
    Play(Script, std::get<0>(GetParam()), std::get<1>(GetParam()));
}

TEST_P(Outage, CostsTheVillageNothing) {
    Play(VillageScript, std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, Outage,
                         testing::Combine(testing::ValuesIn(ServiceNames()),
                                          testing::Values("Down", "Slow", "Garbage")),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

} // namespace
} // namespace Vektal
