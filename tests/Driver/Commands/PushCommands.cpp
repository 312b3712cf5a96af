#include "platform/Peers/PublisherPeers.h"
#include "tests/Driver/Driver.h"

#include <algorithm>

namespace Vektal {
namespace {

/// `pushes`: how many pushes the live-ops service took in this run; `pushes.USER` how many went to that user (the part
/// of the live-ops id after its ':').
std::string ReadPushes(const std::string& user) {
    const auto& pushes = PushPeer::Received();
    if (user.empty()) {
        return std::to_string(pushes.size());
    }
    return std::to_string(std::ranges::count(pushes, user, &PushPeer::Delivered::user));
}

/// `push.USER`: the text of the last push to that user, or `none`.
std::string ReadPush(const std::string& user) {
    const auto& pushes = PushPeer::Received();
    const auto last = std::ranges::find(pushes.rbegin(), pushes.rend(), user, &PushPeer::Delivered::user);
    return last != pushes.rend() ? last->message : "none";
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["pushes"] = ReadPushes;
    vocabulary.readings["push"] = ReadPush;
});

} // namespace
} // namespace Vektal
