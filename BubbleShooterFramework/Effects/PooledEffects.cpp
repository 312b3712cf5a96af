/*
 * Runs effects that live in pools: a score text that reports when its animation has finished, and
 * an object that sends itself back after a set time. Both rely on the pool's spawn and despawn
 * calls to start and end each use.
 */
#include "BubbleShooterFramework/Effects/PooledEffects.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void ScoreTextEffect::Describe(Fields<ScoreTextEffect>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("playParameter", &ScoreTextEffect::m_playParameter);
    fields.Add("sfx", &ScoreTextEffect::m_sfx);
}

void ScoreTextEffect::Awake() {
    m_animator = GetComponentInChildren<Animator>();
    m_textMesh = GetComponentInChildren<Text>();
}

void ScoreTextEffect::OnDespawn() {
    // A reused instance would otherwise still report to the listeners of its previous use, and a
    // routine cut short would go on waiting.
    AnimationEndEvent.Clear();
    StopAllRoutines();
}

void ScoreTextEffect::SetScore(int score) {
    m_score = score;
    if (m_textMesh) {
        m_textMesh->SetText(std::to_string(score));
    }
}

Routine ScoreTextEffect::Float() {
    m_animator->SetTrigger(m_playParameter);
    AudioManager::Instance()->PlaySoundEffect(m_sfx);
    co_await Until([this] { return m_animator->IsFinished(); });
    // This comes last because a listener returns the object to its pool, and OnDespawn then stops
    // this very routine.
    AnimationEndEvent.Invoke(this);
}

void PoolObjectAfterTime::Describe(Fields<PoolObjectAfterTime>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_timeToDestroy", &PoolObjectAfterTime::m_timeToDestroy);
}

void PoolObjectAfterTime::OnSpawn() {
    CallAfter(m_timeToDestroy, [this] { PoolManager::PoolObject(GetNode()); });
}

} // namespace Vektal
