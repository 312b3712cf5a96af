/*
 * Makes the state machine shooter and the steps of its graph known to the registry, grouped by
 * kind: setup, turns and endings, listening, waiting, and scrolling. Shared bases with pure
 * virtual methods, such as BubbleShooterWaitAction, are not listed, since no object of them can be
 * made.
 */
#include "BubbleShooterFramework/Shooter/ScrollActions.h"
#include "BubbleShooterFramework/Shooter/StateMachineBubbleShooter.h"
#include "BubbleShooterFramework/Shooter/TurnActions.h"
#include "engine/Core/Registry.h"

namespace Vektal {

// Each type is listed by itself, also when its base is here: BubbleShooterScrollToFitScreen does
// not cover the three scroll steps derived from it. A new step needs its own entry.
void RegisterShooter(Registry& registry) {
    registry.Add<StateMachineBubbleShooter>();
    registry.Add<BubbleShooterIntro, BubbleShooterSetInput, BubbleShooterGenerateNextBubble,
                 BubbleShooterReplaceInvalidBubblesOnQueue, BubbleShooterDropAllBubbles, BubbleShooterLevelStartEvent,
                 BubbleShooterShowAdBanner>();
    registry.Add<BubbleShooterTurnStart, BubbleShooterTurnEnd, BubbleShooterWin, BubbleShooterLose,
                 BubbleShooterIsGameWon, BubbleShooterIsGameOver>();
    registry.Add<BubbleShooterListenToBubbleThrownEvent, BubbleShooterListenToBubbleLandedEvent,
                 BubbleShooterListenToSecondChanceEvent, BubbleShooterListenToNonLandingBubbleDoneEvent,
                 BubbleShooterListenToGameWonEvent, BubbleShooterListenToPoppingDoneEvent>();
    registry.Add<BubbleShooterWaitForBubblesToEndDropping, BubbleShooterWaitForJiggleToEnd,
                 BubbleShooterWaitForQueueAnim, BubbleShooterWaitForBossBubbleToEndDropping>();
    registry.Add<BubbleShooterScrollToFitScreen, BubbleShooterScrollFromOffScreenTop, BubbleShooterScrollOffScreenTop,
                 BubbleShooterScrollIntroAnimation>();
}

} // namespace Vektal
