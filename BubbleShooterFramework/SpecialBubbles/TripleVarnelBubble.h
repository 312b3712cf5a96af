#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

class BubbleQueue;

/// Has no colour, and matches only its own kind. Cut loose, it flies into the queue to be shot, if there is room.
class TripleVarnelBubble : public SingleArtBubble {
public:
    static constexpr int MaxAllowedOnQueue = 2;

    static void Describe(Fields<TripleVarnelBubble>& fields);
    /// How many are on their way to the queue.
    [[nodiscard]] static int InTransitCount();

    void OnDisable() override { EndTransit(); }
    void OnDespawn() override;
    void Activate() override;
    /// Without a queue it falls like any other bubble.
    void ResolveDependency(BubbleQueue* bubbleQueue);
    [[nodiscard]] int GetNumberOfThisTypeOnQueue() const;

private:
    Routine DropSequenceRoutine() override;
    Routine FlyTo(Vec2 target);
    void ShowState(int state) const;
    void EndTransit();
    void Arrive();

    Ref<BubbleQueue> m_bubbleQueue;
    bool m_isInTransit = false;
};

} // namespace Vektal
