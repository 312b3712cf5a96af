#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <algorithm>
#include <memory>

namespace Vektal {
namespace {

FtueManager& Manager() {
    FtueManager* manager = FtueManager::Instance();
    if (manager == nullptr) {
        throw DriverError("there is no tutorial manager");
    }
    return *manager;
}

/// The in-level tutorials: the one "shown" (its name, or `none`), whether one is "completed.NAME" in the record
/// (`yes` or `no`), how many times the record lists it ("marks.NAME"), and how many the "catalogue" holds.
std::string ReadFtue(const std::string& detail) {
    const FtueManager& manager = Manager();
    const auto& completed = BlimksSaveService::Record().completedFtues;
    if (detail == "shown") {
        return manager.ShownFtue() != nullptr ? manager.ShownFtue()->name : "none";
    }
    if (detail == "catalogue") {
        return std::to_string(manager.Catalogue().size());
    }
    if (detail.starts_with("completed.")) {
        return std::ranges::find(completed, detail.substr(10)) != completed.end() ? "yes" : "no";
    }
    if (detail.starts_with("marks.")) {
        return std::to_string(std::ranges::count(completed, detail.substr(6)));
    }
    throw std::invalid_argument("no such reading of the tutorials: " + detail);
}

/// `tutorial-dialogue ID KEY [ARGUMENT]`: plays a dialogue as the village's tutorial steps open theirs, with the
/// argument in its first line's "{0}"; the popup closes when it ends.
void TutorialDialogue(Driver& driver, const Words& words) {
    driver.Game();
    std::optional<std::vector<std::string>> arguments;
    if (words.Count() > 2) {
        arguments = std::vector{words.Text(2)};
    }
    const FtueManager* owner = &Manager();
    auto shown = std::make_shared<Ref<CinematicPopup>>();
    *shown = OpenCinematic(
        words.Text(1), words.Text(0), owner, [shown, owner] { CloseCinematic(shown->Get(), owner); },
        CinematicOpening::CloseOthers, std::move(arguments));
    if (!*shown) {
        throw DriverError(fmt::format("the dialogue {} cannot be shown on {}", words.Text(0), words.Text(1)));
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["ftue"] = ReadFtue;
    vocabulary.commands["tutorial-dialogue"] = TutorialDialogue;
});

} // namespace
} // namespace Vektal
