#pragma once

#include "engine/Data/TypeInfo.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class RandomSource;

/// The stream that rewards and chests draw from, and any amount that is shown or granted before it was rolled.
RandomSource& RewardDice();

/// One kind of goods with a fixed or random amount. A copy keeps the drawn amount, so roll a reward before handing it
/// to both the popup and the inventory; `Unrolled` gives one that draws afresh.
class BoosterTouple {
public:
    static void Describe(Fields<BoosterTouple>& fields);
    /// Orders by kind; 0 when either is null.
    static int Compare(const BoosterTouple* a, const BoosterTouple* b);

    BoosterTouple() = default;
    BoosterTouple(BoosterType type, int amount, std::string npcId = {});
    BoosterTouple(BoosterType type, std::string costume);
    BoosterTouple(BoosterType type, bool isRandom, int min, int max, std::string npcId = {});

    [[nodiscard]] BoosterTouple Unrolled() const;
    /// Replaces an earlier draw, with one from the stream of the feature that gives it.
    void Roll(RandomSource& random) { m_rolledQuantity = Draw(random); }
    /// The amount to show and to grant. It is drawn by the first call, from `RewardDice`.
    [[nodiscard]] int GetRolledQuantity() const;
    bool operator==(const BoosterTouple&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("booster", booster);
        visit("quantity", quantity);
        visit("isQuantityRandom", isQuantityRandom);
        visit("minQuantity", minQuantity);
        visit("maxQuantity", maxQuantity);
        visit("NPCID", NPCID);
        visit("costumeId", costumeId);
    }

    BoosterType booster = BoosterType::None;
    int quantity = 0;
    bool isQuantityRandom = false;
    /// Both included.
    int minQuantity = 0;
    int maxQuantity = 0;
    /// The character or decoration of an `NPCUnlock`.
    std::string NPCID;
    std::string costumeId;

private:
    [[nodiscard]] int Draw(RandomSource& random) const;

    mutable std::optional<int> m_rolledQuantity;
};

/// Anything that the player can be given at once, and also a weighted row of the reward table.
struct RewardData {
    static constexpr int superFillBoosterRequiredLevel = 7;
    static constexpr int rainbowBubbleBoosterRequiredLevel = 8;
    static constexpr int aimLineBoosterRequiredLevel = 13;
    static constexpr int starShowerBoosterRequiredLevel = 16;
    static constexpr int dragonFlyBoosterRequiredLevel = 16;
    static constexpr int horizontalZapBoosterRequiredLevel = 18;
    static constexpr int moreBubblesBoosterRequiredLevel = 20;
    static constexpr int verticalWhirlBoosterRequiredLevel = 22;
    static constexpr int colorClearBoosterRequiredLevel = 24;

    static void Describe(Fields<RewardData>& fields);

    /// A copy to give away: without the cohort, and with no amount drawn.
    [[nodiscard]] RewardData Unrolled() const;
    /// The level by which all its boosters are unlocked; 0 if it holds none.
    [[nodiscard]] int GetRequiredLevel() const;
    void Roll(RandomSource& random);

    template <class Visit>
    void Members(Visit& visit) {
        visit("cohort", cohort);
        visit("pool", pool);
        visit("weight", weight);
        visit("boosters", boosters);
    }

    std::string cohort;
    int pool = 0;
    int weight = 1;
    std::vector<BoosterTouple> boosters;
};

} // namespace Vektal
