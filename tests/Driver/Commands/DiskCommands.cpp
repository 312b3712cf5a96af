#include "engine/Storage/Files.h"
#include "tests/Driver/Driver.h"

#include <limits>

namespace Vektal {
namespace {

/// "full" makes every change to the disk fail from now on, or after the given number of changes, until "ok" or a
/// restart; "full game", only the game's own changes, while the stand-ins of outside services write on.
void SetDisk(Driver& driver, const Words& words) {
    driver.Game();
    const std::string state = words.Text(0);
    if (state == "ok") {
        Files::FailOperation(1, 0);
    } else if (state == "full") {
        const bool gameOnly = words.Count() > 1 && words.Text(words.Count() - 1) == "game";
        const int room = words.Count() > (gameOnly ? 2 : 1) ? words.Integer(1) : 0;
        Files::FailOperation(room + 1, std::numeric_limits<int>::max(), gameOnly);
    } else {
        throw DriverError("The disk is full or ok, not " + state);
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["disk"] = SetDisk; });

} // namespace
} // namespace Vektal
