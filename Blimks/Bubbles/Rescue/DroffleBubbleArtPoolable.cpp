/*
 * Runs the captive's animation from idling in its shell to celebrating outside it. While it idles,
 * each completed clip makes PlayNextIdle start another, a chain that needs the Completed
 * subscription made in OnSpawn. PlayFreeAnimation breaks that chain for good, and OnSpawn restores
 * the shell and the chain for the next use.
 */
#include "Blimks/Bubbles/Rescue/DroffleBubbleArtPoolable.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr float AlternateIdleChance = 0.25f;
} // namespace

void DroffleBubbleArtPoolable::Describe(Fields<DroffleBubbleArtPoolable>& fields) {
    using Self = DroffleBubbleArtPoolable;
    fields.Base<BasePoolable>();
    fields.Add("m_animation", &Self::m_animation);
    fields.Add("m_shell", &Self::m_shell);
    fields.Add("m_trail", &Self::m_trail);
    fields.Add("m_defaultIdleAnimation", &Self::m_defaultIdleAnimation);
    fields.Add("m_alternateIdleAnimation1", &Self::m_alternateIdleAnimation1);
    fields.Add("m_alternateIdleAnimation2", &Self::m_alternateIdleAnimation2);
    fields.Add("m_freeAnimation", &Self::m_freeAnimation);
    fields.Add("m_freeAnimationLoop", &Self::m_freeAnimationLoop);
    fields.Add("m_freeSfx", &Self::m_freeSfx);
    fields.Add("m_freeSfxVolume", &Self::m_freeSfxVolume);
}

void DroffleBubbleArtPoolable::OnSpawn() {
    m_shell->SetActive(true);
    m_trail->SetActive(false);
    if (TrackEntry* idle = m_animation->Tracks().Play(m_defaultIdleAnimation, false)) {
        // Starts at a random point of the clip, so that captives spawned together do not move in
        // step: a draw of 0.5 in a 2 second clip starts at 1 second.
        idle->time = Random::Cosmetic().Value() * idle->Length();
    }
    m_animation->Tracks().Completed.Add(this, &DroffleBubbleArtPoolable::PlayNextIdle);
}

void DroffleBubbleArtPoolable::OnDespawn() {
    m_animation->Tracks().Completed.RemoveAll(this);
    m_animation->Tracks().ClearAll();
}

void DroffleBubbleArtPoolable::PlayNextIdle(const TrackEntry& /*completed*/) {
    RandomSource& random = Random::Cosmetic();
    // The alternate is drawn first but used only a quarter of the time, so each alternate plays
    // about one time in eight and the default three in four.
    const std::string& alternate = random.Index(2) == 0 ? m_alternateIdleAnimation1 : m_alternateIdleAnimation2;
    m_animation->Tracks().Play(random.Value() < AlternateIdleChance ? alternate : m_defaultIdleAnimation, false);
}

void DroffleBubbleArtPoolable::PlayFreeAnimation() {
    m_shell->SetActive(false);
    m_trail->SetActive(true);
    SkeletonTracks& tracks = m_animation->Tracks();
    // Must come before the free clip plays, or the end of that clip would start an idle over the
    // queued loop.
    tracks.Completed.RemoveAll(this);
    tracks.Play(m_freeAnimation, false);
    tracks.Queue(m_freeAnimationLoop, true);
    AudioManager::Instance()->PlaySoundEffect(m_freeSfx, m_freeSfxVolume);
}

} // namespace Vektal
