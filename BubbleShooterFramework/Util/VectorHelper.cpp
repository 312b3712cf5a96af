/*
 * Helps with plane vectors: angles, a random vector and snapping to eight directions. The angle
 * functions all end in the one-vector SignedAngle, whose atan2 gives -180 to 180 degrees.
 */
#include "BubbleShooterFramework/Util/VectorHelper.h"

#include "engine/Util/Random.h"

namespace Vektal::VectorHelper {

namespace {
constexpr float SmallestLength = 0.00001f;
// The tangents of 22.5 and 67.5 degrees.
constexpr float ShallowSlope = 0.41421357f;
constexpr float SteepSlope = 2.4142137f;
} // namespace

bool HasNaN(Vec2 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y);
}

Vec2 GetNonZeroVector2(RandomSource& random) {
    const auto randomSign = [&random] { return random.Value() < 0.5f ? -1.0f : 1.0f; };
    // Braces evaluate from left to right, so the stream is always drawn in the same order: both
    // magnitudes, then both signs.
    const Vec2 magnitude{random.Range(SmallestLength, 1.0f), random.Range(SmallestLength, 1.0f)};
    return magnitude * Vec2{randomSign(), randomSign()};
}

float SignedAngle(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

float SignedAngleTo(Vec2 from, Vec2 to) {
    // Dot and cross product share the factor of both lengths, so neither vector needs unit length:
    // (2, 0) to (0, 3) gives atan2(6, 0), which is 90.
    return SignedAngle({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

float SignedAngleTo(glm::vec3 from, glm::vec3 to, glm::vec3 up) {
    const glm::vec3 normal = glm::length(up) > SmallestLength ? glm::normalize(up) : glm::vec3(0);
    return SignedAngle({glm::dot(from, to), glm::dot(glm::cross(from, to), normal)});
}

Vec2 SnapToEightWayCompassDirectionsNormalized(Vec2 vector) {
    if (vector.x == 0 || vector.y == 0) {
        return vector;
    }
    const Vec2 diagonal = glm::sign(vector);
    const Vec2 horizontal{diagonal.x, 0};
    const Vec2 vertical{0, diagonal.y};
    // (3, 1) has slope 0.33 and snaps to (1, 0); (-1, 2) has slope -2 and snaps to (-1, 1).
    const float slope = vector.y / vector.x;
    if (diagonal.x == diagonal.y) {
        return slope <= ShallowSlope ? horizontal : slope <= SteepSlope ? diagonal : vertical;
    }
    return slope <= -SteepSlope ? vertical : slope <= -ShallowSlope ? diagonal : horizontal;
}

} // namespace Vektal::VectorHelper
