/*
 * Three test displays: a zoomed object, a label with a bubble's cell, and a boss that plays random
 * animations. For the zoom, taps and keys only move the target scale, and Update brings the object
 * towards it a little every frame. The label is worked out anew each frame from the bubble's world
 * position. The boss loads through a callback, which starts a routine that goes on while the
 * animation controller is there.
 */
#include "tools/Developer/DeveloperDisplays.h"

#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Boss/BossAnimationLoader.h"
#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

constexpr float TapZoomDistance = 200;
constexpr float KeyZoomDistance = 100;
constexpr int AnimationCount = 6;

} // namespace

void TestPinch::Describe(Fields<TestPinch>& fields) {
    fields.Add("scalableObject", &TestPinch::scalableObject);
    fields.Add("minZoom", &TestPinch::minZoom);
    fields.Add("maxZoom", &TestPinch::maxZoom);
    fields.Add("zoomSpeed", &TestPinch::zoomSpeed);
    fields.Add("zoomLerpSpeed", &TestPinch::zoomLerpSpeed);
    fields.Add("maxTimeBetweenTapsForDoubleTap", &TestPinch::maxTimeBetweenTapsForDoubleTap);
    fields.Method("OnTap", &TestPinch::OnTap);
    fields.Method("OnPointerUp", &TestPinch::OnPointerUp);
}

void TestPinch::OnTap() {
    const DateTime now = Clock::Now();
    // MinValue means that no first tap is waiting, so a lone tap is only remembered. Once a pair
    // has zoomed, the time goes back to MinValue, so a third quick tap starts a new pair.
    if (_lastTapTime != DateTime::MinValue() &&
        (now - _lastTapTime).TotalSeconds() < static_cast<double>(maxTimeBetweenTapsForDoubleTap)) {
        // Set before Zoom, which multiplies by it; OnPointerUp leaves -1 here, and that would turn
        // the direction round.
        _lastDistance = TapZoomDistance;
        Zoom(isZoomingIn ? -1 : 1);
        isZoomingIn = !isZoomingIn;
        _lastTapTime = DateTime::MinValue();
    } else {
        _lastTapTime = now;
    }
}

void TestPinch::Zoom(float direction) {
    if (!scalableObject) {
        return;
    }
    // With the default speed of 0.05 a double tap moves the target by 0.05 * 200 = 10 and a key by
    // 5, so from 1 either goes past the default maximum and is clamped to 2. The log shows the
    // value before clamping, 11 or 6.
    const float scale = _targetScale.x + direction * zoomSpeed * _lastDistance;
    Log::Error("PINCH - Zooming {}: {}", direction > 0 ? "in" : "out", scale);
    _targetScale = Vec2(std::clamp(scale, minZoom, maxZoom));
}

void TestPinch::Update() {
    if (!scalableObject) {
        return;
    }
    if (Input::GetKeyDown(Key::I)) {
        _lastDistance = KeyZoomDistance;
        Zoom(1);
    } else if (Input::GetKeyDown(Key::P)) {
        _lastDistance = KeyZoomDistance;
        Zoom(-1);
    }
    const Vec2 scale = scalableObject->LocalScale();
    // Each frame covers a share of the remaining gap: at speed 2 and a frame of 0.02 seconds it is
    // 4%, so 1 aiming for 2 becomes 1.04.
    scalableObject->SetLocalScale(scale + (_targetScale - scale) * zoomLerpSpeed * Time::Delta());
}

void DebugDisplayBubblePosition::Describe(Fields<DebugDisplayBubblePosition>& fields) {
    fields.Add("bubble", &DebugDisplayBubblePosition::bubble);
    fields.Add("text", &DebugDisplayBubblePosition::text);
}

std::string DebugDisplayBubblePosition::Coordinates(int column, int row) {
    return fmt::format("({}, {})", column, row);
}

void DebugDisplayBubblePosition::Update() {
    if (!bubble || !text || bubble->GetBoard() == nullptr) {
        return;
    }
    const VectorHex cell = bubble->GetBoard()->GetIndexFromWorldPoint(bubble->GetNode()->Position());
    text->SetText(Coordinates(cell.Col(), cell.Row()));
}

void BossAnimationTestRunner::Describe(Fields<BossAnimationTestRunner>& fields) {
    fields.Add("bossLoader", &BossAnimationTestRunner::bossLoader);
}

void BossAnimationTestRunner::Awake() {
    // A loader that is already set wins; the one on the same object is only looked for when none
    // is.
    if (!bossLoader) {
        bossLoader = GetComponent<BossAnimationLoader>();
    }
    if (!bossLoader) {
        Log::Error("{} BossAnimationTestRunner has no BossAnimationLoader beside it.", Time::Frame());
    }
}

void BossAnimationTestRunner::Start() {
    if (!bossLoader) {
        Log::Error("{} BossAnimationTestRunner has no BossAnimationLoader beside it.", Time::Frame());
        return;
    }
    bossLoader->LoadBossAnimation([this](BossAnimationController* animation) { HandleAnimLoaded(animation); },
                                  BossAnimationLoader::Boss::Vorrask);
}

void BossAnimationTestRunner::HandleAnimLoaded(BossAnimationController* animation) {
    if (animation == nullptr) {
        Log::Error("{} HandleAnimLoaded got a null animation.", Time::Frame());
        return;
    }
    bossAnim = animation;
    StartRoutine(PlayAtRandom());
}

void BossAnimationTestRunner::Play(BossAnimationController& boss, int which) {
    switch (which) {
    case 0:
        boss.Cast();
        break;
    case 1:
        boss.Die();
        break;
    case 2:
        boss.GetHit();
        break;
    case 3:
        boss.Intro();
        break;
    case 4:
        boss.LowHealth();
        break;
    default:
        boss.RaiseBubbles();
        break;
    }
}

Routine BossAnimationTestRunner::PlayAtRandom() {
    while (bossAnim) {
        co_await Seconds(SecondsBetween);
        // Tested again because the controller may have gone during the wait.
        if (bossAnim) {
            Play(*bossAnim, Random::Cosmetic().Range(0, AnimationCount));
        }
    }
}

} // namespace Vektal
