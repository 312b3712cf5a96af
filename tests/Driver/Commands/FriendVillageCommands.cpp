#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"
#include "tests/Driver/Driver.h"

#include <memory>

namespace Vektal {
namespace {

/// `social-sign-in`: signs in to the social network stand-in as its connect button would, with the answer that
/// `social` chose, and waits for that answer.
void SocialSignInCommand(Driver& driver, const Words& /*words*/) {
    const auto answered = std::make_shared<bool>(false);
    Platform::SocialNetwork().Login({"public_profile", "user_friends"},
                                    [answered](const SocialLoginResult& /*result*/) { *answered = true; });
    driver.WaitUntil(
        [answered] {
            Platform::SocialNetwork().DeliverPending();
            return *answered;
        },
        "the social network's answer");
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["social-sign-in"] = SocialSignInCommand;
});

} // namespace
} // namespace Vektal
