#pragma once

#include "engine/Core/Node.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class Animator;
class LevelEntry;
class BlimksBubbleShooter;
class BubbleShooter;

/// Celebrates a win behind the playfield, and dims the background for that and for the bonus fireworks.
/// A boss's den is dark enough, and is never dimmed.
class WinCelebrationBackground : public Component {
public:
    static void Describe(Fields<WinCelebrationBackground>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBubbleShooterInstantiated(BubbleShooter* newBubbleShooter);
    void HandleWinEventStart();
    void HandleBonusFireworksStarted();
    void SetScrim(bool isOn) const;

    Ref<LevelEntry> m_gameInitializer;
    Ref<Animator> m_scrimAnimator;
    std::string m_scrimOnParameter = "on";
    Prefab m_winEffectPrefab;
    float m_bonusFireworksDuration = 2;

    Ref<BlimksBubbleShooter> m_bubbleShooter;
    Ref<Node> m_existingEffect;
};

} // namespace Vektal
