/*
 * Carries out the game's own steps in a level's turn, as actions that do their work on entry.
 * Those that need this game's shooter or board cast to it first. The booster steps stay open until
 * the shooter raises their end event.
 */
#include "Blimks/Shooter/BlimkTurnActions.h"

#include "Blimks/Bubbles/BlimkBubbleHandlers.h"
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"

namespace Vektal {

void BlimkPreScrollInitialiseAction::OnEnter() {
    for (IBubble* bubble : GetBoard()->Cells()) {
        auto* handler = dynamic_cast<IHandlePreScrollInitialisation*>(bubble);
        // The cast turns a null pointer into null, so testing the handler first also keeps
        // IsOnBoard from being called on a null cell.
        if (handler != nullptr && bubble->IsOnBoard()) {
            handler->OnPreScroll();
        }
    }
    Finish();
}

void BubbleShooterDoBubbleActionsAfterPoppingAll::OnEnter() {
    if (auto* shooter = dynamic_cast<BlimksBubbleShooter*>(GetBubbleShooter())) {
        shooter->CheckBubbleActionsAfterPoppingAll();
    }
    Finish();
}

void BubbleShooterDropUnanchoredBubblesAction::OnEnter() {
    GetBubbleShooter()->DropUnanchoredBubbles();
    Finish();
}

bool BubbleShooterWaitForSpecialBubbleActions::IsOver() const {
    auto* board = dynamic_cast<BlimkBoard*>(GetBoard());
    return board == nullptr || board->TurnLocks().empty();
}

void BoosterSequenceAction::Run(void (BlimksBubbleShooter::*start)(), Event<> BlimksBubbleShooter::* endEvent) {
    auto* shooter = dynamic_cast<BlimksBubbleShooter*>(GetBubbleShooter());
    if (shooter == nullptr) {
        Finish();
        return;
    }
    // Listening comes before the start, because a sequence with nothing to play raises its end
    // event at once. In the other order that event would be missed and the action would not
    // finish.
    Listen(shooter, endEvent, [this] { Finish(); });
    (shooter->*start)();
}

void BlimkActivatePrelevelBoostersAction::OnEnter() {
    Run(&BlimksBubbleShooter::ActivatePrelevelBoosters,
        &BlimksBubbleShooter::PrelevelBoosterActivationSequenceEndEvent);
}

void BlimkActivateStreakBoostersAction::OnEnter() {
    Run(&BlimksBubbleShooter::ActivateStreakBoosters, &BlimksBubbleShooter::StreakBoosterActivationSequenceEndEvent);
}

} // namespace Vektal
