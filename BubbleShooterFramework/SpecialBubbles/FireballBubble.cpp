/*
 * Flies as a shot that burns the board bubbles under it, frame by frame. Its first contact fixes
 * the height from which the depth is counted, and from the next frame on that gives the limit. It
 * ends at the limit or when it stops moving, and then schedules its own pop and raises the base
 * activation.
 */
#include "BubbleShooterFramework/SpecialBubbles/FireballBubble.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Physics.h"

namespace Vektal {

namespace {
/// The last row lies exactly at the depth limit, give or take rounding.
constexpr float HeightTolerance = 0.001f;
} // namespace

void FireballBubble::Describe(Fields<FireballBubble>& fields) {
    fields.Base<SingleArtBubble>();
    fields.Add("m_rowLength", &FireballBubble::m_rowLength);
    fields.Add("m_swooshSfx", &FireballBubble::m_swooshSfx);
}

void FireballBubble::OnSpawn() {
    // A fireball reused from the pool would otherwise be done already, or count its rows from the
    // height of an earlier flight.
    m_isActivated = false;
    m_isDone = false;
    m_firstBubbleHeight.reset();
    m_previousPosition.reset();
    SingleArtBubble::OnSpawn();
}

// Here activation means the start of the flight; the base version is held back until the end.
void FireballBubble::Activate() {
    m_isActivated = true;
    AudioManager::Instance()->PlaySoundEffect(m_swooshSfx);
}

void FireballBubble::LateUpdate() {
    // While the game is paused it stands still without having come to its end.
    if (!m_isActivated || m_isDone || Time::Delta() <= 0) {
        return;
    }
    Vec2 position = GetNode()->Position();
    const std::optional<float> limit = DepthLimit();
    const bool isDeepEnough = limit && position.y >= *limit;
    if (isDeepEnough) {
        // A fast shot can overshoot within a frame. Pulling it back to the limit makes the last
        // burn happen at the last row rather than beyond it.
        position.y = *limit;
        GetNode()->SetPosition(position);
    }
    // An unchanged position means that the flight has stopped. In the first frame there is no
    // previous position, which equals none, so it cannot end that way.
    if (isDeepEnough || m_previousPosition == position) {
        m_isDone = true;
        SchedulePop(0, false);
        SingleArtBubble::Activate();
    }
    // This also runs in the final frame, so that bubbles at the end point still burn.
    Burn();
    m_previousPosition = position;
}

std::optional<float> FireballBubble::DepthLimit() const {
    if (!m_firstBubbleHeight) {
        return std::nullopt;
    }
    // The first row counts as one of the rows. With a first height of 2, a spacing of 0.5 and 6
    // rows, the limit is 2 + 0.5 * 5 = 4.5.
    return *m_firstBubbleHeight + GetBoard()->VerticalDistanceBetweenBubbles() * static_cast<float>(m_rowLength - 1);
}

void FireballBubble::Burn() {
    std::vector<IBubble*> touched;
    for (const Collider* collider : Physics::OverlapCircle(GetNode()->Position(), GetBoard()->CellRadius() / 2,
                                                           Physics::MaskOf(ObjectLayer::Board))) {
        if (auto* bubble = collider->GetComponentInParent<IBubble>()) {
            touched.push_back(bubble);
        }
    }
    const auto heightOf = [](const IBubble* bubble) { return bubble->GetNode()->Position().y; };
    // Several bubbles can be touched at once; the lowest height among them, the row met first,
    // starts the count.
    if (!m_firstBubbleHeight && !touched.empty()) {
        m_firstBubbleHeight = heightOf(std::ranges::min(touched, {}, heightOf));
    }
    for (IBubble* bubble : touched) {
        // The limit has a value here, since a touched bubble has set the first height above.
        // Bubbles in a row beyond it are touched but spared.
        if (!bubble->IsLeaving() && heightOf(bubble) <= *DepthLimit() + HeightTolerance) {
            bubble->SchedulePop(0, false);
        }
    }
}

} // namespace Vektal
