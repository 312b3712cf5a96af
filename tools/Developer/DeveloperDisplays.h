#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Math.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

class BaseBubble;
class BossAnimationController;
class BossAnimationLoader;
class Text;

/// A zoom test: a double tap zooms `scalableObject` in or out by turns, I and P step it, and it eases towards the
/// aimed scale within [`minZoom`, `maxZoom`].
class TestPinch : public Component {
public:
    static void Describe(Fields<TestPinch>& fields);

    void Update() override;
    void OnTap();
    void OnPointerUp() { _lastDistance = -1; }

    [[nodiscard]] Vec2 TargetScale() const { return _targetScale; }

private:
    void Zoom(float direction);

    Ref<Node> scalableObject;
    float minZoom = 1;
    float maxZoom = 2;
    float zoomSpeed = 0.05f;
    float zoomLerpSpeed = 2;
    float maxTimeBetweenTapsForDoubleTap = 0.5f;
    float _lastDistance = 0;
    Vec2 _targetScale{1, 1};
    DateTime _lastTapTime = DateTime::MinValue();
    bool isZoomingIn = false;
};

/// Shows the column and row of a bubble on the board, as "(col, row)".
class DebugDisplayBubblePosition : public Component {
public:
    static void Describe(Fields<DebugDisplayBubblePosition>& fields);
    void Update() override;

    [[nodiscard]] static std::string Coordinates(int column, int row);

    /// Set by the scene, or by whoever places the label at run time.
    Ref<BaseBubble> bubble;
    Ref<Text> text;
};

/// Loads the first boss's animations and plays one of them at random every two seconds.
class BossAnimationTestRunner : public Component {
public:
    static constexpr double SecondsBetween = 2;

    static void Describe(Fields<BossAnimationTestRunner>& fields);
    void Awake() override;
    void Start() override;

    /// Plays animation `which`: 0 cast, 1 die, 2 hit, 3 intro, 4 low health, 5 raising bubbles.
    static void Play(BossAnimationController& boss, int which);

private:
    void HandleAnimLoaded(BossAnimationController* animation);
    Routine PlayAtRandom();

    Ref<BossAnimationLoader> bossLoader;
    Ref<BossAnimationController> bossAnim;
};

} // namespace Vektal
