#pragma once

#include "engine/Core/Math.h"

#include <glm/vec3.hpp>

/// Angles are in degrees, anticlockwise.
namespace Vektal::VectorHelper {

bool HasNaN(Vec2 vector);
/// A random vector within the unit square, neither of whose components is zero.
Vec2 GetNonZeroVector2();

float SignedAngle(Vec2 vector);
float SignedAngleTo(Vec2 from, Vec2 to);
float SignedAngleTo(glm::vec3 from, glm::vec3 to, glm::vec3 up);

/// The nearest of the eight directions, with components of -1, 0 or 1. A vector along an axis comes back unchanged.
Vec2 SnapToEightWayCompassDirectionsNormalized(Vec2 vector);

} // namespace Vektal::VectorHelper
