#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"

namespace Vektal {

class Animator;
class BubbleQueue;
class BubbleShooter;

/// Warns, with an animator flag and a sound played twice, while a level under way is down to its last few shots.
class BubbleQueueLowWarning : public Component {
public:
    static void Describe(Fields<BubbleQueueLowWarning>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Binding again, to the same shooter or another, replaces the earlier binding.
    void BindTo(BubbleShooter* shooter);
    void UnbindFrom(BubbleShooter* shooter);
    [[nodiscard]] bool IsOn() const { return m_isWithinThreshold && m_isGameActive; }

private:
    void SetGameActive(bool isActive);
    void Refresh();
    Routine PlaySound();

    Ref<BubbleQueue> m_bubbleQueue;
    Ref<Animator> m_animator;
    std::string m_animatorBoolName = "lowBubble";
    AudioClip m_sfx;
    float m_sfxRepeatTime = 0;

    Ref<BubbleShooter> m_shooter;
    bool m_isWithinThreshold = false;
    bool m_isGameActive = false;
};

} // namespace Vektal
