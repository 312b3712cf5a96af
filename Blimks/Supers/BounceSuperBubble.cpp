/*
 * Flies a super through the board and pops a list of bubbles that was worked out beforehand.
 * GetListOfAffectedObjects walks the path in short steps to find that list, and SetBubblesToPop
 * must store it after OnSpawn, which clears it. Once Activate has switched the super on, each
 * fixed step sweeps the stretch just flown. The first contact with a listed bubble schedules the
 * whole list and switches the sweep off.
 */
#include "Blimks/Supers/BounceSuperBubble.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Physics.h"

namespace Vektal {

namespace {

constexpr float WalkStep = 0.5f;
// The limit holds for each cast by itself, so one step of the walk can gather this many hits in
// each layer.
constexpr std::size_t MostHitsPerCast = 20;
constexpr float SecondsBetweenPops = 0.02f;
/// The launch point, one bounce and the end.
constexpr int MostWaypoints = 3;

} // namespace

void BounceSuperBubble::Describe(Fields<BounceSuperBubble>& fields) {
    fields.Base<BaseSuperBubble>();
    fields.Add("m_launchSfx", &BounceSuperBubble::m_launchSfx);
    fields.Add("m_bubblePopDelay", &BounceSuperBubble::m_bubblePopDelay);
    fields.Add("m_screenshakeIntensity", &BounceSuperBubble::m_screenshakeIntensity);
}

std::vector<IBubble*> BounceSuperBubble::GetListOfAffectedObjects(Vec2 impactPoint, Vec2 direction,
                                                                  const IBoard& board) {
    const float radius = board.CellRadius();
    std::array<CastHit, MostHitsPerCast> buffer;
    // Neighbouring casts overlap and meet the same bubble again. The set keeps it once, in the
    // place where it was first met, and the pop order follows from that.
    OrderedSet<IBubble*> bubbles;
    Vec2 step = Normalized(direction) * WalkStep;
    Vec2 from = impactPoint;
    // With a distance of 6 and steps of 0.5 the bound is 12, and counting from 1 gives 11 steps.
    for (int i = 1; i < static_cast<int>(SUPER_DISTANCE / WalkStep); ++i) {
        const Vec2 heading = Normalized(step);
        for (const int layer : {ObjectLayer::Board, ObjectLayer::SinkHole, ObjectLayer::Default}) {
            for (const CastHit& hit :
                 Physics::CircleCast(from, radius, heading, buffer, WalkStep, Physics::MaskOf(layer))) {
                if (auto* bubble = hit.node->GetComponent<IBubble>()) {
                    bubbles.Add(bubble);
                }
            }
        }
        // Only x is turned round, as for an upright wall. From (2, 1) with a step of (0.3, 0.4),
        // the walk goes back to (1.7, 0.6), takes the mirrored step to (1.4, 1) and then moves on
        // to (1.1, 1.4).
        if (Physics::CircleCast(from, radius, heading, WalkStep, Physics::MaskOf(ObjectLayer::Wall))) {
            // The last step is taken again, away from the wall.
            from -= step;
            step.x = -step.x;
            from += step;
        }
        from += step;
    }
    return bubbles.Items();
}

void BounceSuperBubble::OnSpawn() {
    BaseSuperBubble::OnSpawn();
    m_bubblesToPop.clear();
    m_isOn = false;
    m_isDone = false;
}

// Three waypoints are accepted and four are refused. The bubble that is hit plays no part.
bool BounceSuperBubble::CanBeFiredAt(const IBubble* /*hitBubble*/, int waypointCount) const {
    return waypointCount <= MostWaypoints;
}

void BounceSuperBubble::NotifyShot() {
    AudioManager::Instance()->PlaySoundEffect(m_launchSfx);
}

void BounceSuperBubble::Activate() {
    AnnounceSuperActivated();
    BaseSuperBubble::Activate();
    m_isDone = false;
    m_isOn = true;
    // The first sweep must start where the super was activated, not at a position left from
    // earlier.
    m_lastPos = GetNode()->Position();
}

void BounceSuperBubble::FixedUpdate() {
    if (m_isOn) {
        ScreenShake::Screenshake(m_screenshakeIntensity * Time::Delta());
        Sweep();
    }
}

void BounceSuperBubble::Sweep() {
    // The old position is taken and the new one stored in one go, so that each sweep starts where
    // the last one ended and no stretch is left out.
    const Vec2 from = std::exchange(m_lastPos, GetNode()->Position());
    std::array<CastHit, MostHitsPerCast> buffer;
    const auto hits = Physics::CircleCast(from, GetBoard()->CellRadius(), Normalized(m_lastPos - from), buffer,
                                          glm::distance(from, m_lastPos),
                                          ObjectLayer::Mask(ObjectLayer::Board, ObjectLayer::SinkHole));
    const auto isListed = [this](const CastHit& hit) {
        // A listed bubble may be gone by now, so each reference is checked before its node is
        // compared.
        return std::ranges::any_of(m_bubblesToPop,
                                   [&](const Ref<IBubble>& bubble) { return bubble && bubble->GetNode() == hit.node; });
    };
    if (std::ranges::any_of(hits, isListed)) {
        StartPoppingBubbles();
    }
}

void BounceSuperBubble::StartPoppingBubbles() {
    // Ending first clears m_isOn, so neither a later fixed step nor the end of the flight starts
    // the list again.
    End();
    // A cover that comes first takes the blow for the bubble under it.
    OrderedSet<const IBubble*> spared;
    for (std::size_t i = 0; i < m_bubblesToPop.size(); ++i) {
        IBubble* bubble = m_bubblesToPop[i];
        if (bubble == nullptr || !bubble->IsOnBoard() || spared.contains(bubble)) {
            continue;
        }
        if (bubble->GetBubbleType() == BubbleType::CoverBubble) {
            spared.Add(GetBoard()->GetCell(bubble->Position(), 0));
        }
        // The delay follows the place in the list, skipped entries included: the bubble at index 5
        // pops after 0.1 seconds even if some before it were passed over.
        TrySchedulePop(*bubble, SecondsBetweenPops * static_cast<float>(i));
    }
}

void BounceSuperBubble::FinishedTrajectory() {
    // The last stretch may have been flown since the last fixed step.
    if (m_isOn) {
        Sweep();
    }
    // This also covers a shot that touched nothing on its list, which still has to pop.
    End();
}

void BounceSuperBubble::End() {
    m_isOn = false;
    SchedulePop(m_bubblePopDelay, false);
}

Routine BounceSuperBubble::PopAnimationSequence() {
    // The flag is set before the effect is awaited, so IsDone does not wait for the effect to
    // finish.
    m_isDone = true;
    // The override is used only when the bubble has a pop effect of its own. Without one, neither
    // sound nor effect plays.
    if (PopEffectPrefab()) {
        PlayPopSfx();
        co_await PlayPopEffect(OverridePopEffectPrefab() ? OverridePopEffectPrefab() : PopEffectPrefab());
    }
}

} // namespace Vektal
