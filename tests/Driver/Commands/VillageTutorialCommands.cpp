#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "fmt/format.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"
#include "tests/Support/VillageTutorials.h"

namespace Vektal {
namespace {

/// `tutorial.seen.MARKER`: whether the record holds that beat's marker (`yes` or `no`); `tutorial.input`: the input
/// mask that the beats leave, `all` when nothing is locked; `tutorial.front`: the beat that has the village's screen,
/// or `none`.
std::string ReadTutorial(const std::string& name) {
    if (name == "front") {
        const TutorialBeat* beat = TutorialBeat::InFront();
        return beat != nullptr ? beat->ClassName() : "none";
    }
    if (name.starts_with("seen.")) {
        return IdLists::Has(BlimksSaveService::Record().completedFtues, name.substr(5)) ? "yes" : "no";
    }
    if (name == "input") {
        return InputLocker::AllInputAllowed() ? "all" : std::to_string(static_cast<int>(InputLocker::AllowedInputs()));
    }
    throw DriverError(fmt::format("the village tutorial has no reading '{}'", name));
}

/// `tutorial.village seen`: every beat of the village tutorial counts as shown, as `new-player` leaves it, so that a
/// village journey meets none; `tutorial.village new`: none does, as for a player who has just installed the game.
/// `tutorial.seen.MARKER yes` or `no`: one beat's marker recorded or taken back, so that a journey meets that beat
/// alone.
void SetTutorial(Driver& driver, const std::string& name, const std::string& value) {
    driver.Game();
    if (name.starts_with("seen.") && (value == "yes" || value == "no")) {
        auto& markers = BlimksSaveService::Record().completedFtues;
        const std::string marker = name.substr(5);
        std::erase(markers, marker);
        if (value == "yes") {
            markers.push_back(marker);
        }
        BlimksSaveService::Instance()->Save(false);
        return;
    }
    if (name != "village" || (value != "seen" && value != "new")) {
        throw DriverError(fmt::format("tutorial.{} cannot be set to '{}'", name, value));
    }
    MarkVillageTutorialsSeen(BlimksSaveService::Record(), value == "seen");
    BlimksSaveService::Instance()->Save(false);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["tutorial"] = ReadTutorial;
    vocabulary.settings["tutorial"] = SetTutorial;
});

} // namespace
} // namespace Vektal
