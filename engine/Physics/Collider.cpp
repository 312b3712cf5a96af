/*
 * Keeps a list of the enabled colliders and works out how far a moving point or circle gets before
 * it meets one. Each shape reduces the sweep to a point cast against a shape grown by the sweep's
 * radius. A result of 0 means that they overlap at the start, and `Never` that they do not meet.
 */
#include "engine/Physics/Collider.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"

namespace Vektal {
namespace {

PerRun<std::vector<Collider*>> liveColliders;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far a point travels along `direction` before it is within `reach` of the point at `offset` from it.
float DistanceToDisc(Vec2 offset, float reach, Vec2 direction) {
    // Going by the sideways miss keeps its precision over long casts, where the usual quadratic loses it.
    const float aside = Cross(direction, offset);
    // With a unit direction along x, an offset of (5, 3) and a reach of 5, the miss is 3, half the
    // chord is 4, and the distance is 5 - 4 = 1. Merely grazing the disc counts as a miss.
    const float halfChordSquared = reach * reach - aside * aside;
    if (halfChordSquared <= 0) {
        return Collider::Never;
    }
    if (glm::dot(offset, offset) < reach * reach) {
        return 0;
    }
    const float ahead = glm::dot(direction, offset);
    // A disc that is not ahead is never reached, as the case of starting inside it is dealt with
    // above.
    return ahead > 0 ? std::max(0.0f, ahead - std::sqrt(halfChordSquared)) : Collider::Never;
}

/// How far a point travels before it is inside the upright box around the origin.
float DistanceToBox(Vec2 point, Vec2 halfSize, Vec2 direction) {
    // Starting at 0 makes a point that is already inside report no distance.
    float enter = 0;
    float leave = Collider::Never;
    for (const int axis : {0, 1}) {
        if (direction[axis] == 0) {
            // Without movement on this axis, the point has to lie between the two sides already.
            if (std::abs(point[axis]) >= halfSize[axis]) {
                return Collider::Never;
            }
            continue;
        }
        // The side by which the point leaves; the opposite one is where it enters. From -5 towards
        // +x with a half size of 1, it enters at 4 and leaves at 6.
        const float farSide = std::copysign(halfSize[axis], direction[axis]);
        enter = std::max(enter, (-farSide - point[axis]) / direction[axis]);
        leave = std::min(leave, (farSide - point[axis]) / direction[axis]);
    }
    // The point is inside only while it is between the sides on both axes at once.
    return enter < leave ? enter : Collider::Never;
}

} // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("offset", &Collider::m_offset);
}

void Collider::OnEnable() {
    // `m_slot` has to match the collider's index in the list, as removal relies on it.
    m_slot = liveColliders->size();
    liveColliders->push_back(this);
}

void Collider::OnDisable() {
    std::vector<Collider*>& colliders = *liveColliders;
    // The last collider fills the gap, so removal needs no search but changes the list's order. If
    // this one is the last, it just replaces itself before the pop.
    colliders.back()->m_slot = m_slot;
    colliders[m_slot] = colliders.back();
    colliders.pop_back();
}

bool Collider::OverlapsPoint(Vec2 world) const {
    return IsActiveAndEnabled() && DistanceToContact({.origin = world}) == 0;
}

const std::vector<Collider*>& Collider::All() {
    return *liveColliders;
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &CircleCollider::m_radius);
}

float CircleCollider::DistanceToContact(const Sweep& sweep) const {
    const Affine& world = GetNode()->WorldTransform();
    // A circle stays a circle under uneven scale and takes the larger one: 2 by 3 scales the
    // radius by 3.
    const float scale = std::sqrt(std::max(glm::dot(world.x, world.x), glm::dot(world.y, world.y)));
    return DistanceToDisc(WorldCenter() - sweep.origin, m_radius * scale + sweep.radius, sweep.direction);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("size", &BoxCollider::m_size);
}

float BoxCollider::DistanceToContact(const Sweep& sweep) const {
    const Affine& world = GetNode()->WorldTransform();
    const Vec2 scale(glm::length(world.x), glm::length(world.y));
    // A flattened box cannot be hit, and a zero x scale would be divided by below.
    if (scale.x == 0 || scale.y == 0) {
        return Never;
    }
    const Vec2 across = world.x / scale.x;
    // Turns a vector into the box's own axes, where the box is upright; lengths stay in world
    // units.
    const auto unturned = [across](Vec2 vector) { return Vec2(glm::dot(across, vector), Cross(across, vector)); };
    const Vec2 start = unturned(sweep.origin - WorldCenter());
    const Vec2 direction = unturned(sweep.direction);
    const Vec2 halfSize = m_size * scale * 0.5f;

    // The circle's centre meets the box grown by the radius, whose corners are round.
    const float distance = DistanceToBox(start, halfSize + sweep.radius, direction);
    if (distance == Never || sweep.radius == 0) {
        return distance;
    }
    const Vec2 entry = start + direction * distance;
    // With a half size of (1, 1) and a radius of 0.5, an entry at (1.5, 1.2) is beyond both sides,
    // so the disc around the corner (1, 1) decides. A path that misses that disc misses the box
    // too.
    const bool atCorner = std::abs(entry.x) > halfSize.x && std::abs(entry.y) > halfSize.y;
    return atCorner ? DistanceToDisc(glm::sign(entry) * halfSize - start, sweep.radius, direction) : distance;
}

} // namespace Vektal
