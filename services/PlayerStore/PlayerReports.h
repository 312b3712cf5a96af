#pragma once

#include "engine/Core/Event.h"

#include <optional>

/// What the core player store has to say to the analytics, which lie in a higher layer.
namespace Vektal::PlayerReports {

struct ResourceBalance {
    std::optional<int> coins = {};
    std::optional<int> stars = {};
    std::optional<int> aimLine = {};
    std::optional<int> dragonfly = {};
    std::optional<int> extraBubbles = {};
    std::optional<int> rainbowBubble = {};
    std::optional<int> horizontalZap = {};
    std::optional<int> verticalWhirl = {};
    std::optional<int> colorClear = {};
};

struct TutorialProgress {
    int step = 0;
    std::optional<int> start = {};
    std::optional<int> end = {};
};

inline Event<ResourceBalance> ResourceBalanceEvent;
inline Event<TutorialProgress> TutorialProgressEvent;
/// With the minutes that have just begun to run.
inline Event<int> UnlimitedLivesEvent;

} // namespace Vektal::PlayerReports
