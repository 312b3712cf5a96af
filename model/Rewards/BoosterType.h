#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

/// A kind of goods: a booster, a currency, hearts, a character or a costume. The numbers are in saves and tables.
enum class BoosterType {
    None = 0,
    Aimline = 1,
    RainbowBubble = 2,
    QueueExtend = 3,
    SuperFill = 4,
    MoreBubbles = 5,
    CoinsSingle = 6,
    /// Counted in hours.
    UnlimitedHearts = 7,
    ExtraHearts = 8,
    NPCUnlock = 9,
    CoinsTovikReward = 10,
    HorizontalZap = 11,
    VerticalZap = 12,
    BlimkThessaBoosterOnce = 18,
    ColorClear = 19,
    /// Prices, sales and coin packs call it the star shower.
    DragonFly = 20,
    SuperFillInLevel = 21,
    IncreasedSuperFillRate = 22,
    BlimkberrySingle = 23,
    MoreBubblesInGame = 24,
    NpcCostume = 25,
};
DESCRIBE_ENUM(BoosterType, None, Aimline, RainbowBubble, QueueExtend, SuperFill, MoreBubbles, CoinsSingle,
              UnlimitedHearts, ExtraHearts, NPCUnlock, CoinsTovikReward, HorizontalZap, VerticalZap,
              BlimkThessaBoosterOnce, ColorClear, DragonFly, SuperFillInLevel, IncreasedSuperFillRate, BlimkberrySingle,
              MoreBubblesInGame, NpcCostume);

/// Amounts of goods, in the order in which they are shown and granted.
using BoosterAmounts = OrderedMap<BoosterType, int>;

/// A booster's share in a random draw.
struct BoosterWeight {
    BoosterType boosterType = BoosterType::None;
    float weight = 0;

    bool operator==(const BoosterWeight&) const = default;
};

/// The boosters by the names that live-ops attributes give them.
inline const OrderedMap<std::string, BoosterType> BoosterTypeDict{
    {"colorClear", BoosterType::ColorClear},   {"horizontalZap", BoosterType::HorizontalZap},
    {"verticalZap", BoosterType::VerticalZap}, {"rainbowBubble", BoosterType::RainbowBubble},
    {"starShower", BoosterType::DragonFly},    {"superFill", BoosterType::SuperFill},
    {"moreBubbles", BoosterType::MoreBubbles},
};

} // namespace Vektal
