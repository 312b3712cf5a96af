#pragma once

#include "engine/Core/Enum.h"

namespace Vektal {

enum class ChestType {
    None,
    Wood,
    Silver,
    Gold,
    Rainbow,
    Jeweled,
    Brusk1,
    Brusk2,
    Brusk3,
    BlimkInBubble,
    LocationCompleted,
    AreaChallenge
};
DESCRIBE_ENUM(ChestType, None, Wood, Silver, Gold, Rainbow, Jeweled, Brusk1, Brusk2, Brusk3, BlimkInBubble,
              LocationCompleted, AreaChallenge);

/// The reward table's pool for each kind of chest.
namespace ChestPools {

inline constexpr int NoPool = -1;
inline constexpr int woodChestPoolNumber = 0;
inline constexpr int silverChestPoolNumber = 1;
inline constexpr int goldChestPoolNumber = 2;
inline constexpr int jeweledChestPoolNumber = 3;
inline constexpr int rainbowChestPoolNumber = 4;
inline constexpr int brusk1ChestPoolNumber = 5;
inline constexpr int brusk2ChestPoolNumber = 6;
inline constexpr int brusk3ChestPoolNumber = 7;
inline constexpr int blimkInBubblePoolNumber = 8;

/// `NoPool` for a chest that is filled by rule, or whose giver names the pool.
int PoolOf(ChestType chest);

} // namespace ChestPools

/// The occasion of a reward. It picks the title of the reward popup and the cause that analytics report.
enum class RewardSequenceType {
    DAILYGIFT,
    TOVIKQUEST,
    BRUSKSCHALLENGE,
    SEASONAL,
    MISSION,
    MINIMAP,
    IAP,
    VIDEO_AD,
    SECONDCHANCE,
    OTHER,
    CHOOSEONEEVENT,
    BLIMKCOLLECTION,
    LOCATIONCOMPLETED,
    FTUELOCATION,
    AREACHALLENGE
};
DESCRIBE_ENUM(RewardSequenceType, DAILYGIFT, TOVIKQUEST, BRUSKSCHALLENGE, SEASONAL, MISSION, MINIMAP, IAP, VIDEO_AD,
              SECONDCHANCE, OTHER, CHOOSEONEEVENT, BLIMKCOLLECTION, LOCATIONCOMPLETED, FTUELOCATION, AREACHALLENGE);

/// The least and the most that a chest can give, for its tooltip.
struct PossibleRewards {
    [[nodiscard]] std::string ToString() const;

    int minCoins = 0;
    int maxCoins = 0;
    int minAnyBooster = 0;
    int maxAnyBooster = 0;
    int minUnlimitedHearts = 0;
    int maxUnlimitedHearts = 0;
    bool hasNpc = false;
    int minBlimkberries = 0;
    int maxBlimkberries = 0;
};

} // namespace Vektal
