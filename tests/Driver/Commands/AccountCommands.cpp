#include "Blimks/Accounts/BlimksAppleSignInButton.h"
#include "engine/Core/Scenes.h"
#include "platform/Accounts/StandInPlatformAccount.h"
#include "platform/Platform.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

StandInPlatformAccount& Account() {
    return dynamic_cast<StandInPlatformAccount&>(Platform::PlatformAccount());
}

/// `platform-account login`: the game's account button is pressed (it is hidden on every screen, so no tap reaches
/// it); `revoke`: the device's settings take the game's access away; `ok`, `fail`, `cancel` or `silent`: how the next
/// login answers.
void PlatformAccountCommand(Driver& driver, const Words& words) {
    const std::string what = words.Text(0);
    if (what == "login") {
        auto* button = Scenes::FindComponent<BlimksAppleSignInButton>(true);
        if (button == nullptr) {
            throw DriverError("no account button in the scenes");
        }
        button->Clicked();
    } else if (what == "revoke") {
        Account().Revoke();
    } else if (!Account().SetAnswer(what)) {
        throw DriverError("platform-account login, revoke, ok, fail, cancel or silent");
    }
    driver.Step();
}

std::string ReadAccount(const std::string& detail) {
    if (detail == "signed-in") {
        return AppleSignInService::IsLoggedInToApple() ? "yes" : "no";
    }
    if (detail == "state" || detail == "flow") {
        auto* button = Scenes::FindComponent<BlimksAppleSignInButton>(true);
        if (button == nullptr) {
            return "none";
        }
        if (detail == "flow") {
            return button->IsLoggingFlow() ? "running" : "ended";
        }
        constexpr const char* names[] = {"NotConnected", "Connecting", "Connected", "NotSupported"};
        return names[static_cast<int>(button->State())];
    }
    throw DriverError("platform-account.signed-in, .state or .flow");
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["platform-account"] = PlatformAccountCommand;
    vocabulary.readings["platform-account"] = ReadAccount;
});

} // namespace
} // namespace Vektal
