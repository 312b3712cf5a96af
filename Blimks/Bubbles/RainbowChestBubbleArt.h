#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

class Skeleton;
struct TrackEntry;

/// The trapped chest, which now and then swaps its idle for a livelier one.
class RainbowChestBubbleArt : public BubbleArtPoolable {
public:
    static void Describe(Fields<RainbowChestBubbleArt>& fields);

    void OnSpawn() override;
    void OnDespawn() override;

private:
    void QueueNextIdle(const TrackEntry& completed);

    Ref<Skeleton> m_rainbowChestAnimation;
    std::string m_defaultIdleAnimation = "idle1";
    std::string m_alternateIdleAnimation = "idle2";
};

} // namespace Vektal
