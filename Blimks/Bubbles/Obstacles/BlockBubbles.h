#pragma once

#include "BubbleShooterFramework/Bubbles/BubbleGroups.h"
#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// Whether a shot is an ordinary one, as opposed to a booster or a super.
bool IsOrdinaryShot(const IBubble* shot);

/// Never matches: it has to be blasted or cut loose.
class WoodBubble : public SingleArtBubble {
public:
    static void Describe(Fields<WoodBubble>& fields);
};

/// Bursts an ordinary shot that lands beside it. A match that the shot has just made goes on without it.
class SpikeBubble : public SingleArtBubble, public IHandleBubbleLanded {
public:
    static void Describe(Fields<SpikeBubble>& fields);

    void OnBubbleLanded(IBubble* thrownBubble) override;
};

/// Shatters when any shot lands beside it, and takes all the glass connected to it along.
class BlimksGlassBubble : public SingleArtBubble, public IHandleBubbleTouchBeforeActivation {
public:
    static void Describe(Fields<BlimksGlassBubble>& fields);

    void OnBubbleTouchBeforeActivation(IBubble* thrownBubble) override;
    void Activate() override;
    /// Empty if `firstBubble` cannot be popped.
    virtual std::vector<BubbleDistance> GetConnectedGlassBubble(IBubble* firstBubble);
};

} // namespace Vektal
