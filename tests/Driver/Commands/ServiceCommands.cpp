#include "platform/StandIns/ServiceSwitch.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

void SetService(Driver& driver, const Words& words) {
    ServiceModes modes = ServiceSwitch::Modes();
    try {
        modes.Set(words.Text(0), words.Text(1));
    } catch (const std::invalid_argument& error) {
        throw DriverError(error.what());
    }
    ServiceSwitch::SetModes(modes);
    // An outage is not the game's doing, so it outlasts a restart.
    driver.NextOptions().settings["standIns.modes"] = modes.ToString();
}

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["service"] = SetService; });

} // namespace
} // namespace Vektal
