/*
 * Draws the amounts of rewards and works out the level that a reward needs. An amount is settled
 * once per tuple, either by `Roll` from the caller's stream or by the first `GetRolledQuantity`
 * from `RewardDice`, and both go through `Draw`. `Unrolled` clears that result so that a table row
 * can be given out again with a new draw.
 */
#include "model/Rewards/RewardData.h"

#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"
#include "model/Rewards/RandomAmount.h"

namespace Vektal {

namespace {

const OrderedMap<BoosterType, int> BoosterRequiredLevels{
    {BoosterType::DragonFly, RewardData::dragonFlyBoosterRequiredLevel},
    {BoosterType::Aimline, RewardData::aimLineBoosterRequiredLevel},
    {BoosterType::RainbowBubble, RewardData::rainbowBubbleBoosterRequiredLevel},
    {BoosterType::SuperFill, RewardData::superFillBoosterRequiredLevel},
    {BoosterType::HorizontalZap, RewardData::horizontalZapBoosterRequiredLevel},
    {BoosterType::MoreBubbles, RewardData::moreBubblesBoosterRequiredLevel},
    {BoosterType::VerticalZap, RewardData::verticalWhirlBoosterRequiredLevel},
    {BoosterType::ColorClear, RewardData::colorClearBoosterRequiredLevel},
};

} // namespace

RandomSource& RewardDice() {
    return Random::Of("rewards");
}

void BoosterTouple::Describe(Fields<BoosterTouple>& fields) {
    fields.Add("booster", &BoosterTouple::booster);
    fields.Add("quantity", &BoosterTouple::quantity);
    fields.Add("isQuantityRandom", &BoosterTouple::isQuantityRandom);
    fields.Add("minQuantity", &BoosterTouple::minQuantity);
    fields.Add("maxQuantity", &BoosterTouple::maxQuantity);
    fields.Add("NPCID", &BoosterTouple::NPCID);
    fields.Add("costumeId", &BoosterTouple::costumeId);
}

// Goes by the enum's numbers: `Aimline` (1) against `DragonFly` (20) gives -1. Amounts and ids
// play no part, so two entries of one kind tie.
int BoosterTouple::Compare(const BoosterTouple* a, const BoosterTouple* b) {
    if (a == nullptr || b == nullptr || a->booster == b->booster) {
        return 0;
    }
    return a->booster < b->booster ? -1 : 1;
}

BoosterTouple::BoosterTouple(BoosterType type, int amount, std::string npcId)
    : booster(type), quantity(amount), NPCID(std::move(npcId)) {}

BoosterTouple::BoosterTouple(BoosterType type, std::string costume) : booster(type), costumeId(std::move(costume)) {}

// The bounds count only when `isRandom` is true; otherwise `Draw` returns `quantity`, which this
// constructor leaves at 0.
BoosterTouple::BoosterTouple(BoosterType type, bool isRandom, int min, int max, std::string npcId)
    : booster(type), isQuantityRandom(isRandom), minQuantity(min), maxQuantity(max), NPCID(std::move(npcId)) {}

BoosterTouple BoosterTouple::Unrolled() const {
    BoosterTouple copy = *this;
    copy.m_rolledQuantity.reset();
    return copy;
}

int BoosterTouple::GetRolledQuantity() const {
    // Keeping the first draw makes the amount shown and the amount granted agree. A fixed amount
    // is kept as well, so a later change to `quantity` shows only after `Roll` or in an `Unrolled`
    // copy.
    if (!m_rolledQuantity) {
        m_rolledQuantity = Draw(RewardDice());
    }
    return *m_rolledQuantity;
}

int BoosterTouple::Draw(RandomSource& random) const {
    // Bounds of 3 and 5 can give 3, 4 or 5. A fixed amount takes nothing from the stream.
    return isQuantityRandom ? RandomAmount(minQuantity, maxQuantity, random) : quantity;
}

void RewardData::Describe(Fields<RewardData>& fields) {
    fields.Add("cohort", &RewardData::cohort);
    fields.Add("pool", &RewardData::pool);
    fields.Add("weight", &RewardData::weight);
    fields.Add("boosters", &RewardData::boosters);
}

RewardData RewardData::Unrolled() const {
    // Members are copied by name, so a new one must be added here or the copy gets its default.
    RewardData copy{.pool = pool, .weight = weight};
    for (const BoosterTouple& tuple : boosters) {
        copy.boosters.push_back(tuple.Unrolled());
    }
    return copy;
}

int RewardData::GetRequiredLevel() const {
    int level = 0;
    for (const BoosterTouple& tuple : boosters) {
        // The strictest booster decides: `SuperFill` (7) with `VerticalZap` (22) needs level 22.
        level = std::max(level, BoosterRequiredLevels.GetOr(tuple.booster));
    }
    return level;
}

void RewardData::Roll(RandomSource& random) {
    for (BoosterTouple& tuple : boosters) {
        // Draws run in list order from one stream, so reordering the boosters changes which of
        // them gets which draw.
        tuple.Roll(random);
    }
}

} // namespace Vektal
