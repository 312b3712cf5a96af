#pragma once

#include "Blimks/Supers/BaseSuperBubble.h"

namespace Vektal {

/// The super that never lands: it ploughs through the bubbles, off the walls too. What it pops is what its preview last
/// listed, all of it, as soon as it touches any.
class BounceSuperBubble : public BaseSuperBubble, public IDontLandOnBoard, public INotifyWhenShot {
public:
    /// How far beyond its first touch it reaches, the step into the bubble included.
    static constexpr float SUPER_DISTANCE = 6;

    static void Describe(Fields<BounceSuperBubble>& fields);
    /// What lies along the path beyond `impactPoint`, nearest first.
    [[nodiscard]] static std::vector<IBubble*> GetListOfAffectedObjects(Vec2 impactPoint, Vec2 direction,
                                                                        const IBoard& board);

    void OnSpawn() override;
    void FixedUpdate() override;
    void Activate() override;
    void NotifyShot() override;
    void FinishedTrajectory() override;
    [[nodiscard]] bool IsDone() const override { return m_isDone; }
    /// Not after more than one bounce, where the preview ends.
    [[nodiscard]] bool CanBeFiredAt(const IBubble* hitBubble, int waypointCount) const override;

    void SetBubblesToPop(std::span<IBubble* const> bubbles) { m_bubblesToPop.assign(bubbles.begin(), bubbles.end()); }

private:
    Routine PopAnimationSequence() override;
    void Sweep();
    void StartPoppingBubbles();
    void End();

    AudioClip m_launchSfx;
    float m_bubblePopDelay = 0.2f;
    /// For each second of flight.
    float m_screenshakeIntensity = 0;

    std::vector<Ref<IBubble>> m_bubblesToPop;
    Vec2 m_lastPos{0};
    bool m_isOn = false;
    bool m_isDone = false;
};

} // namespace Vektal
