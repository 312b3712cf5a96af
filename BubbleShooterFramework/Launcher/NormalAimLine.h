#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"

#include <deque>
#include <span>

namespace Vektal {

class SpriteRenderer;

/// One pooled dot of an aim line.
class AimLineCircle : public BasePoolable {
public:
    static void Describe(Fields<AimLineCircle>& fields);

    [[nodiscard]] float DistanceFromOrigin() const { return m_distanceFromOrigin; }
    void SetDistanceFromOrigin(float distance) { m_distanceFromOrigin = distance; }
    /// The part of it that takes the line's colour.
    [[nodiscard]] SpriteRenderer* GetSpriteRenderer() const;

private:
    float m_distanceFromOrigin = 0;
    Ref<SpriteRenderer> m_spriteRenderer;
};

struct LineSegment {
    float startDistance = 0;
    float length = 0;
    Vec2 startPoint{0};
    Vec2 endPoint{0};
    Vec2 normalizedDirection{0};
};

/// A dotted line along a path in the world, whose evenly spaced dots flow towards its end.
class NormalAimLine : public Component {
public:
    static void Describe(Fields<NormalAimLine>& fields);

    void LateUpdate() override;

    [[nodiscard]] const std::vector<Vec2>& Points() const { return m_points; }
    /// Fewer than two clear it. A path counts as new only if its point count, first x or second y differ.
    void SetPoints(std::span<const Vec2> points);
    [[nodiscard]] float Length() const { return m_length; }
    /// Beyond the end, the last segment goes on.
    [[nodiscard]] Vec2 GetPoint(float distanceFromOrigin) const;
    [[nodiscard]] const std::vector<LineSegment>& LineSegments() const { return m_lineSegments; }
    /// Nearest to the start first.
    [[nodiscard]] const std::deque<Ref<AimLineCircle>>& AimLineCircles() const { return m_aimLineCircles; }

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetCircleSpeed(float speed) { m_circleSpeed = speed; }
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    /// Switching it off forgets the path and pools the dots at once.
    void SetIsOn(bool isOn);

private:
    void AddAndRemoveCircles();
    AimLineCircle* GetCircle(float distance);
    void PoolCirclesBeyond(float distance);

    Prefab m_circlePrefab;
    float m_minScale = 0.85f;
    float m_maxScale = 1.15f;
    float m_distanceBetweenCircles = 0.5f;
    float m_circleSpeed = 1;
    Color m_color;
    bool m_isOn = true;

    float m_length = 0;
    std::vector<Vec2> m_points;
    std::vector<LineSegment> m_lineSegments;
    std::deque<Ref<AimLineCircle>> m_aimLineCircles;
};

} // namespace Vektal
