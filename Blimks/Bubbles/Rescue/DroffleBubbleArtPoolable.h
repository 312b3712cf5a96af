#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Skeleton;
struct TrackEntry;

/// A Droffle in its shell, which idles in one of three ways until it is freed.
class DroffleBubbleArtPoolable : public BubbleArtPoolable {
public:
    static void Describe(Fields<DroffleBubbleArtPoolable>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    /// Sheds the shell and cheers until it returns to the pool.
    void PlayFreeAnimation();

private:
    void PlayNextIdle(const TrackEntry& completed);

    Ref<Skeleton> m_animation;
    Ref<Node> m_shell;
    Ref<Node> m_trail;
    std::string m_defaultIdleAnimation = "idle1";
    std::string m_alternateIdleAnimation1 = "idle2";
    std::string m_alternateIdleAnimation2 = "idle3";
    std::string m_freeAnimation = "free";
    std::string m_freeAnimationLoop = "free";
    AudioClip m_freeSfx;
    float m_freeSfxVolume = 1;
};

} // namespace Vektal
