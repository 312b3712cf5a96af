/*
 * Takes a new player through the first popups to the map, waits for the avatar, and reads the
 * avatar's level and the input, sound and music switches.
 */
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "presenter/Map/EhSagaMap.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

// Runs script lines in a fixed order: the age 30 is typed on the age gate, the consent is
// accepted, and the Play button has to appear before anything is set. The last three lines mark
// notices, popups and the village tutorial as seen, so that they do not get in a script's way.
void NewPlayer(Driver& driver, const Words& /*words*/) {
    for (const char* line :
         {"wait-for NewAgeGatePopup", "tap Key3", "tap Key0", "tap NewAgeGatePopup/Panel/Okay",
          "tap NewConsentPopup/Panel/Accept", "wait-gone NewConsentPopup", "wait-for Ready/Pulse/Play",
          "set challenge.notices seen", "set minimap.popups seen", "set tutorial.village seen"}) {
        driver.Run(line);
    }
}

void WaitForMap(Driver& driver, const Words& /*words*/) {
    // The instance is looked up anew at each check, since the map may not exist yet when the wait
    // begins.
    driver.WaitUntil([] { return EhSagaMap::Instance() != nullptr && EhSagaMap::Instance()->HasArrived(); },
                     "the avatar to arrive on the map");
}

std::string OnOrOff(bool on) {
    return on ? "on" : "off";
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    vocabulary.commands["new-player"] = NewPlayer;
    vocabulary.commands["wait-map"] = WaitForMap;
    vocabulary.readings["avatar"] = [](Detail) {
        // Reads 0 while there is no map.
        return std::to_string(EhSagaMap::Instance() != nullptr ? EhSagaMap::Instance()->AvatarLevel() : 0);
    };
    vocabulary.readings["input"] = [](Detail) { return OnOrOff(EventSystem::IsEnabled()); };
    vocabulary.readings["sound"] = [](Detail) { return OnOrOff(PlayerDataManager::Instance()->IsSfxOn()); };
    vocabulary.readings["music"] = [](Detail) { return OnOrOff(PlayerDataManager::Instance()->IsMusicOn()); };
});

} // namespace
} // namespace Vektal
