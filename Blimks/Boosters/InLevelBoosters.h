#pragma once

#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "model/Quests/QuestData.h"
#include "model/Rewards/BoosterType.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/PlayerStore/InventoryKeys.h"

#include <algorithm>
#include <array>

namespace Vektal {

/// A booster that is a bubble: it waits at the front of the queue, and can be taken back until it is thrown.
struct InLevelBooster {
    BoosterType type;
    int bubbleType;
    /// Its stock's name in the core player store.
    const char* storeKey;
    int LevelAttemptStats::* usedCounter;
    QuestType thrownQuest;
    int LevelAttemptStats::* purchasedCounter;
    /// The input that its button needs.
    InputLocker::Inputs input;
};

inline constexpr std::array<InLevelBooster, 4> InLevelBoosters{{
    {BoosterType::RainbowBubble, BubbleType::RainbowBubble, InventoryKeys::RainbowBubbleBooster,
     &LevelAttemptStats::boostersUsed_rainbowBubble, QuestType::useRainbowBubble,
     &LevelAttemptStats::boostersPurchased_rainbowBubble, InputLocker::Inputs::RAINBOWINGAME},
    {BoosterType::HorizontalZap, BubbleType::HorizontalZapBubble, InventoryKeys::HorizontalZapBooster,
     &LevelAttemptStats::boostersUsed_horizontalZap, QuestType::useHorizontalZap,
     &LevelAttemptStats::boostersPurchased_horizontalZap, InputLocker::Inputs::HORIZONTALZAPINGAME},
    {BoosterType::VerticalZap, BubbleType::VerticalZapBubble, InventoryKeys::VerticalWhirlBooster,
     &LevelAttemptStats::boostersUsed_verticalZap, QuestType::useVerticalClear,
     &LevelAttemptStats::boostersPurchased_verticalZap, InputLocker::Inputs::VERTICALZAPINGAME},
    {BoosterType::ColorClear, BubbleType::ColorClearBooster, InventoryKeys::ColorClearBooster,
     &LevelAttemptStats::boostersUsed_colorClear, QuestType::usePaintBucket,
     &LevelAttemptStats::boostersPurchased_colorClear, InputLocker::Inputs::COLORCLEARINGAME},
}};

/// By any column, as in `FindInLevelBooster(&InLevelBooster::type, type)`; null if there is no such row.
template <class Key>
const InLevelBooster* FindInLevelBooster(Key InLevelBooster::* column, Key key) {
    const auto* found = std::ranges::find(InLevelBoosters, key, column);
    return found != InLevelBoosters.end() ? found : nullptr;
}

/// The preferences that hold 1 for each booster chosen for the next level. The level's start sets them back to 0.
namespace PrelevelBoosterFlags {

inline constexpr const char* ExtraBubbles = "ExtraBubblesBooster";
inline constexpr const char* Dragonfly = "DragonflyBooster";
inline constexpr const char* AimLine = "AimLineBooster";

} // namespace PrelevelBoosterFlags
} // namespace Vektal
