/*
 * Reads the link of a message into an Action that describes what is asked, without carrying
 * anything out. Parse picks a reader by the mark it finds in the link; the reader removes the mark
 * and takes the rest as JSON or as parts split at '-'. The result is a typed request, Refused with
 * a reason when the content cannot be used, or Nothing when the link asks for nothing known.
 * ParseMessageRewards is shared by offers and gifts, and IsOpenableUrl judges the addresses that
 * are passed on.
 */
#include "publisher/Messages/DeeplinkGrammar.h"

#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "services/Constants/GameConstantsUtils.h"

#include <array>
#include <fmt/core.h>

namespace Vektal::DeeplinkGrammar {
namespace {

using Strings::Contains;

constexpr std::string_view AmountUnreadable = "Cannot parse IAM reward amount.";

/// A whole number from 0 to `MaxAmount`.
std::optional<int> ParseAmount(std::string_view text) {
    const std::optional<int> amount = Strings::ParseInt(text);
    return amount && *amount >= 0 && *amount <= MaxAmount ? amount : std::nullopt;
}

/// A member as a whole number in range, whether the campaign wrote it as a number or as text.
std::optional<int> AmountMember(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    // A number written with a decimal point, even 5.0, is not an integer to the JSON library and
    // gives nothing.
    if (member.is_number_integer()) {
        // Compared at 64 bits before narrowing, because 4294967297 cut to 32 bits would pass as 1.
        const auto value = member.get<int64_t>();
        return value >= 0 && value <= MaxAmount ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    return member.is_string() ? ParseAmount(member.get<std::string>()) : std::nullopt;
}

// Reads weights, which may be fractions, so there is no range check here; the caller makes it.
std::optional<double> NumberMember(const Json& member) {
    if (member.is_number()) {
        return member.get<double>();
    }
    return member.is_string() ? Strings::ParseDouble(member.get<std::string>()) : std::nullopt;
}

std::optional<Json> ParseObject(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object. Arrays
    // and bare numbers are turned away by the same test.
    Json json = Json::parse(text, nullptr, false);
    return json.is_object() ? std::optional<Json>(std::move(json)) : std::nullopt;
}

std::string Without(std::string_view link, std::string_view prefix) {
    return Strings::Replace(link, prefix, "");
}

/// The url that may follow the parts of an action, or empty when it is not there or may not be opened.
std::string UrlPart(const std::vector<std::string>& parts, size_t count) {
    // The number of parts has to fit exactly: with a count of 1, two parts may give a url, and one
    // or three give none.
    return parts.size() == count + 1 && IsOpenableUrl(parts[count]) ? parts[count] : std::string();
}

Action ParseOffer(std::string_view link) {
    const std::optional<Json> json = ParseObject(Without(link, "iap-"));
    if (!json) {
        return Refused{"Unable to decode rewards JSON."};
    }
    const Json& sku = Member(*json, "sku");
    // A sku that is null is refused apart from one that is empty or not text, so the reasons tell
    // the two cases apart.
    if (sku.is_null()) {
        return Refused{"Sku not supplied. Aborting sale deeplink."};
    }
    if (!sku.is_string() || sku.get<std::string>().empty()) {
        return Refused{"Deeplink purchase SKU is null."};
    }
    // The JSON is kept beside the rewards read from it, and coins stay 0 unless the member is
    // given.
    OfferPurchase offer{fmt::format("{}{}", GameConstantsUtils::ProductIdPrefix(), sku.get<std::string>()),
                        json->dump(), ParseMessageRewards(json->dump()), 0};
    if (!Member(*json, "coins").is_null()) {
        const std::optional<int> coins = AmountMember(*json, "coins");
        // Coins that are given but unreadable refuse the whole offer, so that it is not sold with
        // fewer coins than it promised.
        if (!coins) {
            return Refused{std::string(AmountUnreadable)};
        }
        offer.coins = *coins;
    }
    // ParseMessageRewards also makes an entry for coins, so an offer of coins alone passes.
    if (offer.rewards.boosters.empty()) {
        return Refused{"Deeplink rewards could not be parsed."};
    }
    return offer;
}

Action ParseCoinPurchase(std::string_view link) {
    const std::vector<std::string> parts = Strings::Split(Without(link, "iap-"), '-');
    // "iap-pack-500" gives the parts "pack" and "500", so 500 coins under the prefixed id of
    // "pack". Parts after the second are ignored.
    const std::optional<int> amount = parts.size() >= 2 ? ParseAmount(parts[1]) : std::nullopt;
    // The amount is tested first: it exists only when there are two parts or more.
    if (!amount || parts[0].empty()) {
        return Refused{std::string(AmountUnreadable)};
    }
    return CoinPurchase{fmt::format("{}{}", GameConstantsUtils::ProductIdPrefix(), parts[0]), *amount};
}

Action ParseGrantRewards(std::string_view link) {
    const std::string rest = Without(link, "grantRewards-");
    // The JSON may itself hold '-', so the url is whatever follows its closing brace.
    const size_t end = rest.rfind('}');
    // Without a brace there is no JSON and the function returns below, so end is a real position
    // wherever it is used later.
    const std::optional<Json> json = end == std::string::npos ? std::nullopt : ParseObject(rest.substr(0, end + 1));
    if (!json) {
        return Refused{"Unable to decode rewards JSON."};
    }
    GrantRewards grant{ParseMessageRewards(json->dump()), {}};
    const std::string_view after = std::string_view(rest).substr(end + 1);
    // The url needs a '-' after the brace. One that is missing or may not be opened leaves the
    // field empty, and the gift still stands.
    if (after.starts_with('-') && IsOpenableUrl(after.substr(1))) {
        grant.url = after.substr(1);
    }
    std::size_t items = 0;
    for (const BoosterTouple& each : grant.rewards.boosters) {
        // Unlocks and costumes carry an id instead of an amount, so they skip the range check and
        // count towards the item limit.
        const bool isItem = each.booster == BoosterType::NPCUnlock || each.booster == BoosterType::NpcCostume;
        // AddAmount marks a number out of range with -1, and here that refuses the whole gift.
        if (!isItem && (each.quantity < 0 || each.quantity > MaxAmount)) {
            return Refused{std::string(AmountUnreadable)};
        }
        items += isItem ? 1 : 0;
    }
    // A gift over the limit is refused as a whole, not cut down to it.
    if (items > MostItemsInOneGift) {
        return Refused{
            fmt::format("The gift unlocks {} items, and one unlocks at most {}.", items, MostItemsInOneGift)};
    }
    return grant;
}

Action ParseGrantCoins(std::string_view link) {
    const std::vector<std::string> parts = Strings::Split(Without(link, "grantCoins-"), '-');
    // An amount that cannot be read grants nothing; the address that follows it is opened all the same.
    return GrantCoins{ParseAmount(parts[0]).value_or(0), UrlPart(parts, 1)};
}

Action ParseGrantBooster(std::string_view link) {
    // These are the link's own short names, separate from the BoosterTypeDict used for the JSON
    // forms.
    static const OrderedMap<std::string, BoosterType> Names{{"moreBubbles", BoosterType::MoreBubbles},
                                                            {"queueExtend", BoosterType::QueueExtend},
                                                            {"rainbowBubble", BoosterType::RainbowBubble},
                                                            {"superFill", BoosterType::SuperFill},
                                                            {"unlimitedHearts", BoosterType::UnlimitedHearts}};
    const std::vector<std::string> parts = Strings::Split(Without(link, "grantBooster-"), '-');
    const BoosterType* booster = Names.Find(parts[0]);
    // An unknown booster refuses the link, whereas an unreadable amount below does not.
    if (booster == nullptr) {
        return Refused{"Cannot parse IAM reward type."};
    }
    const std::optional<int> amount = parts.size() >= 2 ? ParseAmount(parts[1]) : std::nullopt;
    // An amount that cannot be read is 0: the popup still says what was meant.
    return GrantBooster{*booster, amount.value_or(0), UrlPart(parts, 2)};
}

Action ParseAdBoosterReward(std::string_view link) {
    const std::optional<Json> json = ParseObject(Without(link, "adBoosterReward-"));
    AdBoosterReward reward;
    if (!json) {
        return Refused{"Unable to decode rewards JSON."};
    }
    for (const auto& [name, value] : json->items()) {
        const BoosterType* booster = BoosterTypeDict.Find(name);
        const std::optional<double> weight = NumberMember(value);
        // Entries are judged one by one: an unknown name or an unfit weight is skipped and the
        // others stay, so the list may end up empty. NaN fails the first comparison and is skipped
        // too.
        if (booster != nullptr && weight && *weight >= 0 && *weight <= MaxAmount) {
            reward.candidates.push_back({*booster, static_cast<float>(*weight)});
        }
    }
    return reward;
}

Action ParsePurchaseByCoins(std::string_view link) {
    const std::optional<Json> json = ParseObject(Without(link, "purchaseByCoins-"));
    if (!json) {
        return Refused{"Unable to decode booster purchase JSON."};
    }
    const Json& name = Member(*json, "boosterType");
    // A name that is not text is never looked up and counts as unknown.
    const BoosterType* booster = name.is_string() ? BoosterTypeDict.Find(name.get<std::string>()) : nullptr;
    const std::optional<int> quantity = AmountMember(*json, "quantity");
    const std::optional<int> cost = AmountMember(*json, "cost");
    // A quantity of 0 would buy nothing and is refused, while a cost of 0 is allowed.
    if (booster == nullptr || !quantity || *quantity == 0 || !cost) {
        return Refused{"Booster purchase needs a known boosterType, a quantity above 0 and a cost of 0 or more."};
    }
    return PurchaseByCoins{*booster, *quantity, *cost};
}

void AddAmount(RewardData& rewards, const Json& json, std::string_view key, BoosterType booster) {
    const Json& member = Member(json, key);
    // A null member adds no entry at all, unlike a 0, which does add one.
    if (member.is_null()) {
        return;
    }
    int amount = 0;
    if (member.is_number()) {
        const double value = member.get<double>();
        // Fractions are cut, 2.7 becoming 2. The range is tested before the cast, since converting
        // a double that does not fit in an int is undefined.
        amount = value >= 0 && value <= MaxAmount ? static_cast<int>(value) : -1;
    } else if (member.is_string()) {
        // Text that is not a number counts as 0, and the entry is still added.
        amount = Strings::ParseInt(member.get<std::string>()).value_or(0);
    }
    rewards.boosters.emplace_back(booster, amount);
}

// Takes ids as one text with commas or as an array of texts; array members of other kinds are
// passed over.
void AddIds(RewardData& rewards, const Json& member, BoosterType booster) {
    std::vector<std::string> ids;
    if (member.is_string()) {
        ids = Strings::Split(member.get<std::string>(), ',');
    } else if (member.is_array()) {
        for (const Json& each : member) {
            if (each.is_string()) {
                ids.push_back(each.get<std::string>());
            }
        }
    }
    for (const std::string& each : ids) {
        // Trimming lets "owl, fox," give "owl" and "fox"; the empty piece after the last comma is
        // dropped below.
        std::string id = Strings::Trim(each);
        if (id.empty()) {
            continue;
        }
        if (booster == BoosterType::NpcCostume) {
            rewards.boosters.emplace_back(booster, std::move(id));
        } else {
            rewards.boosters.emplace_back(booster, 0, std::move(id));
        }
    }
}

} // namespace

// Entries come out in the order of the table, then the unlocks, then the costumes. Text that is
// not a JSON object gives empty rewards, and it is up to the caller to refuse them.
RewardData ParseMessageRewards(std::string_view json) {
    static constexpr std::array<std::pair<std::string_view, BoosterType>, 11> Amounts{{
        {"coins", BoosterType::CoinsSingle},
        {"blimkberries", BoosterType::BlimkberrySingle},
        {"hearts", BoosterType::ExtraHearts},
        {"unlimitedHearts", BoosterType::UnlimitedHearts},
        {"superFill", BoosterType::SuperFill},
        {"rainbowBubble", BoosterType::RainbowBubble},
        {"moreBubbles", BoosterType::MoreBubbles},
        {"colorClear", BoosterType::ColorClear},
        {"horizontalZap", BoosterType::HorizontalZap},
        {"verticalZap", BoosterType::VerticalZap},
        {"starShower", BoosterType::DragonFly},
    }};
    RewardData rewards;
    const std::optional<Json> object = ParseObject(json);
    if (!object) {
        return rewards;
    }
    for (const auto& [key, booster] : Amounts) {
        AddAmount(rewards, *object, key, booster);
    }
    const Json& unlock = Member(*object, "NPCUnlock");
    // The spelling npcUnlock is read only when NPCUnlock is null, so the two lists are never
    // merged.
    AddIds(rewards, unlock.is_null() ? Member(*object, "npcUnlock") : unlock, BoosterType::NPCUnlock);
    AddIds(rewards, Member(*object, "NPCCostume"), BoosterType::NpcCostume);
    return rewards;
}

bool IsOpenableUrl(std::string_view url) {
    const bool allowedScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    const bool plain = std::ranges::none_of(url, [](char each) {
        // The cast keeps bytes above 127 from counting as negative where char is signed, which
        // would reject them with the control characters.
        return static_cast<unsigned char>(each) <= ' ' || each == '\x7f' || each == '"' || each == '\\';
    });
    const size_t schemeEnd = url.find(':') + 1;
    return allowedScheme && plain && url.size() > schemeEnd + (url.starts_with("mailto:") ? 0 : 2);
}

bool IsKnownWord(std::string_view word) {
    // The size has to match the list: a larger one would leave empty entries at the end, and the
    // empty word would then be known.
    static constexpr std::array<std::string_view, 17> Words{"showMoreGames",   "showShop",     "requestPushPermission",
                                                            "fbLike",          "saleIAM",      "emailSupport",
                                                            "showSettings",    "startLevel",   "mission",
                                                            "brusksChallenge", "showAppStore", "showAppReviewPage",
                                                            "levelsChallenge", "minimap",      "heartSend",
                                                            "missionBook",     "heartReceived"};
    return std::ranges::find(Words, word) != Words.end();
}

// Most marks are looked for anywhere in the link, so the order of the tests decides when a link
// holds more than one.
Action Parse(std::string_view link) {
    // Has to come before the plain "iap-", which this form contains as well.
    if (Contains(link, "iap-{")) {
        return ParseOffer(link);
    }
    if (Contains(link, "iap-")) {
        return ParseCoinPurchase(link);
    }
    // The brace is part of the mark, so the name without JSON behind it does not reach the reader.
    if (Contains(link, "grantRewards-{")) {
        return ParseGrantRewards(link);
    }
    if (Contains(link, "grantCoins-")) {
        return ParseGrantCoins(link);
    }
    if (Contains(link, "grantBooster-")) {
        return ParseGrantBooster(link);
    }
    if (Contains(link, "connectFacebook")) {
        return Nothing{};
    }
    if (Contains(link, "event-")) {
        const size_t dash = link.find('-');
        // Everything after the first dash is the trigger: "event-daily-1" asks for "daily-1".
        const std::string_view trigger = link.substr(dash + 1);
        if (trigger.empty()) {
            return Nothing{};
        }
        return RequestEvent{std::string(trigger)};
    }
    if (Contains(link, "adBoosterReward-{")) {
        return ParseAdBoosterReward(link);
    }
    if (Contains(link, "purchaseByCoins-{")) {
        return ParsePurchaseByCoins(link);
    }
    if (Contains(link, "showShop-")) {
        // A suffix after the dash chooses the page, while the bare word is handled further down
        // with the flags the other way round.
        return ShowShop{Contains(link, "Coins") || Contains(link, "BlimkberryConversion"), false};
    }
    // This mark has to stand at the start, because the rest of the link is taken as the address.
    if (link.starts_with("openUrl-")) {
        std::string url = Without(link, "openUrl-");
        if (!IsOpenableUrl(url)) {
            return Refused{"Only web and mail addresses are opened."};
        }
        return OpenUrl{std::move(url)};
    }
    // Tested before IsKnownWord, which lists the same word and would give a Word instead.
    if (link == "showShop") {
        return ShowShop{false, true};
    }
    if (IsKnownWord(link)) {
        return Word{std::string(link)};
    }
    // An unknown link is not an error: it gives Nothing and no reason.
    return Nothing{};
}

} // namespace Vektal::DeeplinkGrammar
