/*
 * Plays the boss's animations together with its sounds and the events for the prefab's effects.
 * The boss starts hidden; `Intro` activates the animator, and the renderer follows at the end of
 * that frame. The id of the intro's sound is kept, so that clips sent through `PlaySfx` stay
 * silent while it plays. The delayed voice of a spell goes around that check.
 */
#include "Blimks/Boss/BossAnimationController.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Renderer.h"

namespace Vektal {

namespace {
// When, in each of the two clips, the spell goes off.
constexpr float IntroSpellSeconds = 2.6f;
constexpr float CastSpellSeconds = 1.1f;
} // namespace

// The keys of the five events lack the member prefix: `onIntro` stands for `m_onIntro`. The other
// keys match their members exactly.
void BossAnimationController::Describe(Fields<BossAnimationController>& fields) {
    fields.Add("m_bossAnimator", &BossAnimationController::m_bossAnimator);
    fields.Add("m_sortingLayer", &BossAnimationController::m_sortingLayer);
    fields.Add("m_renderer", &BossAnimationController::m_renderer);
    fields.Add("m_bossHitSFX", &BossAnimationController::m_bossHitSFX);
    fields.Add("m_bossIntroSFX", &BossAnimationController::m_bossIntroSFX);
    fields.Add("m_bossCastSFX", &BossAnimationController::m_bossCastSFX);
    fields.Add("m_bossRaiseBubblesSFX", &BossAnimationController::m_bossRaiseBubblesSFX);
    fields.Add("onIntro", &BossAnimationController::m_onIntro);
    fields.Add("onHit", &BossAnimationController::m_onHit);
    fields.Add("onCast", &BossAnimationController::m_onCast);
    fields.Add("onRaiseBubbles", &BossAnimationController::m_onRaiseBubbles);
    fields.Add("onDeath", &BossAnimationController::m_onDeath);
}

void BossAnimationController::Awake() {
    // Two separate switches: `Intro` turns the animator's node on first, and this one keeps the
    // boss unseen until it has a pose.
    m_renderer->SetEnabled(false);
    m_bossAnimator->GetNode()->SetActive(false);
}

void BossAnimationController::Intro() {
    PlayCastSfxAfter(IntroSpellSeconds);
    // The id is stored only when the call returns. If the clip did not start, it is empty and
    // holds back no later sound.
    m_introSfxId = PlaySfx(m_bossIntroSFX);
    m_bossAnimator->GetNode()->SetActive(true);
    StartRoutine(ShowOncePosed());
    m_onIntro.Invoke();
}

Routine BossAnimationController::ShowOncePosed() {
    // Gives the newly activated animator the rest of the frame to pose the boss; shown sooner, it
    // could appear unposed.
    co_await EndOfFrame();
    m_renderer->SetEnabled(true);
    m_sortingLayer->Apply();
}

void BossAnimationController::GetHit() {
    PlaySfx(m_bossHitSFX);
    // A hit during the hit animation sets no further trigger, which would otherwise play the
    // animation again afterwards. The event is still raised for each hit.
    if (!m_bossAnimator->IsInState("Get Hit")) {
        m_bossAnimator->SetTrigger("GetHitState");
    }
    m_onHit.Invoke();
}

void BossAnimationController::Cast() {
    PlayCastSfxAfter(CastSpellSeconds);
    m_bossAnimator->SetTrigger("CastState");
    m_onCast.Invoke();
}

void BossAnimationController::RaiseBubbles() {
    PlaySfx(m_bossRaiseBubblesSFX.Audio());
    m_bossAnimator->SetTrigger("RaiseBubblesState");
    m_onRaiseBubbles.Invoke();
}

void BossAnimationController::LowHealth() {
    // A lasting value and not a trigger, so repeated calls change nothing more. Nothing in this
    // class sets it back.
    m_bossAnimator->SetInteger("WhichIdle", 1);
}

void BossAnimationController::Die() {
    m_bossAnimator->SetTrigger("DeathState");
    m_sortingLayer->SetSortingLayerName("Default");
    m_onDeath.Invoke();
}

std::optional<int> BossAnimationController::PlaySfx(AudioClip clip) const {
    AudioManager& audio = *AudioManager::Instance();
    int id = AudioManager::NoId;
    const bool isIntroPlaying = m_introSfxId && audio.IsSoundEffectPlaying(*m_introSfxId);
    // While the intro sounds, the first test fails and the clip is not even requested. An id comes
    // back only for a clip that started.
    return !isIntroPlaying && audio.PlaySoundEffect(clip, id) ? std::optional(id) : std::nullopt;
}

void BossAnimationController::PlayCastSfxAfter(float seconds) {
    // Goes to the audio manager directly, since `PlaySfx` would drop a voice that falls due while
    // the intro's sound still plays.
    CallAfter(seconds, [this] { AudioManager::Instance()->PlaySFXOnceWithinOneSecond(m_bossCastSFX.Audio()); });
}

} // namespace Vektal
