/*
 * Lets a bubble rise row by row at the end of a turn. OnTurnEnd decides once whether it is free;
 * after that LiftSequence asks ChooseCellAbove for one cell at a time and holds the turn until
 * none is left. The flag that alternates the sides lasts from row to row and is cleared at turn
 * start.
 */
#include "Blimks/Bubbles/Moving/FreeFloatingBubble.h"

#include "Blimks/Bubbles/Board/TurnLock.h"
#include "Blimks/Bubbles/Moving/BubbleMoves.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
/// The first step leads towards this column.
constexpr int MiddleColumn = 5;
} // namespace

void FreeFloatingBubble::Describe(Fields<FreeFloatingBubble>& fields) {
    fields.Base<ColoredBubble>();
    fields.Add("m_hoverAudioClip", &FreeFloatingBubble::m_hoverAudioClip);
    fields.Add("m_floatCurve", &FreeFloatingBubble::m_floatCurve);
    fields.Add("m_liftSpeed", &FreeFloatingBubble::m_liftSpeed);
}

void FreeFloatingBubble::OnTurnEnd() {
    if (GetNode()->IsActiveInHierarchy() && !IsLeaving() && IsFree()) {
        StartRoutine(LiftSequence());
    }
}

bool FreeFloatingBubble::IsFree() const {
    // With no neighbours at all this is true as well, so a lone bubble rises.
    return std::ranges::all_of(GetBoard()->GetNeighborBubbles(Position()), [this](const IBubble* neighbor) {
        return neighbor->GetBubbleType() == GetBubbleType();
    });
}

std::optional<VectorHex> FreeFloatingBubble::ChooseCellAbove() {
    std::array steps{VectorHex::UpLeft, VectorHex::UpRight};
    // The flag flips on every call. In column 3 with the flag clear, the test is true and UpRight
    // is tried first; on the next call, still below column 5, it is false and UpLeft comes first.
    // From column 5 on, the first try is UpLeft.
    if ((Col() < MiddleColumn) != std::exchange(m_liftFlipped, !m_liftFlipped)) {
        std::ranges::reverse(steps);
    }
    // The second step is only a fallback for when the preferred cell is taken or outside the grid.
    for (const VectorHex step : steps) {
        const VectorHex cell = Position() + step;
        if (GetBoard()->IsValidGridPosition(cell) && GetBoard()->GetCells(cell).empty()) {
            return cell;
        }
    }
    return std::nullopt;
}

Routine FreeFloatingBubble::LiftSequence() {
    const TurnLock lock(*this);
    ShowMoving(true);
    // Leaving is checked again before each row, as the bubble may be popped during the wait below.
    // Being free is not checked again: only an occupied or invalid pair of cells above stops the
    // climb.
    while (const std::optional<VectorHex> cell = IsLeaving() ? std::nullopt : ChooseCellAbove()) {
        BubbleMoves::Lift(*this);
        BubbleMoves::Glide(*this, Position(), *cell, m_liftSpeed, [this](float t) { return m_floatCurve.Evaluate(t); });
        AudioManager::Instance()->PlaySoundEffect(m_hoverAudioClip);
        // One wait per row, so three rows at one second each hold the turn for three seconds.
        co_await Seconds(m_liftSpeed);
    }
    ShowMoving(false);
}

void FreeFloatingBubble::ShowMoving(bool isMoving) const {
    // The animator belongs to the art and may be absent; the bubble then moves without the
    // animation.
    if (auto* animator = ArtPlacement()->GetComponentInChildren<Animator>()) {
        animator->SetBool("Moving", isMoving);
    }
}

Routine FreeFloatingBubble::PopAnimationSequence() {
    // It never feeds the super meter. The shooter listens anew when the bubble is next placed.
    ParticlesReachedMeterEvent.Clear();
    // Off screen there is neither sound nor effect, and the sequence ends at once.
    if (IsOnScreen()) {
        PlayPopSfx();
        if (const Prefab effect = PopEffectPrefab()) {
            co_await PlayPopEffect(effect);
        }
    }
}

} // namespace Vektal
