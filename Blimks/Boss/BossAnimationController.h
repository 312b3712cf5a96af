#pragma once

#include "Blimks/Bubbles/LocalizedAudio.h"
#include "BubbleShooterFramework/Deferred/SortingLayer.h"

namespace Vektal {

class Animator;
class Renderer;

/// The boss above the board: its animations and its voice. It stays hidden until `Intro`.
class BossAnimationController : public Component {
public:
    static void Describe(Fields<BossAnimationController>& fields);

    void Awake() override;

    void Intro();
    void GetHit();
    void Cast();
    void RaiseBubbles();
    /// From now on it idles wearily.
    void LowHealth();
    void Die();

private:
    Routine ShowOncePosed();
    /// Nothing while the intro's sound plays.
    std::optional<int> PlaySfx(AudioClip clip) const;
    void PlayCastSfxAfter(float seconds);

    Ref<Animator> m_bossAnimator;
    Ref<Misc::SortingLayer> m_sortingLayer;
    Ref<Renderer> m_renderer;
    AudioClip m_bossHitSFX;
    AudioClip m_bossIntroSFX;
    LocalizedAudio m_bossCastSFX;
    LocalizedAudio m_bossRaiseBubblesSFX;
    // For the prefab's effects.
    Event<> m_onIntro;
    Event<> m_onHit;
    Event<> m_onCast;
    Event<> m_onRaiseBubbles;
    Event<> m_onDeath;

    std::optional<int> m_introSfxId;
};

} // namespace Vektal
