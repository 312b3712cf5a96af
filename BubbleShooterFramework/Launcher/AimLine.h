#pragma once

#include "BubbleShooterFramework/Bubbles/IBubble.h"
#include "BubbleShooterFramework/Colors/ColorPairs.h"
#include "BubbleShooterFramework/Launcher/NormalAimLine.h"

namespace Vektal {

/// What the launcher shows its aim on. It hands the path and colour to its dotted line in the next frame's update.
class AimLine : public Component {
public:
    static void Describe(Fields<AimLine>& fields);

    void Update() override;

    virtual void SetColorMask(BubbleColorMask colors) { m_currentBubbleColorMask = colors; }
    virtual void SetWorldSpacePoints(std::span<const Vec2> points) { m_points.assign(points.begin(), points.end()); }
    virtual void Clear() { m_points.clear(); }
    /// Chooses the preview of a type of shot, in a line that has previews.
    virtual void SetImpactAimLineBubbleIndex(int /*bubbleType*/) {}

    /// Whether the launcher is in its basic aim mode.
    [[nodiscard]] virtual bool IsNormal() const { return m_isNormal; }
    virtual void SetIsNormal(bool isNormal) { m_isNormal = isNormal; }
    /// A disabled line is still drawn, but the launcher does not fire along it.
    [[nodiscard]] virtual bool IsDisabled() const { return m_isDisabled; }
    virtual void SetIsDisabled(bool isDisabled) { m_isDisabled = isDisabled; }
    [[nodiscard]] IBubble* BubbleBeingHit() const { return m_bubbleBeingHit; }
    void SetBubbleBeingHit(IBubble* bubble) { m_bubbleBeingHit = bubble; }
    [[nodiscard]] const std::vector<Vec2>& Points() const { return m_points; }
    [[nodiscard]] NormalAimLine* GetNormalAimLine() const { return m_normalAimLine; }
    /// White for a mask that the table lacks.
    [[nodiscard]] Color TintOf(BubbleColorMask colors) const;

protected:
    Ref<NormalAimLine> m_normalAimLine;
    float m_normalAimLineSpeed = 3;
    std::vector<Vec2> m_points;
    BubbleColorMask m_currentBubbleColorMask = BubbleColorMask::colorless;

private:
    std::vector<ColorTintPair> m_colorPairsArray;
    Ref<IBubble> m_bubbleBeingHit;
    bool m_isNormal = false;
    bool m_isDisabled = false;
};

} // namespace Vektal
