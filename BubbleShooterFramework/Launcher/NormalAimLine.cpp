/*
 * Draws a path as a row of pooled dots that move along it. SetPoints cuts the path into segments
 * that know their distance from the start, and a dot carries just such a distance, which GetPoint
 * turns into a position. A late update first fits the row to the current length, then moves,
 * places and tints its dots. The row stays sorted by distance, and both trimming and filling rely
 * on that.
 */
#include "BubbleShooterFramework/Launcher/NormalAimLine.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr float FullTurn = 360;
// Lower than the distance of a dot right at the start, so that pooling beyond it takes that dot
// too; 0 would leave it.
constexpr float BeforeTheStart = -1;
} // namespace

void AimLineCircle::Describe(Fields<AimLineCircle>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_spriteRenderer", &AimLineCircle::m_spriteRenderer);
}

SpriteRenderer* AimLineCircle::GetSpriteRenderer() const {
    return m_spriteRenderer;
}

void NormalAimLine::Describe(Fields<NormalAimLine>& fields) {
    fields.Add("m_circlePrefab", &NormalAimLine::m_circlePrefab);
    fields.Add("m_minScale", &NormalAimLine::m_minScale);
    fields.Add("m_maxScale", &NormalAimLine::m_maxScale);
    fields.Add("m_distanceBetweenCircles", &NormalAimLine::m_distanceBetweenCircles);
    fields.Add("m_circleSpeed", &NormalAimLine::m_circleSpeed);
}

void NormalAimLine::SetPoints(std::span<const Vec2> points) {
    if (points.size() < 2) {
        points = {};
    }
    if (points.size() == m_points.size() &&
        (points.empty() || (points[0].x == m_points[0].x && points[1].y == m_points[1].y))) {
        return;
    }
    m_points.assign(points.begin(), points.end());
    m_lineSegments.clear();
    m_length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        // The length so far is this segment's start distance, so it is read before the next line
        // adds to it. Points (0,0), (3,4) and (3,10) give lengths 5 and 6, starts 0 and 5, and a
        // total of 11.
        m_lineSegments.push_back({m_length, glm::length(step), points[i - 1], points[i], Normalized(step)});
        m_length += m_lineSegments.back().length;
    }
}

Vec2 NormalAimLine::GetPoint(float distanceFromOrigin) const {
    if (m_lineSegments.empty()) {
        return Vec2(0);
    }
    const float distance = std::abs(distanceFromOrigin);
    // The search ends one segment early, so that a distance past them all yields the last segment
    // and not the end iterator. With lengths 5 and 6, distance 7 lies 2 into the second.
    const auto segment =
        std::find_if(m_lineSegments.begin(), m_lineSegments.end() - 1,
                     [distance](const LineSegment& each) { return distance <= each.startDistance + each.length; });
    return segment->startPoint + segment->normalizedDirection * (distance - segment->startDistance);
}

void NormalAimLine::SetIsOn(bool isOn) {
    m_isOn = isOn;
    if (!isOn) {
        SetPoints({});
        PoolCirclesBeyond(BeforeTheStart);
    }
}

void NormalAimLine::LateUpdate() {
    if (!m_isOn) {
        return;
    }
    AddAndRemoveCircles();
    for (const Ref<AimLineCircle>& circle : m_aimLineCircles) {
        // This step may carry a dot past the end, where it shows on the extended last segment
        // until the next update pools it.
        circle->SetDistanceFromOrigin(circle->DistanceFromOrigin() + m_circleSpeed * Time::Delta());
        circle->GetNode()->SetPosition(GetPoint(circle->DistanceFromOrigin()));
        circle->GetSpriteRenderer()->SetColor(m_color);
    }
}

void NormalAimLine::AddAndRemoveCircles() {
    PoolCirclesBeyond(m_points.empty() ? BeforeTheStart : m_length);
    if (m_points.empty()) {
        return;
    }
    if (m_aimLineCircles.empty()) {
        m_aimLineCircles.emplace_back(GetCircle(0));
    }
    // With spacing 0.5 and length 2, an empty row fills to 0, 0.5, 1, 1.5 and 2. The spacing must
    // be above 0 for this loop and the next to end.
    while (m_aimLineCircles.back()->DistanceFromOrigin() + m_distanceBetweenCircles <= m_length) {
        m_aimLineCircles.emplace_back(
            GetCircle(m_aimLineCircles.back()->DistanceFromOrigin() + m_distanceBetweenCircles));
    }
    // Fills the gap that the flow opens at the start: once the first dot reaches 0.6, another goes
    // in at 0.1.
    while (m_aimLineCircles.front()->DistanceFromOrigin() >= m_distanceBetweenCircles) {
        m_aimLineCircles.emplace_front(
            GetCircle(m_aimLineCircles.front()->DistanceFromOrigin() - m_distanceBetweenCircles));
    }
}

AimLineCircle* NormalAimLine::GetCircle(float distance) {
    auto* circle = PoolManager::GetInstance<AimLineCircle>(m_circlePrefab, GetNode());
    circle->SetDistanceFromOrigin(distance);
    circle->GetNode()->SetLocalScale(Random::Cosmetic().Range(m_minScale, m_maxScale));
    circle->GetNode()->SetLocalRotation(Random::Cosmetic().Range(0.0f, FullTurn));
    return circle;
}

void NormalAimLine::PoolCirclesBeyond(float distance) {
    while (!m_aimLineCircles.empty() && m_aimLineCircles.back()->DistanceFromOrigin() > distance) {
        PoolManager::PoolObject(m_aimLineCircles.back()->GetNode());
        m_aimLineCircles.pop_back();
    }
}

} // namespace Vektal
