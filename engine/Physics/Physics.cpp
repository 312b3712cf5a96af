/*
 * Answers circle and point queries by testing each switched-on collider in turn. All of them pass
 * through `ForEachHit`, which filters by layer and distance and reports in the order of
 * `Collider::All()`. The `CircleCast` with a buffer sorts hits as they arrive, and the single-hit
 * version and `OverlapPoint` rest on it.
 */
#include "engine/Physics/Physics.h"

namespace Vektal::Physics {
namespace {

template <class OnHit>
void ForEachHit(const Sweep& sweep, float maxDistance, LayerMask layers, OnHit onHit) {
    for (Collider* collider : Collider::All()) {
        Node* node = collider->GetNode();
        if ((layers & MaskOf(node->Layer())) == 0) {
            continue;
        }
        const float distance = collider->DistanceToContact(sweep);
        // `Unlimited` is the same infinity as `Never`, so without the first test a miss would
        // count as a hit.
        if (distance != Collider::Never && distance <= maxDistance) {
            onHit(CastHit{collider, node, sweep.origin + sweep.direction * distance, distance});
        }
    }
}

} // namespace

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    CastHit hit;
    const bool missed = CircleCast(origin, radius, direction, std::span(&hit, 1), distance, layers).empty();
    return missed ? std::nullopt : std::optional(hit);
}

std::span<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, std::span<CastHit> buffer, float distance,
                              LayerMask layers) {
    std::span<CastHit> hits = buffer.first(0);
    ForEachHit({origin, radius, Normalized(direction)}, distance, layers, [&](const CastHit& hit) {
        // Equal distances keep their order of arrival. If a buffer for two holds 1 and 3, a hit at
        // 2 takes place 1 and pushes out the 3; one at 5 gets place 2 and is dropped.
        const auto place = std::ranges::upper_bound(hits, hit.distance, {}, &CastHit::distance) - hits.begin();
        hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
        if (place < std::ssize(hits)) {
            std::shift_right(hits.begin() + place, hits.end(), 1);
            hits[place] = hit;
        }
    });
    return hits;
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    ForEachHit({center, radius}, 0, layers, [&](const CastHit& hit) { found.push_back(hit.collider); });
    return found;
}

Collider* OverlapPoint(Vec2 point, LayerMask layers) {
    const auto hit = CircleCast(point, 0, Vec2(0), 0, layers);
    return hit ? hit->collider : nullptr;
}

} // namespace Vektal::Physics
