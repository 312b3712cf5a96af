#pragma once

#include "engine/Core/PerRun.h"

namespace Vektal {

/// The developers' switch for the placemat grid's overlay. The about popup flips it; no overlay is drawn in play.
struct GridDebugDisplay {
    static inline PerRun<bool> IsVisible{false};
};

} // namespace Vektal
