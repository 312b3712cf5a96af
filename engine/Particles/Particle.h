#pragma once

#include "engine/Core/Math.h"

#include <cstdint>

namespace Vektal {

/// One live particle. Its position and velocity are in the world or in its system's node, as the system is set.
struct Particle {
    [[nodiscard]] float Age() const { return startLifetime - remainingLifetime; }

    Vec2 position{0};
    Vec2 velocity{0};
    float startLifetime = 0;
    float remainingLifetime = 0;
    /// A multiple of its picture's own size.
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    std::uint32_t sprite = 0;
};

} // namespace Vektal
