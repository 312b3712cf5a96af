/*
 * Follows whichever shooter the level entry announces and answers two of its events: the start of
 * a win, which makes a fresh effect under this node and sets the scrim, and the bonus fireworks,
 * which dim the background for a set time. Both answers stop pending routines first, so the latest
 * event decides when the scrim changes.
 */
#include "Blimks/LevelDressing/WinCelebrationBackground.h"

#include "Blimks/Level/LevelEntry.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void WinCelebrationBackground::Describe(Fields<WinCelebrationBackground>& fields) {
    fields.Add("m_gameInitializer", &WinCelebrationBackground::m_gameInitializer);
    fields.Add("m_scrimAnimator", &WinCelebrationBackground::m_scrimAnimator);
    fields.Add("m_scrimOnParameter", &WinCelebrationBackground::m_scrimOnParameter);
    fields.Add("m_winEffectPrefab", &WinCelebrationBackground::m_winEffectPrefab);
    fields.Add("m_bonusFireworksDuration", &WinCelebrationBackground::m_bonusFireworksDuration);
}

void WinCelebrationBackground::OnEnable() {
    m_gameInitializer->BubbleShooterInstantiated.Add(this, &WinCelebrationBackground::HandleBubbleShooterInstantiated);
}

void WinCelebrationBackground::OnDisable() {
    if (m_gameInitializer) {
        m_gameInitializer->BubbleShooterInstantiated.RemoveAll(this);
    }
}

void WinCelebrationBackground::HandleBubbleShooterInstantiated(BubbleShooter* newBubbleShooter) {
    // The cast gives null for a shooter of another type, which then gets no handlers.
    m_bubbleShooter = dynamic_cast<BlimksBubbleShooter*>(newBubbleShooter);
    if (m_bubbleShooter) {
        // A shooter that starts another level is announced again, and must still celebrate once.
        m_bubbleShooter->WinEventStart.Remove(this, &WinCelebrationBackground::HandleWinEventStart);
        m_bubbleShooter->WinEventStart.Add(this, &WinCelebrationBackground::HandleWinEventStart);
        m_bubbleShooter->BonusFireworksStartedEvent.Remove(this,
                                                           &WinCelebrationBackground::HandleBonusFireworksStarted);
        m_bubbleShooter->BonusFireworksStartedEvent.Add(this, &WinCelebrationBackground::HandleBonusFireworksStarted);
    }
}

void WinCelebrationBackground::HandleWinEventStart() {
    // A timer left by earlier fireworks would otherwise lift the scrim in the middle of this
    // celebration.
    StopAllRoutines();
    Destroy(m_existingEffect);
    m_existingEffect = Instantiate(m_winEffectPrefab, GetNode());
    m_existingEffect->SetLocalPosition(Vec2(0));
    m_existingEffect->SetLocalScale(1);
    // A boss level switches the scrim off rather than leaving it alone, which also clears one
    // still on from before.
    SetScrim(!m_bubbleShooter->IsBossShooter());
}

void WinCelebrationBackground::HandleBonusFireworksStarted() {
    if (m_bubbleShooter->IsBossShooter()) {
        return;
    }
    StopAllRoutines();
    SetScrim(true);
    // Fireworks that start again within this time begin the count anew, as the earlier timer was
    // stopped above.
    CallAfter(m_bonusFireworksDuration, [this] { SetScrim(false); });
}

void WinCelebrationBackground::SetScrim(bool isOn) const {
    m_scrimAnimator->SetBool(m_scrimOnParameter, isOn);
}

} // namespace Vektal
