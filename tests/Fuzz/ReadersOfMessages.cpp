#include "tests/Fuzz/ReadersOfMessages.h"

#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "publisher/Messages/DeeplinkGrammar.h"

namespace Vektal {

namespace {

void ReadDeeplink(std::string_view bytes) {
    const DeeplinkGrammar::Action action = DeeplinkGrammar::Parse(bytes);
    // What the game would grant is drawn, as the reward popups draw it.
    if (const auto* grant = std::get_if<DeeplinkGrammar::GrantRewards>(&action)) {
        RewardData rewards = grant->rewards;
        rewards.Roll();
    }
    std::ignore = DeeplinkGrammar::ParseMessageRewards(bytes);
}

/// Every action of the sample campaigns.
std::vector<std::string> DeeplinkSamples() {
    const std::string text =
        Files::Read(Resources::ShareFolder() / "content/live-ops/messages/Actions.json").value_or("{}");
    std::vector<std::string> samples;
    const Json campaigns = Json::parse(text, nullptr, false);
    if (!campaigns.is_object()) {
        return samples;
    }
    for (const Json& campaign : campaigns) {
        for (const Json& page : Member(campaign, "pages")) {
            for (const Json& button : Member(page, "buttons")) {
                if (const Json& action = Member(button, "action"); action.is_string()) {
                    samples.push_back(action.get<std::string>());
                }
            }
        }
    }
    return samples;
}

} // namespace

OutsideReader DeeplinkReader() {
    return {"deeplinks", DeeplinkSamples, ReadDeeplink};
}

} // namespace Vektal
