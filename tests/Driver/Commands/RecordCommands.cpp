#include "engine/Storage/Preferences.h"
#include "model/Rewards/BoosterType.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// The record's flags of the tutorials that hold features back, which `set` can raise before that tutorial exists.
const std::map<std::string, bool BlimksPlayerData::*, std::less<>> Flags{
    {"shopFTUEPopupShown", &BlimksPlayerData::shopFTUEPopupShown},
    {"blimkRequestFTUEShown", &BlimksPlayerData::blimkRequestFTUEShown},
    {"coinShopFTUEPopupShown", &BlimksPlayerData::coinShopFTUEPopupShown},
    {"placementStorageFTUEShown", &BlimksPlayerData::placementStorageFTUEShown},
    {"carouselFTUEShown", &BlimksPlayerData::carouselFTUEShown},
    {"rewardedAdsFTUEShown", &BlimksPlayerData::rewardedAdsFTUEShown},
    {"blimkberryFTUEShown", &BlimksPlayerData::blimkberryFTUEShown},
    {"hasSeenQuestFtue", &BlimksPlayerData::hasSeenQuestFtue},
};

constexpr std::string_view BoosterPrefix = "booster.";

/// `booster.DragonFly` and the like: a `BoosterType` of the record's booster stock.
std::optional<BoosterType> BoosterOf(std::string_view name) {
    return name.starts_with(BoosterPrefix) ? ParseEnum<BoosterType>(name.substr(BoosterPrefix.size())) : std::nullopt;
}

/// From this level index on, a level set by a script counts the coin-shop tutorial as seen, as a player who got there
/// would have seen it.
constexpr int CoinShopTutorialLevelIndex = 5;

BlimksPlayerData& Record(Driver& driver) {
    driver.Game();
    return BlimksSaveService::Record();
}

int DueAmount(const BlimksPlayerData& record, BoosterType kind) {
    int amount = 0;
    for (const RewardDue& due : record.rewardsDue) {
        for (const BoosterTouple& tuple : due.reward.boosters) {
            amount += tuple.booster == kind ? tuple.GetRolledQuantity() : 0;
        }
    }
    return amount;
}

/// What `record.NAME` reads of the collection record and of its slot.
std::string ReadRecord(const std::string& name) {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    const std::map<std::string, std::function<std::string()>, std::less<>> readings{
        {"coins", [&] { return std::to_string(record.GetCoins()); }},
        {"berries", [&] { return std::to_string(record.GetBlimkBerries()); }},
        {"hearts", [&] { return std::to_string(record.hearts); }},
        // The chests that a kill left to be opened, and the coins and berries in them.
        {"due", [&] { return std::to_string(record.rewardsDue.size()); }},
        {"dueCoins", [&] { return std::to_string(DueAmount(record, BoosterType::CoinsSingle)); }},
        {"dueBerries", [&] { return std::to_string(DueAmount(record, BoosterType::BlimkberrySingle)); }},
        {"level", [&] { return std::to_string(record.highestLevelCompletedIndex); }},
        {"placements", [&] { return std::to_string(record.placematPositions.npcs.size()); }},
        {"id", [&] { return record.playerId.empty() ? std::string("none") : record.playerId; }},
        {"syncing", [] { return std::string(BlimksSaveService::Instance()->IsSyncingPlayerData() ? "on" : "off"); }},
        {"slot",
         [] {
             const std::string user = BlimksSaveService::Instance()->GetUserId();
             return Preferences::HasKey(user) ? user : std::string("none");
         }},
    };
    if (const auto flag = Flags.find(name); flag != Flags.end()) {
        return record.*flag->second ? "true" : "false";
    }
    if (const auto booster = BoosterOf(name)) {
        return std::to_string(record.boosterInventory.GetQuantity(*booster));
    }
    const auto reading = readings.find(name);
    if (reading == readings.end()) {
        throw DriverError(fmt::format("the record has no reading '{}'", name));
    }
    return reading->second();
}

/// Coins and berries book the difference as one grant or one expense, as a reward or a purchase would, and save with a
/// sync. The level is the highest completed level index, as a win would leave it. A flag is `true` or `false`.
/// `startingMoney given` books the new player's grant as made, so that entering the village adds none.
void SetRecord(Driver& driver, const std::string& name, const std::string& value) {
    BlimksPlayerData& record = Record(driver);
    const auto number = [&value] { return Words::Parse(value).Integer(0); };
    if (name == "coins") {
        record.AddCoins(number() - record.GetCoins());
        BlimksSaveService::Instance()->Save(true);
    } else if (name == "berries") {
        record.AddBlimkBerries(number() - record.GetUnadjustedBlimkBerries());
        BlimksSaveService::Instance()->Save(true);
    } else if (name == "startingMoney" && value == "given") {
        // As in an older player's record, whose starting grant was booked long ago: the village grants it no more.
        record.coinTransactions.TryAdd(std::string(BlimksPlayerData::NewCoinsGuid), 0);
        BlimksSaveService::Instance()->Save(false);
    } else if (name == "level") {
        record.highestLevelCompletedIndex = number();
        record.coinShopFTUEPopupShown =
            record.coinShopFTUEPopupShown || record.highestLevelCompletedIndex >= CoinShopTutorialLevelIndex;
        BlimksSaveService::Instance()->Save(false);
    } else if (const auto booster = BoosterOf(name)) {
        record.boosterInventory.RemoveAll(*booster);
        record.boosterInventory.Add(*booster, number());
        BlimksSaveService::Instance()->Save(false);
    } else if (const auto flag = Flags.find(name); flag != Flags.end() && (value == "true" || value == "false")) {
        record.*flag->second = value == "true";
        BlimksSaveService::Instance()->Save(false);
    } else {
        throw DriverError(fmt::format("record.{} cannot be set to '{}'", name, value));
    }
}

/// Leaves this device with a new player's record, as after the game's data was cleared.
void WipeRecord(Driver& driver, const Words& /*words*/) {
    Record(driver);
    BlimksSaveService::Instance()->ClearLocalPlayerData();
    BlimksSaveService::Instance()->Save(false);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["record"] = ReadRecord;
    vocabulary.settings["record"] = SetRecord;
    vocabulary.commands["wipe-record"] = WipeRecord;
});

} // namespace
} // namespace Vektal
