// Where a service may be out, a feature answers in one of a few ways: it works, or it says that it cannot. These
// commands let one script take either answer, and fail on any other.
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "tests/Driver/Driver.h"

#include <algorithm>

namespace Vektal {
namespace {

std::string PopupInFront() {
    return Vocabulary::Get().readings.at("popup")("");
}

bool AtRest() {
    return NewPopupService::Instance() == nullptr || !NewPopupService::Instance()->IsTransitioning();
}

/// `either POPUP...`: waits until one of them is in front and at rest, and prints which.
void Either(Driver& driver, const Words& words) {
    std::vector<std::string> wanted;
    for (std::size_t index = 0; index < words.Count(); ++index) {
        wanted.push_back(words.Text(index));
    }
    if (wanted.empty()) {
        throw DriverError("either wants one popup or more");
    }
    const auto shown = [&] { return AtRest() && std::ranges::count(wanted, PopupInFront()) > 0; };
    if (!driver.TryWaitUntil(shown)) {
        throw DriverError("none of " + words.Rest(0) + " came to the front: it stayed " + PopupInFront());
    }
    driver.Output() << "either " << PopupInFront() << '\n';
}

/// `if-popup POPUP COMMAND...`: runs the command only while that popup is in front.
void IfPopup(Driver& driver, const Words& words) {
    if (words.Count() < 2) {
        throw DriverError("if-popup wants a popup and a command");
    }
    if (PopupInFront() == words.Text(0)) {
        driver.Run(words.Tail());
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["either"] = Either;
    vocabulary.commands["if-popup"] = IfPopup;
});

} // namespace
} // namespace Vektal
