#pragma once

#include "model/Rewards/RewardData.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The text that a message's button or a push carries, read into what it asks for. Reading does nothing: `Deeplinks`
/// acts on the result. Whatever is refused comes back as `Refused`, with the reason to log.
namespace Vektal::DeeplinkGrammar {

/// Larger amounts, costs and quantities are refused: no campaign gives more at once.
inline constexpr int MaxAmount = 1'000'000;
/// A gift that unlocks more characters, decorations and costumes at once is refused: the village's own gifts are far
/// smaller, and a popup could not show them all.
inline constexpr std::size_t MostItemsInOneGift = 100;

struct Refused {
    std::string reason;
};
/// Nothing to do (an unknown word, or one that does nothing on purpose).
struct Nothing {};
/// "iap-{...}": a message offer with its JSON.
struct OfferPurchase {
    std::string productId;
    std::string json;
    RewardData rewards;
    int coins = 0;
};
/// "iap-SKU-AMOUNT".
struct CoinPurchase {
    std::string productId;
    int coins = 0;
};
struct GrantRewards {
    RewardData rewards;
    std::string url;
};
struct GrantCoins {
    int coins = 0;
    std::string url;
};
struct GrantBooster {
    BoosterType booster = BoosterType::None;
    int amount = 0;
    std::string url;
};
/// "event-TRIGGER": an in-app message request.
struct RequestEvent {
    std::string trigger;
};
struct AdBoosterReward {
    std::vector<BoosterWeight> candidates;
};
struct PurchaseByCoins {
    BoosterType booster = BoosterType::None;
    int quantity = 0;
    int cost = 0;
};
/// "showShop-..." or the word "showShop" (`held` then: kept until the village asks, unless it has).
struct ShowShop {
    bool conversion = false;
    bool isWord = false;
};
struct OpenUrl {
    std::string url;
};
/// One of the whole words that the grammar knows.
struct Word {
    std::string word;
};

using Action = std::variant<Refused, Nothing, OfferPurchase, CoinPurchase, GrantRewards, GrantCoins, GrantBooster,
                            RequestEvent, AdBoosterReward, PurchaseByCoins, ShowShop, OpenUrl, Word>;

[[nodiscard]] Action Parse(std::string_view link);

/// The rewards of a message's JSON: one entry for each key present, in a fixed order. Not an object: none.
[[nodiscard]] RewardData ParseMessageRewards(std::string_view json);

/// Whether an address may be handed to the system: http, https or mailto, without blanks or control characters.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

/// The words that do something; any other whole link does nothing.
[[nodiscard]] bool IsKnownWord(std::string_view word);

} // namespace Vektal::DeeplinkGrammar
