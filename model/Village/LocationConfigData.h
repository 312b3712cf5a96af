#pragma once

#include "engine/Data/TypeInfo.h"
#include "model/Grid/int2.h"

namespace Vektal {

struct LocationDecorationSet {
    static void Describe(Fields<LocationDecorationSet>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("mandatoryDecorations", mandatoryDecorations);
    }

    /// Placing them all completes the location.
    std::vector<std::string> mandatoryDecorations;
};

struct LocationBlimkData {
    static void Describe(Fields<LocationBlimkData>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("id", id);
        visit("tilePos", tilePos);
    }

    std::string id;
    int2 tilePos = int2::zero;
};

/// "Main" is the key character's gift, "extra" that of any other.
struct LocationRewardConfig {
    static void Describe(Fields<LocationRewardConfig>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("completionRewardPool", completionRewardPool);
        visit("blimkberriesPerCollectMain", blimkberriesPerCollectMain);
        visit("blimkberriesPerCollectExtra", blimkberriesPerCollectExtra);
        visit("goldPerCollectMain", goldPerCollectMain);
        visit("goldPerCollectExtra", goldPerCollectExtra);
        visit("collectCooldown", collectCooldown);
        visit("maxExtraBlimks", maxExtraBlimks);
    }

    int completionRewardPool = -1;
    int blimkberriesPerCollectMain = 0;
    int blimkberriesPerCollectExtra = 0;
    int goldPerCollectMain = 0;
    int goldPerCollectExtra = 0;
    /// Hours, from the start of the day on which the cycle's first gift was collected.
    float collectCooldown = 0;
    int maxExtraBlimks = 0;
};

/// Who lives in a location, what completes it and what it gives.
struct LocationConfigData {
    static void Describe(Fields<LocationConfigData>& fields);

    template <class Visit>
    void Members(Visit& visit) {
        visit("locationId", locationId);
        visit("decorationSet", decorationSet);
        visit("keyBlimk", keyBlimk);
        visit("storyBlimk", storyBlimk);
        visit("rewardConfig", rewardConfig);
    }

    std::string locationId;
    std::optional<LocationDecorationSet> decorationSet;
    std::optional<LocationBlimkData> keyBlimk;
    std::optional<LocationBlimkData> storyBlimk;
    std::optional<LocationRewardConfig> rewardConfig;
};

} // namespace Vektal
