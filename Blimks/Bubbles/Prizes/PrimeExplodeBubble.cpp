/*
 * Switches a bubble between primed and unprimed at each turn's end. Activated while primed, it
 * blasts the cells around it; otherwise it only goes off itself. Activate leaves m_primed as it
 * is, so PopAnimationSequence can still choose the effect that fits.
 */
#include "Blimks/Bubbles/Prizes/PrimeExplodeBubble.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr int BlastRadius = 2;
} // namespace

void PrimeExplodeBubble::Describe(Fields<PrimeExplodeBubble>& fields) {
    fields.Base<BlastBubble>();
    fields.Add("m_explosionEffectPrefab", &PrimeExplodeBubble::m_explosionEffectPrefab);
    fields.Add("m_explodeSfx", &PrimeExplodeBubble::m_explodeSfx);
    fields.Add("m_armSfx", &PrimeExplodeBubble::m_armSfx);
    fields.Add("m_aoeExplodeDelay", &PrimeExplodeBubble::m_aoeExplodeDelay);
}

void PrimeExplodeBubble::OnSpawn() {
    BlastBubble::OnSpawn();
    m_primed = false;
    // Only logged: SetPrimed checks for the animator itself, so the bubble still works without
    // one.
    if (ArtAnimator() == nullptr) {
        Log::Error("PrimeExplodeBubble was expecting an animator on it's art!");
    }
}

PropertyMapping PrimeExplodeBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BlastBubble::KeyAndPropertyNameMapping();
    mapping.Add("primed", this, &PrimeExplodeBubble::IsPrimed, &PrimeExplodeBubble::SetPrimed);
    return mapping;
}

void PrimeExplodeBubble::SetPrimed(bool primed) {
    m_primed = primed;
    if (Animator* animator = ArtAnimator()) {
        animator->SetBool("primed", primed);
    }
}

void PrimeExplodeBubble::OnTurnEnd() {
    SetPrimed(!m_primed);
    // Read after the flip, so the sound plays when the bubble becomes primed, not when it calms
    // down.
    if (m_primed && IsOnScreen()) {
        AudioManager::Instance()->PlaySoundEffect(m_armSfx);
    }
}

void PrimeExplodeBubble::Activate() {
    if (m_primed) {
        // Radius 2 reaches the 6 cells beside it and the 12 beyond those.
        Blast(Position().GetInRange(BlastRadius), m_aoeExplodeDelay);
    }
    GoOff();
}

Routine PrimeExplodeBubble::PopAnimationSequence() {
    if (m_primed) {
        AudioManager::Instance()->PlaySoundEffect(m_explodeSfx);
        co_await PlayPopEffect(m_explosionEffectPrefab, /*mayFeedMeter=*/false);
        co_return;
    }
    if (IsDropped()) {
        PlayPopSfx();
    }
    co_await BlastBubble::PopAnimationSequence();
}

} // namespace Vektal
