/*
 * Checks easings and curves as plain functions, and tweens by running frames and looking at their
 * target node. The tweens are advanced by the fixture's RunFrames and RunSeconds, where 60 frames
 * make a second, so the expected positions can be worked out from the elapsed time. The later
 * tests cover how tweens on one node combine and what happens to callbacks and waiting tasks when
 * a tween is killed or loses its target.
 */
#include "engine/Core/Time.h"
#include "engine/Data/ReadValue.h"
#include "engine/Tween/Tweens.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

constexpr float Close = 1e-3f;

class TweenTest : public EngineTest {
protected:
    Ref<Node> m_node = Node::Create("Target");
};

TEST(EaseTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Eased(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
        // Step is left out because it jumps by design. For the others a thousandth of the time may
        // change the value by at most 0.05.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step) {
            const float t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // Overshooting past 1 is part of this easing, so results must not be clamped.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(CurveTest, ReadsEveryFormAndRefusesBadKeys) {
    const auto curve = [](const char* yaml) { return ReadAs<Curve>(Data::Parse(yaml, "curve")); };
    EXPECT_FLOAT_EQ(curve("3").Evaluate(0.7f), 3);
    EXPECT_FLOAT_EQ(curve("InQuad").Evaluate(0.5f), 0.25f);
    // A list spreads its values evenly: 4 stands at 0.5 and the last 0 at 1, so 0.75 lies halfway
    // between them.
    EXPECT_FLOAT_EQ(curve("[0, 4, 0]").Evaluate(0.75f), 2);
    // An easing belongs to the key it leads to. At 2 the way from 1 to 3 is half done, OutQuad
    // makes that 0.75, and 2 + 4 * 0.75 = 5.
    EXPECT_FLOAT_EQ(curve("{1: 2, 3 OutQuad: 6}").Evaluate(2), 5);
    EXPECT_FLOAT_EQ(curve("{1: 2, 3: 6}").Evaluate(9), 6);
    for (const char* bad : {"{1: 0, 0.5: 1}", "{0 Wobbly: 1}", "{soon: 1}", "Wobbly"}) {
        EXPECT_THROW(curve(bad), DataError) << bad;
    }
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterItsDelayAndEndsExactly) {
    int completed = 0;
    Tweens::LocalMove(m_node, {10, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    RunSeconds(0.25);
    m_node->SetLocalPosition({2, 0});
    RunSeconds(0.75);
    // Half a second after the delay the node is halfway from 2 to 10, at 6. Had the start been
    // taken when the tween was made, it would be at 5.
    EXPECT_NEAR(m_node->LocalPosition().x, 6, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(m_node->LocalPosition(), Vec2(10, 0));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PingPongReturnsAndUnscaledIgnoresAPause) {
    Time::SetScale(0);
    const Tween paused = Tweens::Rotate(m_node, 350, 0.2f);
    const Tween pulse = Tweens::Scale(m_node, 2, 0.5f).SetLoops(2, LoopType::PingPong).SetUnscaled();
    RunFrames(30);
    EXPECT_NEAR(m_node->LocalScale().x, 2, 0.01f);
    // Two frames more than the second half needs, so that the loop has surely ended.
    RunFrames(32);
    EXPECT_EQ(m_node->LocalScale(), Vec2(1));
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_TRUE(paused.IsPlaying());
    Time::SetScale(1);
    RunFrames(6);
    // Six frames are half of the 0.2 seconds, so the angle is between 360 and 350; the long way
    // round would still be far below.
    EXPECT_GT(m_node->LocalRotation(), 350) << "it goes the short way, down from 360";
}

TEST_F(TweenTest, RelativeTweensAddUpAndWobblesLeaveNothingBehind) {
    Tweens::MoveBy(m_node, {3, 0}, 0.5f);
    Tweens::MoveBy(m_node, {0, 2}, 0.3f).SetDelay(0.1f);
    Tweens::ShakePosition(m_node, 0.4f, 5);
    Tweens::PunchScale(m_node, Vec2(0.5f), 0.4f);
    // Overlaps the shorter punch on the same scale, so each has to add its own offset instead of
    // setting the scale outright.
    const Tween cutShort = Tweens::PunchScale(m_node, Vec2(0.5f), 2);
    RunFrames(3);
    EXPECT_GT(m_node->LocalScale().x, 1.3f);
    // Killing it midway must take its offset back, or the scale would not return to 1.
    cutShort.Kill();
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(m_node->LocalPosition(), Vec2(3, 2)), 0, Close);
    EXPECT_NEAR(m_node->LocalScale().x, 1, Close);
}

TEST_F(TweenTest, PathsAndJumpsPassThroughTheirPoints) {
    // Both legs are 5 long, so half the time ends exactly at the middle point.
    const Tween path = Tweens::Path(m_node, {{4, 3}, {8, 0}}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(glm::distance(m_node->Position(), Vec2(4, 3)), 0, 0.01f);
    path.Complete();
    EXPECT_EQ(m_node->Position(), Vec2(8, 0));

    Tweens::Jump(m_node, {10, 0}, 2, 1, 1);
    RunFrames(30);
    // The jump starts at (8, 0), where the path ended; halfway to (10, 0) is x = 9, at the full
    // height of 2.
    EXPECT_NEAR(glm::distance(m_node->Position(), Vec2(9, 2)), 0, 0.01f);
}

// Takes the tween by value, so the suspended coroutine keeps its own handle after the caller's
// temporary is gone.
Task<> WaitFor(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, AKilledOrOrphanedTweenReleasesItsWaitersWithoutCompleting) {
    Node* other = Node::Create("Other");
    const auto fail = [] { ADD_FAILURE(); };
    const Task<> killed = WaitFor(Tweens::Move(other, {1, 1}, 1).OnComplete(fail));
    const Task<> orphaned = WaitFor(Tweens::Move(m_node, {1, 1}, 1).OnComplete(fail));
    RunFrames(2);
    Tweens::Kill(other);
    // A kill releases the waiter at once, with no frame in between. A destroyed target is checked
    // after more frames have run.
    EXPECT_TRUE(killed.IsDone());
    EXPECT_FALSE(orphaned.IsDone());
    DestroyImmediate(m_node);
    RunSeconds(2);
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(TweenTest, ACallbackMayKillAndStartTweensOfItsTarget) {
    Tweens::Scale(m_node, 2, 0.1f).OnComplete([&] {
        // Runs while the tweens are being updated: it removes the ten-second move and then adds 50
        // new ones, so the update must cope with its collection shrinking and growing under it.
        Tweens::Kill(m_node);
        for (int count = 0; count < 50; ++count) {
            Tweens::Scale(m_node, 3, 0.1f);
        }
    });
    Tweens::Move(m_node, {100, 0}, 10);
    RunSeconds(1);
    EXPECT_EQ(m_node->LocalScale(), Vec2(3));
    EXPECT_FALSE(Tweens::IsTweening(m_node));
}

} // namespace
} // namespace Vektal
