#pragma once

namespace Vektal {

/// The developers' switch for the placemat grid's overlay. The about popup flips it; no overlay is drawn in play.
struct GridDebugDisplay {
    static inline bool IsVisible = false;
};

} // namespace Vektal
