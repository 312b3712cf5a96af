/*
 * Queues raw input events and checks what the polling calls of Input report after RunFrames.
 * Queued events wait for the next frame, which turns them into the state that the getters read, so
 * each check depends on how many frames ran before it.
 */
#include "engine/Input/Input.h"

#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using namespace InputEvents;
using InputTest = EngineTest;

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreBothSeenOnce) {
    Input::Queue(PointerButton{.position = {10, 20}});
    Input::Queue(PointerButton{.position = {10, 20}, .down = false});
    Input::Queue(Wheel{{0, -2}});
    EXPECT_FALSE(Input::GetMouseButtonDown());
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButtonUp() && Input::AnyKeyDown());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    // Two steps of the wheel read as 0.2, a tenth for each.
    EXPECT_FLOAT_EQ(Input::ScrollWheelAxis(), -0.2f);
    RunFrames();
    EXPECT_FALSE(Input::GetMouseButton() || Input::GetMouseButtonUp() || Input::AnyKeyDown());
    EXPECT_EQ(Input::ScrollWheelAxis(), 0);
}

TEST_F(InputTest, RepeatsAreNoPressesAndAConsumedKeyStaysHiddenUntilLetGo) {
    const auto send = [this](bool down) {
        Input::Queue(KeyChange{Key::Escape, down});
        RunFrames();
    };
    send(true);
    send(true);
    EXPECT_TRUE(Input::GetKey(Key::Escape) && !Input::GetKeyDown(Key::Escape));
    Input::ConsumeKey(Key::Escape);
    // Another down event for a key still held must not bring it back once consumed; only a release
    // does.
    send(true);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    send(false);
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    send(true);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // Cancel lets go of the held key without a release event of its own.
    Input::Queue(Cancel{});
    RunFrames();
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, AQuickTouchShowsEachPhaseAndOnlyTheFirstFingerIsTheMouse) {
    Input::Queue(Finger{7, {1, 1}, TouchPhase::Began});
    Input::Queue(Finger{8, {50, 50}, TouchPhase::Began});
    // The end comes in the same frame as the start, so it is held back: Began at (1, 1), then
    // Ended, then gone.
    Input::Queue(Finger{7, {2, 1}, TouchPhase::Ended});
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
}

} // namespace
} // namespace Vektal
