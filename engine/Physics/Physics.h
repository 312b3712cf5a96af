#pragma once

#include "engine/Physics/Collider.h"

#include <span>

namespace Vektal {

/// One bit for each object layer.
using LayerMask = std::uint32_t;

/// Where a cast touches a collider. The pointers are good until the end of the frame.
struct CastHit {
    Collider* collider = nullptr;
    Node* node = nullptr;
    /// The centre of the moving circle at the moment of contact.
    Vec2 centroid{0};
    float distance = 0;
};

/// Exact queries against the colliders that are on, where their nodes stand at this moment.
namespace Physics {

inline constexpr LayerMask AllLayers = ~LayerMask{0};
inline constexpr float Unlimited = Collider::Never;
/// World units a second, each second. A unit is about one bubble, so the earth's 9.8 would look like slow motion.
inline constexpr Vec2 Gravity{0, -24};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// The first collider that a moving circle touches. One that it overlaps from the start is hit at distance 0.
[[nodiscard]] std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = Unlimited,
                                                LayerMask layers = AllLayers);
/// Fills `buffer` with as many of the nearest hits as fit, nearest first, and returns the filled part.
std::span<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, std::span<CastHit> buffer,
                              float distance = Unlimited, LayerMask layers = AllLayers);

[[nodiscard]] std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = AllLayers);
/// One collider that holds the point, or null.
[[nodiscard]] Collider* OverlapPoint(Vec2 point, LayerMask layers = AllLayers);

} // namespace Physics
} // namespace Vektal
