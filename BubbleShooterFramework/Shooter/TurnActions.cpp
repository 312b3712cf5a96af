/*
 * Connects the level's graph to the shooter, its queue and its launcher. Simple steps make one
 * call and finish within OnEnter. Those for turns and endings subscribe to an event, make the call
 * that leads to it, and finish when it arrives, while the listening steps just wait for something
 * to happen. Subscriptions made through Listen end with the state, so no step removes its own.
 */
#include "BubbleShooterFramework/Shooter/TurnActions.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void BubbleShooterIntro::OnEnter() {
    GetBubbleShooter()->Intro();
    Finish();
}

void BubbleShooterSetInput::Describe(Fields<BubbleShooterSetInput>& fields) {
    fields.Add("enable", &BubbleShooterSetInput::m_enable);
}

void BubbleShooterSetInput::OnEnter() {
    GetBubbleShooter()->SetInputEnabled(ValueOf(m_enable));
    Finish();
}

void BubbleShooterGenerateNextBubble::Describe(Fields<BubbleShooterGenerateNextBubble>& fields) {
    fields.Add("playAnimation", &BubbleShooterGenerateNextBubble::m_playAnimation);
}

void BubbleShooterGenerateNextBubble::OnEnter() {
    BubbleQueue& queue = *GetBubbleQueue();
    const bool hasNewBubble = queue.GenerateNextBubble();
    // A queue that is not full plays the sequence even without a new bubble: with a size of 2 and
    // a length of 1 it plays, with a length of 2 it does not. Without the animation, only a new
    // bubble moves the queue.
    if (m_playAnimation && (hasNewBubble || queue.Length() < queue.Size())) {
        queue.PlayNextBubbleSequence();
    } else if (hasNewBubble) {
        queue.Reposition();
    }
    Finish();
}

void BubbleShooterReplaceInvalidBubblesOnQueue::OnEnter() {
    GetBubbleQueue()->ReplaceInvalidBubblesOnQueue();
    Finish();
}

void BubbleShooterDropAllBubbles::OnEnter() {
    GetBubbleShooter()->DropAllBubbles();
    Finish();
}

void BubbleShooterLevelStartEvent::OnEnter() {
    LevelStartEvent.InvokeSafely();
    Finish();
}

void BubbleShooterShowAdBanner::OnEnter() {
    BannerWantedEvent.InvokeSafely();
    Finish();
}

void BubbleShooterTurnStart::Describe(Fields<BubbleShooterTurnStart>& fields) {
    fields.Add("noBubblesEvent", &BubbleShooterTurnStart::m_noBubblesEvent);
}

void BubbleShooterTurnStart::OnEnter() {
    // Subscribed before StartTurn, because an event sent during that call would otherwise be
    // missed.
    Listen(GetBubbleShooter(), &BubbleShooter::TurnStartEvent, [this] { Finish(); });
    if (GetBubbleQueue()->BubbleCount() != 0) {
        GetBubbleShooter()->StartTurn();
    } else {
        // With no bubble left the turn is not started, and the graph goes another way.
        SendEvent(m_noBubblesEvent);
    }
}

void BubbleShooterTurnEnd::OnEnter() {
    Listen(GetBubbleShooter(), &BubbleShooter::TurnEndEvent, [this] { Finish(); });
    GetBubbleShooter()->EndTurn();
}

void BubbleShooterWin::OnEnter() {
    // The event reports both outcomes, so a lost game must not finish this step.
    Listen(GetBubbleShooter(), &BubbleShooter::GameOverEvent, [this](bool didWin) {
        if (didWin) {
            Finish();
        }
    });
    GetBubbleShooter()->Win();
}

void BubbleShooterLose::OnEnter() {
    Listen(GetBubbleShooter(), &BubbleShooter::GameOverEvent, [this](bool didWin) {
        if (!didWin) {
            Finish();
        }
    });
    GetBubbleShooter()->Lose();
}

void BubbleShooterListenToBubbleThrownEvent::OnEnter() {
    Listen(GetBubbleLauncher(), &BubbleLauncher::BubbleThrownEvent, [this](IBubble* /*thrown*/) { Fin(); });
}

void BubbleShooterListenToBubbleLandedEvent::OnEnter() {
    Listen(GetBubbleLauncher(), &BubbleLauncher::BubbleLandedEvent, [this](IBubble* /*thrown*/, IBubble* /*hit*/) {
        // The feedback is reset after Fin, so whatever Fin sets off directly can still see it.
        Fin();
        GetBubbleShooter()->ResetShotFeedback();
    });
}

void BubbleShooterListenToSecondChanceEvent::OnEnter() {
    Listen(GetBubbleShooter(), &BubbleShooter::SecondChanceEvent, [this] { Fin(); });
}

// Waits for a shot that does not land. If the last shot is not of that kind, the step finishes at
// once and does not send its `finishEvent`, unlike the end in OnUpdate.
void BubbleShooterListenToNonLandingBubbleDoneEvent::OnEnter() {
    IBubble* shot = GetBubbleLauncher()->LastBubbleShot();
    if (shot == nullptr) {
        Log::Error("what!");
    }
    m_shot = shot != nullptr ? shot->AsHandler<IDontLandOnBoard>() : nullptr;
    if (!m_shot) {
        Finish();
    }
}

void BubbleShooterListenToNonLandingBubbleDoneEvent::OnUpdate() {
    // An empty m_shot counts as done, and is tested first so that IsDone is not called on it.
    if (!m_shot || m_shot->IsDone()) {
        Fin();
    }
}

} // namespace Vektal
