#pragma once

#include "engine/Data/TypeInfo.h"
#include "model/Rewards/BoosterType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// How a start or a retry of the choose-one event is paid.
enum class RetryType { None = 0, Video = 1, Berries = 2, Coin = 3 };
DESCRIBE_ENUM(RetryType, None, Video, Berries, Coin);

/// One reward that a box can hold. A character or decoration (`NPCUnlock`) names its id.
struct RewardElementData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("type", type);
        visit("amount", amount);
        visit("npcId", npcId);
    }

    [[nodiscard]] bool IsEmpty() const { return type == BoosterType::None && amount == 0 && npcId.empty(); }
    bool operator==(const RewardElementData&) const = default;

    BoosterType type = BoosterType::None;
    int amount = 0;
    std::string npcId;
};

struct ChooseOneEventRewardTableData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("rewards", rewards);
    }

    std::vector<RewardElementData> rewards;
};

/// A price: of a start by the number of starts that day, or of the n-th retry after a bomb.
struct ChooseOneEventRetryData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("type", type);
        visit("cost", cost);
    }

    bool operator==(const ChooseOneEventRetryData&) const = default;

    RetryType type = RetryType::None;
    int cost = 0;
};

/// The weights of the three tiers of a safe roll (they need not sum to 100), and what multiplies every amount that is
/// not a character.
struct ChooseOneEventRewardData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("commonPercentage", commonPercentage);
        visit("uncommonPercentage", uncommonPercentage);
        visit("rarePercentage", rarePercentage);
        visit("multiplier", multiplier);
    }

    int commonPercentage = 0;
    int uncommonPercentage = 0;
    int rarePercentage = 0;
    int multiplier = 1;
};

/// One box opened. A free-bomb roll is the second character's: never a bomb, and drawn from the weighted tiers.
struct ChooseOneEventRollData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("freeBombRoll", freeBombRoll);
        visit("blimkDialoge", blimkDialoge);
        visit("bombPercentage", bombPercentage);
    }

    bool freeBombRoll = false;
    bool blimkDialoge = false;
    /// 0 to 100.
    int bombPercentage = 0;
};

struct ChooseOneEventStageData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("rolls", rolls);
        visit("rewardConfiguration", rewardConfiguration);
        visit("commonRewardsAmount", commonRewardsAmount);
        visit("nonCommonRewardAmount", nonCommonRewardAmount);
        visit("rareRewardAmount", rareRewardAmount);
    }

    std::vector<ChooseOneEventRollData> rolls;
    ChooseOneEventRewardData rewardConfiguration;
    /// How many decoys of each tier fill the boxes that were not opened.
    int commonRewardsAmount = 0;
    int nonCommonRewardAmount = 0;
    int rareRewardAmount = 0;
};

/// The choose-one event: its stages of rolls, prices, reward tiers and the characters' lines.
struct ChooseOneEventData {
    template <class Visit>
    void Members(Visit& visit) {
        visit("minLevel", minLevel);
        visit("stages", stages);
        visit("tryCostList", tryCostList);
        visit("continueCostList", continueCostList);
        visit("commonRewardTable", commonRewardTable);
        visit("uncommonRewardTable", uncommonRewardTable);
        visit("rareRewardTable", rareRewardTable);
        visit("wimboGenericText", wimboGenericText);
        visit("orvaneGenericText", orvaneGenericText);
        visit("wimboBombText", wimboBombText);
        visit("wimboOutText", wimboOutText);
        visit("downloadAtlas", downloadAtlas);
    }

    /// Plain JSON, as the built-in copy is kept; none (with the reason logged) for anything that is not an event.
    [[nodiscard]] static std::optional<ChooseOneEventData> FromPlainJson(std::string_view text);
    /// The downloaded, encrypted form. Throws `DecryptionError` for bytes that do not decrypt.
    [[nodiscard]] static std::optional<ChooseOneEventData> FromEncrypted(std::string_view encrypted);

    /// The price of a start after `startsToday` starts in the day window: the last entry once past the end; none for
    /// an empty list.
    [[nodiscard]] std::optional<ChooseOneEventRetryData> TryCost(int startsToday) const;

    /// The event is offered once the next level is above this.
    int minLevel = 0;
    std::vector<ChooseOneEventStageData> stages;
    std::vector<ChooseOneEventRetryData> tryCostList;
    std::vector<ChooseOneEventRetryData> continueCostList;
    ChooseOneEventRewardTableData commonRewardTable;
    ChooseOneEventRewardTableData uncommonRewardTable;
    ChooseOneEventRewardTableData rareRewardTable;
    std::vector<std::string> wimboGenericText;
    std::vector<std::string> orvaneGenericText;
    std::vector<std::string> wimboBombText;
    std::vector<std::string> wimboOutText;
    std::vector<std::string> downloadAtlas;
};

} // namespace Vektal
