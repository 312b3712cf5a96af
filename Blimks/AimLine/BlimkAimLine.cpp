/*
 * Turns the path being aimed into a shortened line and a preview of the cells the shot would
 * affect. A new path enters through SetWorldSpacePoints, which trims its end, picks the preview
 * for the active bubble type and draws it with the impact from FindImpact; Update hands the points
 * and colours to the line. The end of the previewed path is remembered so that the same end is not
 * worked out twice, and ClearImpacts forgets it together with the marks. PreviewedCells takes the
 * same route but draws nothing.
 */
#include "Blimks/AimLine/BlimkAimLine.h"

#include "Blimks/AimLine/BaseImpactAimline.h"
#include "Blimks/AimLine/BlimkLine.h"
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

/// The start, one bounce and the end: beyond that the player has to guess.
constexpr std::size_t MostPreviewedPoints = 3;
/// A shot takes the place of foam.
constexpr std::array IgnoredBubbleTypes{BubbleType::FoamBubble};

} // namespace

void BlimkAimLine::Describe(Fields<BlimkAimLine>& fields) {
    fields.Base<AimLine>();
    fields.Add("m_blimkLine", &BlimkAimLine::m_blimkLine);
    fields.Add("m_bubbleLauncher", &BlimkAimLine::m_bubbleLauncher);
    fields.Add("m_impactFilledArtwork", &BlimkAimLine::m_impactFilledArtwork);
    fields.Add("m_gradients", &BlimkAimLine::m_gradients);
    fields.Add("m_endGradients", &BlimkAimLine::m_endGradients);
    fields.Add("m_impactAimlines", &BlimkAimLine::m_impactAimlines);
}

void BlimkAimLine::Update() {
    if (!m_blimkLine) {
        AimLine::Update();
        return;
    }
    // The remembered mask starts empty, so the first frame sets the colours whatever the mask is.
    // After that only a change does, because each SetColors makes the line rebuild its pieces.
    if (const BubbleColorMask mask = m_currentBubbleColorMask; std::exchange(m_shownColorMask, mask) != mask) {
        const Color tint = TintOf(mask);
        m_blimkLine->SetColors(tint, m_gradients.GetOr(mask, Gradient::Constant(tint)),
                               m_endGradients.GetOr(mask, Gradient::Constant(tint)));
    }
    m_blimkLine->SetPoints(m_points);
}

void BlimkAimLine::SetWorldSpacePoints(std::span<const Vec2> points) {
    AimLine::SetWorldSpacePoints(points);
    if (m_bubbleLauncher->GetAimLineMode() == BubbleLauncher::AimLineMode::basic || points.size() < 2) {
        return;
    }
    IBoard& board = *m_bubbleLauncher->GetBoard();
    const Vec2 end = points.back();
    const Vec2 from = points[points.size() - 2];
    // With a cell radius of 0.5 and a last stretch from (0, 0) to (0, 10), the drawn line ends at
    // (0, 9) and the impact is looked for at (0, 9.5).
    const Vec2 direction = Normalized(end - from);
    // It stops at the edge of the place that the shot will take, but never doubles back past its last bounce.
    m_points.back() = MoveTowards(end, from, 2 * board.CellRadius());
    // Only the preview can be skipped for an unchanged end. The trim above has to be done on each
    // call.
    if (m_lastPoint == end) {
        return;
    }

    BaseImpactAimline* preview = PreviewFor(points.size());
    if (preview == nullptr) {
        // Also forgets the last end, so that coming back to it draws the preview again.
        ClearImpacts();
        return;
    }
    m_lastPoint = end;
    const AimedImpact impact = FindImpact(board, end - direction * board.CellRadius(), direction, BubbleBeingHit());
    preview->DrawImpactAimline(impact);
    // The match is added after the preview is drawn, because drawing first clears the earlier
    // marks and would take these with them.
    if (m_activeImpactAimline == BubbleType::NormalColored && BlimksBubbleShooter::AimLineActive()) {
        PreviewMatch(*preview, impact);
    }
}

std::optional<std::vector<VectorHex>> BlimkAimLine::PreviewedCells(const BubbleLauncher::TrajectoryData& path) const {
    const std::vector<Vec2>& points = path.WayPoints;
    const bool shows = m_bubbleLauncher->GetAimLineMode() != BubbleLauncher::AimLineMode::basic && points.size() >= 2;
    const BaseImpactAimline* preview = shows ? PreviewFor(points.size()) : nullptr;
    if (preview == nullptr) {
        // No preview at all, which differs from an empty list: that is a preview with nothing to
        // mark.
        return std::nullopt;
    }
    // The line is drawn a cell radius beyond the path's end, and the impact is found that far back from it.
    const Vec2 direction = Normalized(points.back() - points[points.size() - 2]);
    return preview->MarkedCells(FindImpact(*m_bubbleLauncher->GetBoard(), points.back(), direction, path.HitBubble));
}

BaseImpactAimline* BlimkAimLine::PreviewFor(std::size_t points) const {
    const bool shows = points <= MostPreviewedPoints && dynamic_cast<BlimkBoard*>(m_bubbleLauncher->GetBoard());
    return shows ? ActivePreview() : nullptr;
}

AimedImpact BlimkAimLine::FindImpact(IBoard& board, Vec2 point, Vec2 direction, const IBubble* hitBubble) const {
    IBubble* shot = m_bubbleLauncher->GetBubbleQueue()->ActiveBubble();
    // Such a shot takes the cell of the bubble it hits, so no free cell is looked for.
    if (shot != nullptr && shot->LandsOnHitBubble() && hitBubble != nullptr) {
        const Vec2 hitPoint = hitBubble->GetNode()->Position();
        return {board, shot, hitPoint, direction, board.GetIndexFromWorldPoint(hitPoint)};
    }
    const VectorHex under = board.GetIndexFromWorldPoint(point);
    const bool endsInFoam =
        std::ranges::count(board.GetCells(under), BubbleType::FoamBubble, &IBubble::GetBubbleType) > 0;
    // Foam under the point gives up its own cell. Otherwise the nearest available cell is taken,
    // or the one under the point if the board finds none.
    const VectorHex cell =
        endsInFoam ? under : board.GetNearestAvailableIndexFromWorldPoint(point, IgnoredBubbleTypes).value_or(under);
    return {board, shot, point, direction, cell};
}

void BlimkAimLine::PreviewMatch(BaseImpactAimline& preview, const AimedImpact& impact) const {
    auto* shot = dynamic_cast<ColoredBubble*>(impact.shot);
    if (shot == nullptr || !m_impactFilledArtwork) {
        return;
    }
    // The search starts from the shot's cell, so it is lent one.
    const VectorHex ownCell = shot->Position();
    shot->SetPosition(impact.cell);
    // A set, so that a cell counts once towards the match even if two of the bubbles found share
    // it.
    OrderedSet<VectorHex> cells;
    for (const BubbleDistance& member : shot->GetConnectedBubblesWithSameColor(shot)) {
        cells.Add(member.bubble->Position());
    }
    // Given back before anything is drawn, so that the bubble in the queue is left as it was.
    shot->SetPosition(ownCell);

    if (std::ssize(cells) >= ColoredBubble::SmallestMatch) {
        for (const VectorHex cell : cells) {
            preview.CreateBubbleOverlayObject(m_impactFilledArtwork, cell, impact.board);
        }
    }
}

void BlimkAimLine::Clear() {
    AimLine::Clear();
    ClearImpacts();
}

void BlimkAimLine::SetImpactAimLineBubbleIndex(int bubbleType) {
    // Must come before the type changes: the preview to clear is looked up by the active type, and
    // the old one's marks would otherwise stay on the board.
    ClearImpacts();
    m_activeImpactAimline = bubbleType;
}

void BlimkAimLine::SetIsDisabled(bool isDisabled) {
    AimLine::SetIsDisabled(isDisabled);
    if (m_blimkLine) {
        m_blimkLine->SetIsDisabled(isDisabled);
    }
    if (isDisabled) {
        ClearImpacts();
    }
}

void BlimkAimLine::ClearImpacts() {
    // Reset even when the active type has no preview, so that the next path is worked out afresh.
    m_lastPoint.reset();
    if (BaseImpactAimline* preview = ActivePreview()) {
        preview->ClearImpactAimline();
    }
}

BaseImpactAimline* BlimkAimLine::ActivePreview() const {
    return m_impactAimlines.GetOr(m_activeImpactAimline);
}

} // namespace Vektal
