/*
 * Scrolls the board by moving its bubble container up or down, at once or a step each frame, until
 * it reaches a target height. A derived step first puts the container at its starting point and
 * then calls the base's OnEnter, which fixes the target through the virtual TargetY. Scroll does
 * the moving and finishes the step on arrival. The intro also switches the bubbles' colliders off
 * on entry and on again on exit.
 */
#include "BubbleShooterFramework/Shooter/ScrollActions.h"

#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Input/MouseInput.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Collider.h"

namespace Vektal {

namespace {
constexpr float DefaultIntroSpeed = 10;
// A hurried intro jumps to a multiple of its speed, and then gains some more.
constexpr float HurryFactor = 3;
constexpr float HurryAcceleration = 30;
constexpr float HurryGain = 30;

// The screen's top edge plus the height of all rows: an edge at 5 and 20 rows 0.5 apart give 15.
float JustAboveScreen(const IBoard& board) {
    const float height = board.VerticalDistanceBetweenBubbles() * static_cast<float>(board.RowCount());
    return BoardOnScreenDetector::ScreenRect().max.y + height;
}
} // namespace

void BubbleShooterScrollToFitScreen::Describe(Fields<BubbleShooterScrollToFitScreen>& fields) {
    fields.Add("speed", &BubbleShooterScrollToFitScreen::m_speed);
    fields.Add("maxRowsOnScreen", &BubbleShooterScrollToFitScreen::m_maxRowsOnScreen);
    fields.Add("instant", &BubbleShooterScrollToFitScreen::m_instant);
}

float BubbleShooterScrollToFitScreen::TargetY() const {
    return GetBoard()->BubbleContainer()->Position().y + GetBoard()->GetScrollAmount(m_maxRowsOnScreen, true);
}

void BubbleShooterScrollToFitScreen::OnEnter() {
    // The default target is relative to where the container is now, so it is taken once, before
    // the board moves.
    m_targetY = TargetY();
    if (ValueOf(m_instant)) {
        PlaceContainerAt(m_targetY);
        Finish();
    }
}

void BubbleShooterScrollToFitScreen::PlaceContainerAt(float worldY) const {
    Node& container = *GetBoard()->BubbleContainer();
    container.SetPosition({container.Position().x, worldY});
}

void BubbleShooterScrollToFitScreen::Scroll(float speed) {
    const float y = GetBoard()->BubbleContainer()->Position().y;
    const float step = speed * Time::Delta();
    PlaceContainerAt(MoveTowards(y, m_targetY, step));
    // Compares with the height before the move, so the step finishes in the same frame in which
    // the target is reached.
    if (step >= std::abs(m_targetY - y)) {
        Finish();
    }
}

void BubbleShooterScrollFromOffScreenTop::OnEnter() {
    PlaceContainerAt(JustAboveScreen(*GetBoard()));
    BubbleShooterScrollToFitScreen::OnEnter();
}

float BubbleShooterScrollOffScreenTop::TargetY() const {
    return JustAboveScreen(*GetBoard());
}

BubbleShooterScrollIntroAnimation::BubbleShooterScrollIntroAnimation() {
    m_speed = DefaultIntroSpeed;
}

void BubbleShooterScrollIntroAnimation::OnEnter() {
    // The step can be entered again, and must not start at the last run's hurried speed.
    m_hurriedSpeed.reset();
    PlaceContainerAt(BoardOnScreenDetector::ScreenRect().min.y);
    // Comes before the base's OnEnter, which may finish the step at once.
    SetCollidersEnabled(false);
    BubbleShooterScrollToFitScreen::OnEnter();
}

void BubbleShooterScrollIntroAnimation::OnUpdate() {
    const MouseInput::Pointer pointer = MouseInput::GetMouse();
    // The press that hurries the intro must not also fire.
    GetBubbleLauncher()->SetFirstTouch(pointer.isDown && !pointer.isUp);
    // A single press is enough: once set, the hurried speed keeps growing after the release.
    if (pointer.isDown || m_hurriedSpeed) {
        const float slowest = HurryFactor * m_speed;
        // At a speed of 10, the first hurried frame jumps to 30, and the limit of 60 is reached
        // about a second later.
        m_hurriedSpeed = std::clamp(m_hurriedSpeed.value_or(m_speed) + HurryAcceleration * Time::Delta(), slowest,
                                    slowest + HurryGain);
    }
    Scroll(m_hurriedSpeed.value_or(m_speed));
}

void BubbleShooterScrollIntroAnimation::OnExit() {
    BubbleShooterScrollToFitScreen::OnExit();
    SetCollidersEnabled(true);
}

void BubbleShooterScrollIntroAnimation::SetCollidersEnabled(bool enabled) const {
    // The scene may be going away.
    const auto* shooter = GetNode()->GetComponent<BubbleShooter>();
    if (shooter == nullptr || shooter->GetBoard() == nullptr) {
        return;
    }
    for (IBubble* bubble : shooter->GetBoard()->Cells()) {
        if (Collider* collider = bubble->GetCollider()) {
            // A bubble that has popped meanwhile does not get its collider back.
            collider->SetEnabled(enabled && !bubble->IsPopped());
        }
    }
}

} // namespace Vektal
