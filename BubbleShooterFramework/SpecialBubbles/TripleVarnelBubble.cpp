/*
 * Pops groups of its own type, and turns a drop into a flight to the queue. The queue gets a new
 * bubble at once, kept out of sight, while this one flies to the slot. A count shared by the
 * bubbles in flight lets the last to arrive reposition the queue.
 */
#include "BubbleShooterFramework/SpecialBubbles/TripleVarnelBubble.h"

#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubbleBase.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {

constexpr float FlightSeconds = 1.1f;
/// Where the queue's new bubble waits for the one that flies to arrive.
constexpr Vec2 OutOfSight{-999};
constexpr int FlyingState = 2;
constexpr int ArrivingState = 3;

PerRun<int> s_inTransitCount;

} // namespace

void TripleVarnelBubble::Describe(Fields<TripleVarnelBubble>& fields) {
    fields.Base<SingleArtBubble>();
}

int TripleVarnelBubble::InTransitCount() {
    return *s_inTransitCount;
}

void TripleVarnelBubble::OnDespawn() {
    m_bubbleQueue = nullptr;
    SingleArtBubble::OnDespawn();
}

void TripleVarnelBubble::ResolveDependency(BubbleQueue* bubbleQueue) {
    m_bubbleQueue = bubbleQueue;
}

int TripleVarnelBubble::GetNumberOfThisTypeOnQueue() const {
    if (!m_bubbleQueue) {
        return 0;
    }
    return static_cast<int>(std::ranges::count(m_bubbleQueue->Bubbles(), GetBubbleType(), &IBubble::GetBubbleType));
}

void TripleVarnelBubble::Activate() {
    // Bubbles already scheduled to pop are left out, so they do not help a group to reach the
    // smallest match.
    const auto group = BubbleGroups::Find(*GetBoard(), this, [this](const IBubble& bubble) {
        return bubble.GetBubbleType() == GetBubbleType() && bubble.IsPoppable() && !bubble.IsScheduledToPop();
    });
    if (std::ssize(group) >= ColoredBubbleBase::SmallestMatch) {
        BubbleGroups::PopAsMatch(group);
    }
    SingleArtBubble::Activate();
}

Routine TripleVarnelBubble::DropSequenceRoutine() {
    if (!m_bubbleQueue) {
        co_await SingleArtBubble::DropSequenceRoutine();
        co_return;
    }
    const int sameOnQueue = GetNumberOfThisTypeOnQueue();
    // The limit is 2, or less in a shorter queue: with a `BubbleCount` of 1, a single one of this
    // kind is enough to make this bubble pop instead. At 0 the limit is met at once.
    if (sameOnQueue >= std::min(MaxAllowedOnQueue, m_bubbleQueue->BubbleCount())) {
        co_await PopSequenceRoutine();
        DispatchDropEndEvent();
        co_return;
    }

    // Read before the insertion below changes the queue. With one of this kind at index 0 of
    // three, the target is slot 1, just behind it; with that one at index 2, `queued[0]` is of
    // another kind and the target is slot 0.
    const std::vector<IBubble*> queued = m_bubbleQueue->Bubbles();
    const bool followsItsKind = sameOnQueue > 0 && sameOnQueue < std::ssize(queued) &&
                                queued[sameOnQueue - 1]->GetBubbleType() == GetBubbleType();
    const Vec2 target = m_bubbleQueue->GetPositionOfSpawnPoint(followsItsKind ? sameOnQueue : 0);
    // Counted before the insertion, so `InTransitCount` already includes this bubble while the
    // queue takes in the new one.
    m_isInTransit = true;
    ++*s_inTransitCount;
    m_bubbleQueue->InsertBubbleInQueue(GetBubbleType())->GetNode()->SetPosition(OutOfSight);
    if (target == Vec2(0)) {
        // The queue has no such slot.
        Arrive();
        co_await SingleArtBubble::DropSequenceRoutine();
        co_return;
    }
    co_await FlyTo(target);
    Arrive();
    DispatchDropEndEvent();
}

Routine TripleVarnelBubble::FlyTo(Vec2 target) {
    SetColliderEnabled(false);
    SetSorting(BubbleSortingLayer::Foreground);
    HandleOnScreenEnter();
    ShowState(FlyingState);
    co_await Tweens::Move(GetNode(), target, FlightSeconds).SetEase(Ease::InSine);
    ShowState(ArrivingState);
    // Without an animator the wait ends at once, so missing art cannot hold up the arrival.
    co_await Until([this] { return ArtAnimator() == nullptr || ArtAnimator()->IsFinished(); });
}

void TripleVarnelBubble::ShowState(int state) const {
    if (Animator* animator = ArtAnimator()) {
        animator->SetInteger("BubbleState", state);
        animator->SetTrigger("Reset");
    }
}

void TripleVarnelBubble::EndTransit() {
    // Both `OnDisable` and `Arrive` come here. The flag is cleared as it is read, so the shared
    // count drops once for each flight.
    if (std::exchange(m_isInTransit, false)) {
        --*s_inTransitCount;
        Tweens::Kill(GetNode());
    }
}

void TripleVarnelBubble::Arrive() {
    EndTransit();
    // With two in flight, the first arrival lowers the count from 2 to 1 and leaves the queue
    // alone; the second reaches 0 and repositions it.
    if (InTransitCount() == 0 && m_bubbleQueue) {
        m_bubbleQueue->Reposition();
    }
}

} // namespace Vektal
