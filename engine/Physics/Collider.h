#pragma once

#include "engine/Core/Node.h"

#include <limits>

namespace Vektal {

/// A circle moving in a straight line. `direction` has length 1, or 0 for a circle at rest.
struct Sweep {
    Vec2 origin{0};
    float radius = 0;
    Vec2 direction{0};
};

/// A shape that physics queries can find, on its node's layer, while it is active and enabled. It follows the node.
class Collider : public Component {
public:
    static constexpr float Never = std::numeric_limits<float>::infinity();

    static void Describe(Fields<Collider>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// False while the collider is off.
    [[nodiscard]] bool OverlapsPoint(Vec2 world) const;
    /// How far the circle travels before it touches: 0 if it overlaps already, `Never` if it misses.
    [[nodiscard]] virtual float DistanceToContact(const Sweep& sweep) const = 0;

    [[nodiscard]] Vec2 WorldCenter() const { return GetNode()->LocalToWorld(m_offset); }
    void SetOffset(Vec2 offset) { m_offset = offset; }

    /// Those that are on, in an order that depends only on when each was switched on and off.
    [[nodiscard]] static const std::vector<Collider*>& All();

private:
    Vec2 m_offset{0};
    std::size_t m_slot = 0;
};

/// Under an uneven scale it stays round and takes the larger of the two.
class CircleCollider final : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    [[nodiscard]] float DistanceToContact(const Sweep& sweep) const override;

    [[nodiscard]] float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

private:
    float m_radius = 0.5f;
};

/// Turns and scales with its node.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    [[nodiscard]] float DistanceToContact(const Sweep& sweep) const override;

    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }

private:
    Vec2 m_size{1};
};

} // namespace Vektal
