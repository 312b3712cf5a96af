#pragma once

#include "engine/Core/PerRun.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

/// One-shot marks that a booster given for a video must not count as used once.
class RewardedBoosterHelper {
public:
    static void SetBlockincrement(BoosterType type);
    /// Whether to skip this use, which clears the mark.
    [[nodiscard]] static bool ShouldBlockIncrement(BoosterType type);
    static void Clear();

private:
    static inline PerRun<bool> s_blockSuperFill{false};
    static inline PerRun<bool> s_blockMoreBubbles{false};
};

} // namespace Vektal
