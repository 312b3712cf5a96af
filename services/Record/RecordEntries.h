#pragma once

#include "engine/Util/DateTime.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"
#include "model/Village/NpcPlacematData.h"

#include <optional>
#include <vector>

// The small records inside the collection record.
namespace Vektal {

/// A reward that a giver has handed over but whose chest has not yet been seen through: its amounts are drawn, and it
/// is paid when its popup is done, or shown again at the village's next entry.
struct RewardDue {
    /// The giver's name for it; one reward of each id can be due.
    std::string id;
    /// Its cause in the ledgers.
    RewardSequenceType occasion = RewardSequenceType::OTHER;
    /// The look of its popup, where that differs from the cause.
    std::optional<RewardSequenceType> shownAs;
    ChestType chest = ChestType::None;
    RewardData reward;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("o", occasion);
        visit("s", shownAs);
        visit("c", chest);
        visit("r", reward);
    }
};

struct LevelScore {
    int score = 0;

    template <class Visit>
    void Members(Visit& visit) {
        visit("s", score);
    }
};

struct IapPurchaseInfo {
    DateTime date;
    std::string sku;
    float price = 0;
    int rewardAmount = 0;

    template <class Visit>
    void Members(Visit& visit) {
        visit("d", date);
        visit("s", sku);
        visit("p", price);
        visit("rA", rewardAmount);
    }
};

/// A character's wish for a decoration.
struct BlimkDecorRequest {
    std::string requestorLocationId;
    std::string requestedDecorId;
    bool isFulfilled = false;

    template <class Visit>
    void Members(Visit& visit) {
        visit("rLId", requestorLocationId);
        visit("rDId", requestedDecorId);
        visit("iF", isFulfilled);
    }
};

/// What to give back to a player who lost it.
struct BackupData {
    int highLevelIndex = 0;
    std::vector<std::string> unlockedNpcs;
    PlacematPlayerData placematData;

    template <class Visit>
    void Members(Visit& visit) {
        visit("hLI", highLevelIndex);
        visit("npcs", unlockedNpcs);
        visit("placematData", placematData);
    }
};

/// The costume that a character wears.
struct NpcCostumes {
    std::string blimkId;
    std::string selectedCostumeId;

    template <class Visit>
    void Members(Visit& visit) {
        visit("npcC", blimkId);
        visit("cnpC", selectedCostumeId);
    }
};

} // namespace Vektal
