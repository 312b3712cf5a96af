#include "tests/Fuzz/ReadersOfMessages.h"

#include "Blimks/Store/Sales/SaleGoods.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "engine/Util/JsonRecord.h"
#include "platform/LiveOps/InAppMessage.h"
#include "publisher/Messages/DeeplinkGrammar.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/BlimksSaveService.h"

#include <stdexcept>

namespace Vektal {

namespace {

void ReadDeeplink(std::string_view bytes) {
    const DeeplinkGrammar::Action action = DeeplinkGrammar::Parse(bytes);
    // What the game would grant is drawn, as the reward popups draw it.
    if (const auto* grant = std::get_if<DeeplinkGrammar::GrantRewards>(&action)) {
        RewardData rewards = grant->rewards;
        rewards.Roll(RewardDice());
    }
    std::ignore = DeeplinkGrammar::ParseMessageRewards(bytes);
}

/// Every action of the sample campaigns.
std::vector<std::string> DeeplinkSamples() {
    std::vector<std::string> samples;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::ShareFolder() / "content/live-ops/messages")) {
        const Json campaigns = Json::parse(Files::Read(file).value_or("{}"), nullptr, false);
        if (!campaigns.is_object()) {
            continue;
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
    }
    return samples;
}

/// A message whose button carries the bytes, as the listener looks at it before it appears: a store layout, a sale
/// taken into the record, a flash sale. Each sale that the record took in is then shown and drawn as the store shows
/// and grants it, and is there again when the record is saved and read back, as after a restart.
void ReadMessageAction(std::string_view bytes) {
    if (BlimksSaveService::Instance() == nullptr) {
        BlimksSaveService::CreateInstance();
    }
    BlimksPlayerData& record = BlimksSaveService::Instance()->GetPlayerData();
    record.activeSpecialSales.clear();
    record.temporalSpecialSales.clear();
    record.boughtSpecialSales.clear();

    auto format = std::make_shared<MessageFormat>();
    format->pages.push_back({.buttons = {{.action = std::string(bytes)}}});
    Halvex::SwrveMessageListener listener;
    listener.OnShow(format);
    listener.OnDismiss(format);

    for (const SpecialSaleData& sale : record.GetAllCurrentSpecialSales()) {
        std::ignore = sale.EndTime();
        SaleGoods::FromSpecialSale(sale).Roll(RewardDice());
    }
    const auto again = BlimksPlayerDataConversor::ConvertToBlimksPlayerData(ToJsonText(record.ToJson()));
    if (!again || again->GetAllSpecialSales().size() != record.GetAllSpecialSales().size()) {
        throw std::logic_error("a sale that a message brought is not there after a restart");
    }
}

/// The sample campaigns' actions, and the store layouts that only messages carry.
std::vector<std::string> MessageActionSamples() {
    std::vector<std::string> samples = DeeplinkSamples();
    samples.emplace_back(
        R"(storeItemConfig-{"LONG_COIN_PRIORITY": "coinpack1,coinpack2", "SHORT_BUNDLE_PRIORITY": ""})");
    samples.emplace_back(R"(storeGamePlayItemConfig-{"SHORT_COIN_PRIORITY": "coinpack3"})");
    samples.emplace_back(R"(sale-{"offerId": "x", "sku": "s", "isTimeOffer": true, "startedTime": 1, )"
                         R"("durationInMinutes": 60, "costumes": ["Velvina_Winter"], "coinsAmount": 5})");
    return samples;
}

} // namespace

OutsideReader DeeplinkReader() {
    return {"deeplinks", DeeplinkSamples, ReadDeeplink};
}

OutsideReader MessageActionReader() {
    return {"message-actions", MessageActionSamples, ReadMessageAction};
}

} // namespace Vektal
