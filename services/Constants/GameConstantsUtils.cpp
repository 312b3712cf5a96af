/*
 * Converts between the texts and resources that describe products and the types that the game
 * hands out. Product ids are cut down to the suffix under which packs and store items are listed.
 * Remote attributes, JSON tables and written lists become amounts by booster or by decoration. The
 * last two functions then flatten a pack or a store item into one list of rewards. Input that
 * cannot be read is mostly skipped or counted as nothing rather than ending the whole conversion.
 */
#include "services/Constants/GameConstantsUtils.h"

#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "engine/Util/Rounding.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/UserResources.h"
#include "services/Constants/ConstantsLog.h"

namespace Vektal {

namespace GameConstantsUtils {

namespace {

/// No bundle or sale gives more of one booster.
constexpr int MostBoostersInOneItem = 1'000'000;

} // namespace

std::string ProductIdPrefix() {
    return Settings::GetString("store.packageId") + ".";
}

// None comes back only for an empty id. With the prefix "my.game.", the id "my.game.CoinPack1"
// gives "coinpack1", in lower case like the suffixes of the built-in packs. An id without the
// prefix is logged and returned whole, so a bare suffix can still be found.
std::optional<std::string> TryGetProductIdSuffix(std::string_view productId) {
    if (productId.empty()) {
        ConstantsLog::Error(EmptyProductIdMessage);
        return std::nullopt;
    }
    if (!Strings::Contains(productId, ProductIdPrefix())) {
        ConstantsLog::Error(fmt::format("Unable to recognize productId {}", productId));
        return std::string(productId);
    }
    return Strings::Replace(Strings::ToLower(productId), ProductIdPrefix(), "");
}

// Takes away a space on either side of a comma, then drops empty entries: "a , b,,c" gives a, b
// and c. Spaces inside an entry stay, which names of several words need.
std::vector<std::string> SplitCommaList(std::string_view text) {
    const std::string tight = Strings::Replace(Strings::Replace(text, " ,", ","), ", ", ",");
    return Strings::Split(tight, ',', Strings::EmptyParts::Remove);
}

BoosterType GetBoosterTypeFromString(std::string_view text) {
    // Not ParseEnum, which would also take an attribute named "2" for a booster.
    for (const BoosterType type : EnumValues<BoosterType>()) {
        if (Strings::EqualsIgnoreCase(text, EnumName(type))) {
            return type;
        }
    }
    return BoosterType::None;
}

BoosterAmounts GetBoostersQuantityFromDictionary(const UserResource& pairs) {
    BoosterAmounts amounts;
    for (const auto& [name, text] : pairs.attributes) {
        const BoosterType type = GetBoosterTypeFromString(name);
        const int amount = Strings::ParseInt(text.value_or("")).value_or(0);
        // Attributes that name no booster are passed over without a message, so amounts may stand
        // among other settings. Text that is no whole number counts as 0 and goes the same way.
        // `NPCUnlock` is left out because it goes with the id of what it unlocks, which an amount
        // cannot give.
        if (type == BoosterType::None || type == BoosterType::NPCUnlock || amount == 0) {
            continue;
        }
        if (amount < 0 || amount > MostBoostersInOneItem) {
            ConstantsLog::Error(fmt::format("The remote amount of {} is {}, outside 0 to {}: it is left out", name,
                                            amount, MostBoostersInOneItem));
            continue;
        }
        amounts.TryAdd(type, amount);
    }
    return amounts;
}

// Goes through the booster types rather than the table, so entries under other names are ignored.
// A number is rounded, `true` counts as 1, and a value of another kind counts as 0 and is left
// out.
BoosterAmounts GetBoostersQuantityFromHashtable(const Json& table) {
    BoosterAmounts amounts;
    for (const BoosterType type : EnumValues<BoosterType>()) {
        const Json& value = Member(table, EnumName(type));
        const int amount = value.is_number() ? RoundToInt(value.get<double>()) : static_cast<int>(value == true);
        if (amount != 0) {
            amounts.TryAdd(type, amount);
        }
    }
    return amounts;
}

// Reads entries such as "chair (3), lamp" into 3 of chair and 1 of lamp. Removing ")" and the
// space before "(" turns "chair (3)" into "chair(3", which splits into the name and the count. An
// entry whose count is no number, or that has more than two parts, is left out without a message.
OrderedMap<std::string, int> GetDecorationQuantityFromString(std::string_view text) {
    OrderedMap<std::string, int> counts;
    for (const std::string& item : SplitCommaList(text)) {
        const std::string opened = Strings::Replace(Strings::Replace(item, ")", ""), " (", "(");
        const auto parts = Strings::Split(opened, '(', Strings::EmptyParts::Remove);
        if (parts.size() == 1) {
            counts.TryAdd(parts[0], 1);
        } else if (const auto count = parts.size() == 2 ? Strings::ParseInt(parts[1]) : std::nullopt) {
            counts.TryAdd(parts[0], *count);
        }
    }
    return counts;
}

// Coins and berries are not part of the list; a caller has to grant them from the pack itself. The
// `starShower` amount goes out as `DragonFly`.
std::vector<BoosterTouple> CreateBoosterToupleInIapResource(const IapResource& pack) {
    std::vector<BoosterTouple> tuples{
        {BoosterType::MoreBubbles, pack.moreBubbles}, {BoosterType::RainbowBubble, pack.rainbowBubble},
        {BoosterType::SuperFill, pack.superFill},     {BoosterType::UnlimitedHearts, pack.unlimitedHearts},
        {BoosterType::ExtraHearts, pack.extraHearts}, {BoosterType::HorizontalZap, pack.horizontalZap},
        {BoosterType::VerticalZap, pack.verticalZap}, {BoosterType::ColorClear, pack.colorClear},
        {BoosterType::DragonFly, pack.starShower},
    };
    std::erase_if(tuples, [](const BoosterTouple& tuple) { return tuple.quantity <= 0; });
    if (!pack.npcUnlock.empty()) {
        tuples.emplace_back(BoosterType::NPCUnlock, 1, pack.npcUnlock);
    }
    return tuples;
}

std::vector<BoosterTouple> CreateBoosterToupleInStoreItemData(const StoreItemData& item) {
    std::vector<BoosterTouple> tuples;
    for (const auto& [type, amount] : item.boosterQuantityData) {
        tuples.emplace_back(type, amount);
    }
    for (const auto& [decoration, count] : item.decorationIdList) {
        // A decoration with a count of 3 becomes three entries of one each. A count below 0 is
        // raised to 0 first, since `insert` takes an unsigned number and would read -1 as a huge
        // one.
        tuples.insert(tuples.end(), std::max(count, 0), BoosterTouple(BoosterType::NPCUnlock, 1, decoration));
    }
    for (const std::string& blimk : item.blimkIdList) {
        tuples.emplace_back(BoosterType::NPCUnlock, 1, blimk);
    }
    for (const std::string& costume : item.costumesIdList) {
        tuples.emplace_back(BoosterType::NpcCostume, costume);
    }
    return tuples;
}

} // namespace GameConstantsUtils

} // namespace Vektal
