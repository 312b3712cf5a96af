#include "engine/Storage/Files.h"
#include "tests/Driver/Damage.h"
#include "tests/Driver/Driver.h"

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

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["damage"] = Damage; });

} // namespace
} // namespace Vektal
