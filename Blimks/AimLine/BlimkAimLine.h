#pragma once

#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

struct AimedImpact;
class BaseImpactAimline;
class BlimkLine;

/// The game's aim line. It works out where the shot would land, has the preview for that type of shot mark the board,
/// and leaves the drawing of the path to its `BlimkLine`, or to the framework's dots if it has none.
class BlimkAimLine : public AimLine {
public:
    static void Describe(Fields<BlimkAimLine>& fields);

    void Update() override;
    /// The path ends one cell radius beyond the point at which the shot would stop.
    void SetWorldSpacePoints(std::span<const Vec2> points) override;
    void Clear() override;
    void SetImpactAimLineBubbleIndex(int bubbleType) override;
    void SetIsDisabled(bool isDisabled) override;

    void ClearImpacts();
    /// Null for a type of shot that has none.
    [[nodiscard]] BaseImpactAimline* ActivePreview() const;
    /// The cells that the preview of the front bubble would mark if the player aimed along that path, for a shot whose
    /// whole path shows; none where no preview would show.
    [[nodiscard]] std::optional<std::vector<VectorHex>>
    PreviewedCells(const BubbleLauncher::TrajectoryData& path) const;

private:
    /// The active one, if it shows for a path of that many points.
    [[nodiscard]] BaseImpactAimline* PreviewFor(std::size_t points) const;
    [[nodiscard]] AimedImpact FindImpact(IBoard& board, Vec2 point, Vec2 direction, const IBubble* hitBubble) const;
    void PreviewMatch(BaseImpactAimline& preview, const AimedImpact& impact) const;

    Ref<BlimkLine> m_blimkLine;
    Ref<BubbleLauncher> m_bubbleLauncher;
    /// The mark on each bubble of the match that a plain shot would make.
    Prefab m_impactFilledArtwork;
    /// By the shot's colour. One that is not listed takes its plain tint.
    OrderedMap<BubbleColorMask, Gradient> m_gradients;
    OrderedMap<BubbleColorMask, Gradient> m_endGradients;
    /// By bubble type.
    OrderedMap<int, Ref<BaseImpactAimline>> m_impactAimlines;

    int m_activeImpactAimline = 0;
    /// The end of the path whose preview is on screen.
    std::optional<Vec2> m_lastPoint;
    std::optional<BubbleColorMask> m_shownColorMask;
};

} // namespace Vektal
