/*
 * Keeps one flag on an animator in step with two conditions: the shot count is low, and a level is
 * being played. The queue's count event feeds the first and the bound shooter's events feed the
 * second. Both end in Refresh, which touches the animator just when the combined answer has
 * changed, so the sound routine starts once per warning and not at each shot.
 */
#include "BubbleShooterFramework/Queue/BubbleQueueLowWarning.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {
constexpr int SoundCount = 2;
}

void BubbleQueueLowWarning::Describe(Fields<BubbleQueueLowWarning>& fields) {
    fields.Add("m_bubbleQueue", &BubbleQueueLowWarning::m_bubbleQueue);
    fields.Add("m_animator", &BubbleQueueLowWarning::m_animator);
    fields.Add("m_animatorBoolName", &BubbleQueueLowWarning::m_animatorBoolName);
    fields.Add("m_sfx", &BubbleQueueLowWarning::m_sfx);
    fields.Add("m_sfxRepeatTime", &BubbleQueueLowWarning::m_sfxRepeatTime);
}

void BubbleQueueLowWarning::OnEnable() {
    m_isWithinThreshold = false;
    // Goes through Refresh, so a flag still set on the animator from before is switched off here.
    SetGameActive(false);
    m_bubbleQueue->BubbleCountChangeEvent.Add(this, [this](int count, bool /*hasBeenLow*/) {
        // A count of 0 ends the warning: it is for shots that are still to come.
        m_isWithinThreshold = count >= 1 && count <= BubbleQueue::LowCount;
        Refresh();
    });
}

void BubbleQueueLowWarning::OnDisable() {
    if (m_bubbleQueue) {
        m_bubbleQueue->BubbleCountChangeEvent.RemoveAll(this);
    }
    UnbindFrom(m_shooter);
}

void BubbleQueueLowWarning::BindTo(BubbleShooter* shooter) {
    // Without this, binding twice to one shooter would leave two handlers on each event.
    UnbindFrom(m_shooter);
    m_shooter = shooter;
    shooter->FirstActionEvent.Add(this, [this] { SetGameActive(true); });
    // SecondChance leaves m_madeMove set, so FirstActionEvent can't be relied on to start the
    // warning again after a lost game.
    shooter->SecondChanceEvent.Add(this, [this] { SetGameActive(true); });
    // A win has to end the warning here, because GameOverEvent comes only after the win sequence
    // has run.
    shooter->WinEventStart.Add(this, [this] { SetGameActive(false); });
    shooter->GameOverEvent.Add(this, [this](bool /*didWin*/) { SetGameActive(false); });
}

void BubbleQueueLowWarning::UnbindFrom(BubbleShooter* shooter) {
    if (shooter != nullptr) {
        shooter->FirstActionEvent.RemoveAll(this);
        shooter->SecondChanceEvent.RemoveAll(this);
        shooter->WinEventStart.RemoveAll(this);
        shooter->GameOverEvent.RemoveAll(this);
    }
}

void BubbleQueueLowWarning::SetGameActive(bool isActive) {
    m_isGameActive = isActive;
    Refresh();
}

void BubbleQueueLowWarning::Refresh() {
    // The animator's own flag serves as the record of the last state. Without an animator there is
    // no sound either.
    if (!m_animator || m_animator->GetBool(m_animatorBoolName) == IsOn()) {
        return;
    }
    m_animator->SetBool(m_animatorBoolName, IsOn());
    if (IsOn() && m_sfx) {
        StartRoutine(PlaySound());
    }
}

Routine BubbleQueueLowWarning::PlaySound() {
    for (int i = 0; i < SoundCount; ++i) {
        AudioManager::Instance()->PlaySoundEffect(m_sfx);
        co_await Seconds(m_sfxRepeatTime);
    }
}

} // namespace Vektal
