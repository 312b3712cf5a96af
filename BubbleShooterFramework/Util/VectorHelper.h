#pragma once

#include "engine/Core/Math.h"

#include <glm/vec3.hpp>

namespace Vektal {
class RandomSource;
}

/// Angles are in degrees, anticlockwise.
namespace Vektal::VectorHelper {

bool HasNaN(Vec2 vector);
/// A random vector within the unit square, neither of whose components is zero, from the caller's stream.
Vec2 GetNonZeroVector2(RandomSource& random);

float SignedAngle(Vec2 vector);
float SignedAngleTo(Vec2 from, Vec2 to);
float SignedAngleTo(glm::vec3 from, glm::vec3 to, glm::vec3 up);

/// The nearest of the eight directions, with components of -1, 0 or 1. A vector along an axis comes back unchanged.
Vec2 SnapToEightWayCompassDirectionsNormalized(Vec2 vector);

} // namespace Vektal::VectorHelper
