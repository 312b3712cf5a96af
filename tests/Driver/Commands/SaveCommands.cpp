#include "engine/Storage/Files.h"
#include "tests/Driver/Damage.h"
#include "tests/Driver/Driver.h"

#include <climits>

namespace Vektal {
namespace {

/// `damage FILE HOW`: harms a file of the profile's data folder, as a crash of the device or a faulty disk might. Use
/// it after `restart` and before the game boots, when nothing has the file open.
void Damage(Driver& driver, const Words& words) {
    const auto harm = HarmNamed(words.Text(1));
    const auto file = Files::Inside(driver.NextOptions().dataFolder, words.Text(0));
    if (!harm || !file) {
        throw DriverError(fmt::format("cannot '{}' the file '{}': flip, truncate, empty, folder or delete one of the "
                                      "data folder",
                                      words.Text(1), words.Text(0)));
    }
    Inflict(*harm, *file);
}

/// `disk full` fails every change to the disk from now on, until `disk ok` or a restart.
void SetDisk(Driver& driver, const Words& words) {
    driver.Game();
    if (words.Text(0) == "full") {
        Files::FailOperation(1, INT_MAX);
    } else if (words.Text(0) == "ok") {
        Files::FailOperation(1, 0);
    } else {
        throw DriverError(fmt::format("the disk is 'full' or 'ok', not '{}'", words.Text(0)));
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["damage"] = Damage;
    vocabulary.commands["disk"] = SetDisk;
});

} // namespace
} // namespace Vektal
