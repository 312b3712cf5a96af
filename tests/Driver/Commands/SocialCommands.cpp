#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

StandInSocialNetwork& Network() {
    return dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork());
}

/// `social ok`, `fail`, `cancel` or `silent`: how the next sign-in to the social network answers; `social logout`;
/// `social friendless`: the player has no friends there, for the run.
void SocialCommand(Driver& driver, const Words& words) {
    const std::string what = words.Text(0);
    if (what == "logout") {
        Network().LogOut();
    } else if (what == "friendless") {
        Network().SetFriendless();
    } else if (!Network().SetAnswer(what)) {
        throw DriverError("social ok, fail, cancel, silent, logout or friendless");
    }
    driver.Step();
}

/// `social.signed-in` (yes or no), `social.id` (the player's id on the network, or none).
std::string ReadSocial(const std::string& detail) {
    if (detail == "signed-in") {
        return Network().IsLoggedIn() ? "yes" : "no";
    }
    if (detail == "id") {
        return Network().IsLoggedIn() ? Network().FacebookId() : "none";
    }
    throw DriverError("social.signed-in or .id");
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["social"] = SocialCommand;
    vocabulary.readings["social"] = ReadSocial;
});

} // namespace
} // namespace Vektal
