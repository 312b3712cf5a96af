#include "engine/Storage/Files.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// Writes the player's settings.yaml, and starts the game again so that it reads it.
void WriteUserSettings(Driver& driver, const Words& words) {
    if (!Files::Write(driver.NextOptions().configFolder / "settings.yaml", words.Count() > 0 ? words.Rest(0) : "")) {
        throw DriverError("cannot write the settings file");
    }
    driver.Restart();
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["user-settings"] = WriteUserSettings;
});

} // namespace
} // namespace Vektal
