#pragma once

#include "engine/Render/Sprite.h"
#include "model/Hub/HubList.h"
#include "model/Player/Dictionaries.h"

namespace Vektal {

class RandomSource;

/// Every coin price of the map hub and the levels, by booster name.
class PriceDataBase : public HubScriptableObject {
public:
    static void Describe(Fields<PriceDataBase>& fields);

    /// Boosters chosen before a level, and those used in one.
    StringIntDictionary pBoosters;
    StringIntDictionary iBoosters;
    /// The n-th entry is the price of the n-th continue.
    StringIntDictionary continuesTier;
    StringIntDictionary superFill;
    StringIntDictionary refillHearts;
    StringIntDictionary LowBubbles;
};

/// Which of the cloud services' environments the game talks to.
class EnvironmentSelection : public HubScriptableObject {
public:
    static void Describe(Fields<EnvironmentSelection>& fields);

    [[nodiscard]] const std::string& GetCurrentEnvironment() const { return currentEnvironment; }

    std::string currentEnvironment = "production";
};

/// A gate that opens at a level.
struct UnlockData : BaseData {
    static constexpr const char* ListName = "UnlockList";
    static void Describe(Fields<UnlockData>& fields);

    std::string UnlockID;
    int Cost = 0;
    /// For the star chest's goal, a number of stars.
    int LevelUnlock = 0;
};

struct UnlockList : HubList<UnlockData> {
    [[nodiscard]] UnlockData* LoadUnlockDataById(std::string_view unlock) const { return FindOrDefault(unlock); }
};

/// A kind of reward.
struct MissionRewardData : BaseData {
    static constexpr const char* ListName = "MissionRewardList";
    static void Describe(Fields<MissionRewardData>& fields);

    [[nodiscard]] bool IsCoins() const { return rewardId.find("Coins") != std::string::npos; }

    /// Its key in the player's inventory.
    std::string rewardId;
    Sprite Icon;
};

struct MissionRewardList : HubList<MissionRewardData> {
    /// Null for an unknown kind.
    [[nodiscard]] MissionRewardData* LoadMissionRewardDataById(std::string_view reward) const { return Find(reward); }
};

/// Rewards with the least (x) and the greatest (y) amount of each, both included.
using RewardVector2Dictionary = OrderedMap<Ref<MissionRewardData>, Vec2>;

/// Draws a whole amount from such a range, from the stream of the feature that gives it.
int RollRewardAmount(Vec2 range, RandomSource& random);

struct ProductData : BaseData {
    static constexpr const char* ListName = "ProductList";
    static void Describe(Fields<ProductData>& fields);

    Sprite Icon;
};

struct ProductList : HubList<ProductData> {
    [[nodiscard]] ProductData* LoadProductDataById(std::string_view product) const { return FindOrDefault(product); }
};

struct AdData : BaseData, RemoteAdData {
    static constexpr const char* ListName = "AdDataBase";
    static void Describe(Fields<AdData>& fields);
};

struct AdDataBase : HubList<AdData> {
    /// Throws `std::out_of_range` for an unknown placement.
    [[nodiscard]] AdData* GetByKey(std::string_view key) const;
};

} // namespace Vektal
