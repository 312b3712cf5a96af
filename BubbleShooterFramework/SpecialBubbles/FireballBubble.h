#pragma once

#include "BubbleShooterFramework/Bubbles/SingleArtBubble.h"

namespace Vektal {

/// A shot that does not land: it burns whatever it passes, for a number of rows from the first bubble that it meets.
class FireballBubble : public SingleArtBubble, public IDontLandOnBoard {
public:
    static void Describe(Fields<FireballBubble>& fields);

    void OnSpawn() override;
    void LateUpdate() override;
    void Activate() override;
    [[nodiscard]] bool IsDone() const override { return m_isDone; }
    void FinishedTrajectory() override {}

private:
    /// The height at which it burns out; none before its first contact.
    [[nodiscard]] std::optional<float> DepthLimit() const;
    void Burn();

    int m_rowLength = 6;
    AudioClip m_swooshSfx;

    bool m_isActivated = false;
    bool m_isDone = false;
    std::optional<float> m_firstBubbleHeight;
    std::optional<Vec2> m_previousPosition;
};

} // namespace Vektal
