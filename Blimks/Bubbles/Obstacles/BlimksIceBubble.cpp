/*
 * Gives frozen bubbles a colour when a match pops beside them and spreads that colour from ice to
 * ice. OnBubblePopped picks the colour with the help of the last shot, ScheduleReveal starts a
 * countdown, and Reveal applies the colour and schedules the neighbours. A turn lock and a
 * countdown exist together while a reveal is pending, and CancelReveal ends both.
 */
#include "Blimks/Bubbles/Obstacles/BlimksIceBubble.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

void BlimksIceBubble::Describe(Fields<BlimksIceBubble>& fields) {
    fields.Base<ArtPerColorBubble>();
    fields.Add("m_shiftEffectPrefab", &BlimksIceBubble::m_shiftEffectPrefab);
    fields.Add("m_revealSFX", &BlimksIceBubble::m_revealSFX);
    fields.Add("m_revealDelay", &BlimksIceBubble::m_revealDelay);
    fields.Add("m_revealInterval", &BlimksIceBubble::m_revealInterval);
}

void BlimksIceBubble::OnSpawn() {
    ArtPerColorBubble::OnSpawn();
    m_isRevealed = false;
    m_lastThrownColor = BubbleColorMask::colorless;
}

void BlimksIceBubble::OnDespawn() {
    CancelReveal();
    ArtPerColorBubble::OnDespawn();
}

void BlimksIceBubble::OnBubblePopped(IBubble* bubble) {
    if (bubble == this) {
        // A late reveal would bring its art back.
        CancelReveal();
        return;
    }
    const bool isThawedByIt = bubble->WasPoppedBy() == PopCondition::Match &&
                              bubble->Position().IsNeighbor(Position()) &&
                              bubble->GetBubbleType() != BubbleType::RainbowRockBubble;
    if (!isThawedByIt || !IsPoppable() || m_isRevealed) {
        return;
    }
    if (const BubbleColorMask color = ChooseColor(bubble->GetBubbleColorMask()); HasColor(color)) {
        ScheduleReveal(color, m_revealDelay);
    }
}

// A single popped colour wins, and colourless popped bubbles give no reveal. If several colours
// popped, a last shot of one colour decides. If both are mixed, only a shared colour will do: red
// and blue against blue and green gives blue, and several shared ones are drawn by lot.
BubbleColorMask BlimksIceBubble::ChooseColor(BubbleColorMask poppedColors) const {
    if (!HasMultipleColors(poppedColors)) {
        return poppedColors;
    }
    if (!HasMultipleColors(m_lastThrownColor)) {
        return m_lastThrownColor;
    }
    const std::vector<BubbleColorMask> shared = Split(poppedColors & m_lastThrownColor);
    return shared.empty() ? BubbleColorMask::colorless : Random::Play().Pick(shared);
}

void BlimksIceBubble::ScheduleReveal(BubbleColorMask color, float delay) {
    const double revealTime = Time::Now() + delay;
    // m_revealTime counts only while the lock is held, so a time left over from an earlier reveal
    // does no harm. With one due at 10.1, a request for 10.2 is refused, while one for 10.05
    // replaces it.
    if (m_isRevealed || (m_turnLock && revealTime > m_revealTime)) {
        return;
    }
    CancelReveal();
    // The ice's key joins its class and its id without a separator.
    m_turnLock.emplace(*this, "");
    m_revealTime = revealTime;
    m_scheduledRevealColor = color;
    m_countdown = StartRoutine(RevealAfter(delay));
}

Routine BlimksIceBubble::RevealAfter(float delay) {
    co_await Seconds(delay);
    Reveal();
}

void BlimksIceBubble::CancelReveal() {
    m_turnLock.reset();
    std::exchange(m_countdown, {}).Stop();
}

void BlimksIceBubble::Reveal() {
    // Set before the neighbours are told. When they reveal and pass the colour back, this ice
    // refuses it, and so the wave comes to an end.
    if (std::exchange(m_isRevealed, true)) {
        return;
    }
    CancelReveal();
    SetBubbleColorMask(m_scheduledRevealColor);
    PlayEffect(m_shiftEffectPrefab, GetNode()->Position());
    AudioManager::Instance()->PlaySoundEffect(m_revealSFX);
    for (IBubble* neighbor : GetBoard()->GetNeighborBubbles(Position())) {
        if (auto* ice = dynamic_cast<BlimksIceBubble*>(neighbor)) {
            // With the default interval of 0.1 seconds, ice two steps from the first one changes
            // 0.2 seconds after it.
            ice->ScheduleReveal(m_scheduledRevealColor, m_revealInterval);
        }
    }
}

} // namespace Vektal
