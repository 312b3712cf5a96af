#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"

namespace Vektal {

/// Moves the board, from where it is, until its lowest rows fit the screen.
class BubbleShooterScrollToFitScreen : public BubbleShooterAction {
public:
    static void Describe(Fields<BubbleShooterScrollToFitScreen>& fields);

    void OnEnter() override;
    void OnUpdate() override { Scroll(m_speed); }

protected:
    void PlaceContainerAt(float worldY) const;
    void Scroll(float speed);

    /// World units a second.
    float m_speed = 5;

private:
    /// Where the container is to end up.
    [[nodiscard]] virtual float TargetY() const;

    int m_maxRowsOnScreen = 10;
    GraphValue<bool> m_instant;
    float m_targetY = 0;
};

/// The same, from just above the screen.
class BubbleShooterScrollFromOffScreenTop : public BubbleShooterScrollToFitScreen {
public:
    void OnEnter() override;
};

/// The way back: until the whole board is above the screen.
class BubbleShooterScrollOffScreenTop : public BubbleShooterScrollToFitScreen {
    [[nodiscard]] float TargetY() const override;
};

/// As the first, from the bottom edge, so that the player sees the whole level go by. Holding the pointer hurries it.
class BubbleShooterScrollIntroAnimation : public BubbleShooterScrollToFitScreen {
public:
    BubbleShooterScrollIntroAnimation();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void SetCollidersEnabled(bool enabled) const;

    std::optional<float> m_hurriedSpeed;
};

} // namespace Vektal
