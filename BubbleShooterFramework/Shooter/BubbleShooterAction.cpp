/*
 * Gives graph steps a cached way to reach the shooter and the HUD, and drops their event
 * subscriptions when the state is left.
 */
#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"

namespace Vektal {

BubbleShooter* BubbleShooterAction::GetBubbleShooter() const {
    if (!m_bubbleShooter) {
        m_bubbleShooter = GetNode()->GetComponent<BubbleShooter>();
    }
    return &*m_bubbleShooter;
}

BaseGameplayHUD* BubbleShooterAction::GetGameplayHud() const {
    // An empty result is not remembered as final: the scene is searched again on the next call
    // until a HUD is found.
    if (!m_gameplayHud) {
        m_gameplayHud = Scenes::FindComponent<BaseGameplayHUD>();
    }
    return m_gameplayHud;
}

void BubbleShooterAction::OnExit() {
    // The list is swapped for an empty one first, so the loop walks a local copy and a state
    // entered again starts without old entries.
    for (const auto& unsubscribe : std::exchange(m_unsubscribers, {})) {
        unsubscribe();
    }
}

void BubbleShooterFinAction::Describe(Fields<BubbleShooterFinAction>& fields) {
    fields.Add("finishEvent", &BubbleShooterFinAction::m_finishEvent);
}

void BubbleShooterWaitAction::OnUpdate() {
    if (IsOver()) {
        Fin();
    }
}

void BubbleShooterTestAction::Describe(Fields<BubbleShooterTestAction>& fields) {
    fields.Add("yesEvent", &BubbleShooterTestAction::m_yesEvent);
    fields.Add("noEvent", &BubbleShooterTestAction::m_noEvent);
}

} // namespace Vektal
