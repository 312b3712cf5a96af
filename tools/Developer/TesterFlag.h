#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Math.h"

#include <vector>

namespace Vektal {

class Button;

/// Marks the player's record as a tester's: set, saved and reported once.
void FlagPlayerAsTester();

/// A hidden way for testers to flag themselves: circles drawn in one unbroken stroke, fifteen unless the scene says
/// otherwise. A circle is a path at least a quarter of the screen's width and height together long, whose end comes
/// back within an eighth of them of its start, and whose direction never turns by more than a right angle between two
/// samples.
class CircleGestureDetector : public Component {
public:
    static constexpr float SampleSpacing = 10;
    static constexpr size_t FewestPoints = 10;

    static void Describe(Fields<CircleGestureDetector>& fields);

    void Update() override;

    /// One frame of the test; true when the last circle needed has just closed.
    bool DetectGesture();
    /// The five plays of the confirmation.
    Routine PlaySoundEffectSequence();

    [[nodiscard]] int GestureCount() const { return gestureCount; }
    [[nodiscard]] bool IsProcessed() const { return isProcessed; }

    AudioClip m_cheatActiveClip;
    int numOfCircleToActivate = 15;

private:
    void Sample(Vec2 position);
    void Reset(bool count);

    std::vector<Vec2> gestureDetector;
    Vec2 gestureSum{0};
    float gestureLength = 0;
    int gestureCount = 0;
    bool isProcessed = false;
};

/// A developer's button that flags the player as a tester, once the record is there.
class DebugFlagTestUser : public Component {
public:
    static constexpr double LongestWaitForConstants = 3;

    static void Describe(Fields<DebugFlagTestUser>& fields);

    void Start() override;
    void OnButtonPressed();

private:
    Routine WaitForRecord();

    Ref<Button> m_flagUserTester;
};

} // namespace Vektal
