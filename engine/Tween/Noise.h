#pragma once

namespace Vektal {

/// Smooth noise from 0 to 1, the same for the same point; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

} // namespace Vektal
