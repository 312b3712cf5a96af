#pragma once

#include "engine/Util/DateTime.h"
#include "model/Village/NpcPlacematData.h"

#include <vector>

// The small records inside the collection record.
namespace Vektal {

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
