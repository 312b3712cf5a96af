#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

class ClipPlayer;
class Skeleton;

/// A dragonfly that waits, flies, or leaves as its bubble's pop effect. Those that turn are drawn heading left.
class DragonflyBubbleArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<DragonflyBubbleArtPoolable>& fields);

    void SetColor(BubbleColorMask color);
    /// Returns the direction from the target back to the dragonfly.
    Vec2 FaceTarget(Vec2 worldTargetPos);
    /// `normal` is where its tail points.
    void SetRotationViaNormal(Vec2 normal);
    void PlayHover();
    void PlayHop();
    /// Flies off, and then returns to the pool.
    void PlayFlyAnim();

private:
    Routine FlyOff();

    Ref<Skeleton> m_skeletonAnimation;
    Ref<ClipPlayer> m_animation;
};

} // namespace Vektal
