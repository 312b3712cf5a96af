/*
 * Collects the path, colours and disabled state, and draws them once a frame in LateUpdate. The
 * setters at most ask for a rebuild; Rebuild exchanges the pooled pieces and tints them, and
 * LateUpdate then places them on the points. An aim that moves without changing its number of
 * points therefore only moves existing pieces. A path of n points has n - 1 beams and n - 2
 * sparks, and the indexing in LateUpdate relies on that.
 */
#include "Blimks/AimLine/BlimkLine.h"

#include "BubbleShooterFramework/Launcher/NormalAimLine.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/LineRenderer.h"

namespace Vektal {

void BlimkLine::Describe(Fields<BlimkLine>& fields) {
    fields.Add("linePrefab", &BlimkLine::m_linePrefab);
    fields.Add("endLinePrefab", &BlimkLine::m_endLinePrefab);
    fields.Add("sparkPrefab", &BlimkLine::m_sparkPrefab);
    fields.Add("m_dots", &BlimkLine::m_dots);
    fields.Add("m_rotationEffectLauncher", &BlimkLine::m_rotationEffectLauncher);
    fields.Add("m_disabledColor", &BlimkLine::m_disabledColor);
}

void BlimkLine::SetPoints(std::span<const Vec2> points) {
    // One point makes no stretch, so the stored path is either empty or at least two points long.
    if (!m_isOn || points.size() < 2) {
        points = {};
    }
    // Compared before the old points are overwritten, and an earlier request for a rebuild is
    // kept.
    m_needsRebuild = m_needsRebuild || points.size() != m_points.size();
    m_points.assign(points.begin(), points.end());
}

void BlimkLine::SetColors(Color color, Gradient gradient, Gradient endGradient) {
    m_color = color;
    m_gradientColor = std::move(gradient);
    m_endGradientColor = std::move(endGradient);
    m_needsRebuild = true;
}

void BlimkLine::SetIsDisabled(bool isDisabled) {
    // The exchange stands on the left of the `||` so that the new state is stored even when a
    // rebuild is already due.
    m_needsRebuild = std::exchange(m_isDisabled, isDisabled) != isDisabled || m_needsRebuild;
}

void BlimkLine::SetIsOn(bool isOn) {
    m_isOn = isOn;
    if (!isOn) {
        SetPoints({});
    }
}

void BlimkLine::LateUpdate() {
    // Before the placing below, so that new pieces get their positions in the same frame.
    if (std::exchange(m_needsRebuild, false)) {
        Rebuild();
    }
    const std::span<const Vec2> points = m_points;
    m_dots->SetPoints(points.first(points.empty() ? 0 : 2));
    // Beam i runs from point i to point i + 1.
    for (std::size_t i = 0; i < m_beams.size(); ++i) {
        m_beams[i]->Search([&](Node& part) {
            if (auto* line = part.GetComponent<LineRenderer>()) {
                line->SetPositions(points.subspan(i, 2));
            }
            return false;
        });
    }
    for (std::size_t i = 0; i < m_sparks.size(); ++i) {
        // A spark flies away from its wall.
        const bool isOnTheLeft = points[i + 1].x < m_rotationEffectLauncher->Position().x;
        m_sparks[i]->SetPosition(points[i + 1]);
        m_sparks[i]->SetLocalScale({isOnTheLeft ? -1 : 1, 1});
    }
}

void BlimkLine::Rebuild() {
    std::ranges::for_each(std::exchange(m_beams, {}), PoolManager::PoolObject);
    std::ranges::for_each(std::exchange(m_sparks, {}), PoolManager::PoolObject);
    m_rotationEffectLauncher->SetActive(!m_points.empty());
    Tint(*m_rotationEffectLauncher);
    m_dots->SetColor(m_isDisabled ? m_disabledColor : m_color);

    // With three points, the first round makes a plain beam and a spark for the bounce, and the
    // second makes the end beam without a spark.
    for (std::size_t end = 1; end < m_points.size(); ++end) {
        const bool isLast = end + 1 == m_points.size();
        const Node* beam =
            m_beams.emplace_back(PoolManager::GetInstance(isLast ? m_endLinePrefab : m_linePrefab, GetNode()));
        const Gradient& gradient = isLast ? m_endGradientColor : m_gradientColor;
        beam->GetComponent<LineRenderer>()->SetGradient(m_isDisabled ? Gradient::Constant(m_disabledColor) : gradient);
        if (!isLast) {
            Tint(*m_sparks.emplace_back(PoolManager::GetInstance(m_sparkPrefab, GetNode())));
        }
    }
}

void BlimkLine::Tint(Node& effect) const {
    for (ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>()) {
        particles->SetStartColor(m_isDisabled ? m_disabledColor : m_color, Color::White());
    }
}

} // namespace Vektal
