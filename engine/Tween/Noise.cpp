/*
 * Shifts glm's signed Perlin noise to 0 to 1, clamping any excess.
 */
#include "engine/Tween/Noise.h"

#include "engine/Core/Math.h"

#include <glm/gtc/noise.hpp>

namespace Vektal {

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

} // namespace Vektal
