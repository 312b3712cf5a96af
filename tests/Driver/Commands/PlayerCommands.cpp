/*
 * Lets a driver script read and set the player's state by key. AddKey turns a pair of plain
 * functions into a reading and a setting, so each key registered through it shares one path: the
 * value's text becomes an integer, the writer changes the player, and the player data is saved.
 * The helpers above it serve as those writers, or hand out references into the inventory. The mail
 * key stands apart, as it can only be read.
 */
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "tests/Driver/Driver.h"
#include "tests/Driver/ReadyPlayer.h"

#include <cmath>

namespace Vektal {
namespace {

int Amount(const std::string& value) {
    return Words::Parse(value).Integer(0);
}

/// "AimLine" and "AimLineBooster" both name that booster.
int& Booster(const std::string& name) {
    auto& boosters = ReadyPlayer().PlayerInventory.boosters;
    // An exact name wins over the suffixed one: "AimLine" is looked up as "AimLineBooster" only
    // when no "AimLine" exists. A name that matches neither form ends in the error below.
    int* count = boosters.Find(boosters.contains(name) ? name : name + "Booster");
    if (count == nullptr) {
        throw DriverError(fmt::format("the inventory has no booster '{}'", name));
    }
    return *count;
}

// Returns a reference, so that one helper serves both the reading and the setting of a key.
int& Resource(const char* key) {
    return ReadyPlayer().PlayerInventory.resources[key];
}

// Passes the difference to the store: with 100 coins held and 250 asked for, it removes -150.
void SetCoins(int coins) {
    // Through the store, so that the counters on screen follow.
    ReadyPlayer().RemoveCoins(ReadyPlayer().CoinsAmount() - coins);
}

void SetHearts(int hearts) {
    PlayerDataManager& player = ReadyPlayer();
    player.SetHearts(std::min(hearts, player.MaxHearts()));
    // Must follow SetHearts, since it reads back the capped count: with a maximum of 5, asking for
    // 7 gives 5 hearts and 2 extra.
    player.SetExtraHearts(hearts - player.Hearts());
    player.HeartReplenishStartTime = Clock::UtcNow();
    player.OnHeartCountChanged.Invoke(hearts);
}

/// Each level that is won keeps one star; the rest go to the first levels.
void SetStars(int stars) {
    auto& levels = ReadyPlayer().LevelProgress;
    // One star for each level is set aside first: 5 stars over 3 levels leave 2 spare, which the
    // loop hands out from the front.
    int spare = stars - static_cast<int>(levels.size());
    for (LevelProgress& level : levels) {
        level.LevelState = std::clamp(1 + spare, 1, LevelProgress::MaxStars);
        spare -= level.LevelState - 1;
    }
    // Above zero, the levels are full; below zero, there are fewer stars than levels, and each
    // level still took its one.
    if (spare != 0) {
        throw DriverError(fmt::format("{} levels won cannot have {} stars", levels.size(), stars));
    }
}

/// Gives `key` to `print`, `expect` and `set`.
void AddKey(Vocabulary& vocabulary, const std::string& key, int (*read)(const std::string& detail),
            void (*write)(const std::string& detail, int value)) {
    vocabulary.readings[key] = [read](const std::string& detail) { return std::to_string(read(detail)); };
    // The save comes after the write, so that it includes the new value.
    vocabulary.settings[key] = [write](Driver& driver, const std::string& detail, const std::string& value) {
        driver.Game();
        write(detail, Amount(value));
        ReadyPlayer().SavePlayerData();
    };
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    AddKey(
        vocabulary, "level", [](Detail) { return ReadyPlayer().CurrentPlayerLevel; },
        [](Detail, int level) { ReadyPlayer(level); });
    AddKey(
        vocabulary, "coins", [](Detail) { return ReadyPlayer().CoinsAmount(); },
        [](Detail, int coins) { SetCoins(coins); });
    AddKey(
        vocabulary, "hearts", [](Detail) { return ReadyPlayer().HeartsRemaining(); },
        [](Detail, int hearts) { SetHearts(hearts); });
    // Whole minutes of unlimited hearts left, 0 when they are off; set, they run that long from now, and 0 ends them.
    AddKey(
        vocabulary, "unlimited-hearts",
        [](Detail) {
            const PlayerDataManager& player = ReadyPlayer();
            // Rounded up, so that a limit just set to 10 minutes still reads 10 a moment later,
            // and 90 seconds read as 2.
            return player.isUnlimitedHeartsActive
                       ? static_cast<int>(std::ceil(player.UnlimitedLivesTimeRemaining().TotalMinutes()))
                       : 0;
        },
        [](Detail, int minutes) {
            ReadyPlayer().SetUnlimitedHeartsEndTime({Clock::UtcNow().AddMinutes(minutes), TimeSpan::Zero()});
        });
    AddKey(
        vocabulary, "booster", [](Detail name) { return Booster(name); },
        [](Detail name, int count) { Booster(name) = count; });
    AddKey(
        vocabulary, "chest-stars", [](Detail) { return Resource(InventoryKeys::Stars); },
        [](Detail, int stars) { Resource(InventoryKeys::Stars) = stars; });
    AddKey(
        vocabulary, "stars", [](Detail) { return ReadyPlayer().StarScore(); },
        [](Detail, int stars) { SetStars(stars); });
    // The friends' gifts accepted whose hearts are not yet in, by their messages' ids: "mail.due".
    vocabulary.readings["mail"] = [](Detail detail) {
        if (detail != "due") {
            throw DriverError(fmt::format("mail.{} is not a reading", detail));
        }
        std::vector<std::string> ids;
        for (const auto& [id, sender] : ReadyPlayer().MailHeartsDue) {
            ids.push_back(id);
        }
        return ids.empty() ? std::string("none") : Strings::Join(ids, ",");
    };
    AddKey(
        vocabulary, "tutorial-step", [](Detail) { return ReadyPlayer().FTUEStep; },
        [](Detail, int step) { ReadyPlayer().FTUEStep = step; });
});

} // namespace
} // namespace Vektal
