#pragma once

#include "engine/Data/Prefab.h"
#include "engine/Tween/Curve.h"

#include <span>

namespace Vektal {

class NormalAimLine;

/// Draws a shot's path: a beam for each stretch, a spark at each bounce, dots along the first stretch and a glow at the
/// launcher. Its pieces come from the pool, and are only exchanged when the number of stretches changes.
class BlimkLine : public Component {
public:
    static void Describe(Fields<BlimkLine>& fields);

    void LateUpdate() override;

    /// Fewer than two clear it.
    void SetPoints(std::span<const Vec2> points);
    [[nodiscard]] const std::vector<Vec2>& Points() const { return m_points; }
    /// For sparks, dots and glow; for the beams; for the last beam.
    void SetColors(Color color, Gradient gradient, Gradient endGradient);
    /// Drawn grey and faint: the shot cannot be fired along it.
    void SetIsDisabled(bool isDisabled);
    /// Switched off, it forgets the path and takes no new one.
    void SetIsOn(bool isOn);

private:
    void Rebuild();
    void Tint(Node& effect) const;

    Prefab m_linePrefab;
    Prefab m_endLinePrefab;
    Prefab m_sparkPrefab;
    Ref<NormalAimLine> m_dots;
    Ref<Node> m_rotationEffectLauncher;
    Color m_disabledColor;

    Color m_color;
    Gradient m_gradientColor;
    Gradient m_endGradientColor;
    bool m_isOn = true;
    bool m_isDisabled = false;
    bool m_needsRebuild = false;
    std::vector<Vec2> m_points;
    std::vector<Ref<Node>> m_beams;
    std::vector<Ref<Node>> m_sparks;
};

} // namespace Vektal
