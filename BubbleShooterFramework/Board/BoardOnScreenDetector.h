#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"

namespace Vektal {

/// Hides the board's bubbles while they are off screen, so that a tall board costs no more to draw than a short one.
class BoardOnScreenDetector : public Component {
public:
    static void Describe(Fields<BoardOnScreenDetector>& fields);

    /// What the main camera shows when it is not shaking; the reference screen around the origin if there is none.
    [[nodiscard]] static Rect ScreenRect();
    /// With the bubble's own margin.
    [[nodiscard]] static bool IsOnScreen(const IBubble& bubble) { return IsWithin(bubble, ScreenRect()); }

    void Awake() override;
    void LateUpdate() override;

private:
    struct Watched {
        Ref<IBubble> bubble;
        bool isOnScreen = true;
    };

    [[nodiscard]] static bool IsWithin(const IBubble& bubble, const Rect& screen);
    void OnBubbleAdded(IBubble* bubble);
    void OnBubbleRemoved(IBubble* bubble);

    Ref<IBoard> m_board;
    std::vector<Watched> m_watched;
};

} // namespace Vektal
