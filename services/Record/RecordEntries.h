#pragma once

#include "engine/Util/DateTime.h"
#include "model/Village/PlacematPlayerData.h"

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

/// How often a quest has been offered.
struct QuestCountPair {
    std::string id;
    int count = 1;

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("c", count);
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

/// Which of a location's rewards have been collected.
struct PlayerRequestLocationData {
    static constexpr int64_t NotStarted = -1;

    std::string locationId;
    bool isRequested = false;
    /// The ticks of the local midnight before the first reward.
    int64_t lastTimeRequested = NotStarted;
    int extraBlimkCollected = 0;
    bool mainBlimkCollected = false;

    template <class Visit>
    void Members(Visit& visit) {
        visit("iD", locationId);
        visit("iR", isRequested);
        visit("lTr", lastTimeRequested);
        visit("xSC", extraBlimkCollected);
        visit("mSC", mainBlimkCollected);
    }
};

} // namespace Vektal
