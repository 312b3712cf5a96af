/*
 * Flags the player as a tester, either after enough circles drawn on the screen or by a
 * developer's button. `CircleGestureDetector` gathers points frame by frame and tests the path
 * they make, `DebugFlagTestUser` enables its button once the record is ready, and both end in
 * `FlagPlayerAsTester`.
 */
#include "tools/Developer/TesterFlag.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// The save service must exist by now, as it is used unchecked. The flag is set before the save so
// that the save includes it.
void FlagPlayerAsTester() {
    BlimksSaveService::Record().isTester = true;
    BlimksSaveService::Instance()->Save(false);
    Halvex::Analytics::Custom_Event("userStats", {{"isTester", true}});
}

void CircleGestureDetector::Describe(Fields<CircleGestureDetector>& fields) {
    fields.Add("m_cheatActiveClip", &CircleGestureDetector::m_cheatActiveClip);
    fields.Add("numOfCircleToActivate", &CircleGestureDetector::numOfCircleToActivate);
}

void CircleGestureDetector::Update() {
    // Once processed, the gesture is not even sampled, so the flag and the sound come once for
    // each component.
    if (isProcessed || !DetectGesture()) {
        return;
    }
    StartRoutine(PlaySoundEffectSequence());
    FlagPlayerAsTester();
    isProcessed = true;
}

// The path goes in either case; the circles counted so far go only if `count` is true.
void CircleGestureDetector::Reset(bool count) {
    gestureDetector.clear();
    if (count) {
        gestureCount = 0;
    }
}

void CircleGestureDetector::Sample(Vec2 position) {
    // Points closer than the spacing are dropped, so a resting finger adds none and tiny jitters
    // do not count as turns.
    if (gestureDetector.empty() || glm::length(position - gestureDetector.back()) > SampleSpacing) {
        gestureDetector.push_back(position);
    }
}

bool CircleGestureDetector::DetectGesture() {
    // Fingers where there are any; the mouse stands in for one on a desktop.
    if (Input::TouchCount() > 0) {
        if (Input::TouchCount() != 1) {
            Reset(true);
        } else if (const Touch& touch = Input::Touches().front();
                   touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended) {
            Reset(false);
        } else if (touch.phase == TouchPhase::Moved) {
            Sample(touch.position);
        }
    } else if (Input::GetMouseButtonUp()) {
        Reset(true);
    } else if (Input::GetMouseButton()) {
        Sample(Input::MousePosition());
    }
    if (gestureDetector.size() < FewestPoints) {
        return false;
    }
    gestureSum = Vec2(0);
    gestureLength = 0;
    Vec2 previous(0);
    // The last point takes no part.
    for (size_t i = 0; i + 2 < gestureDetector.size(); ++i) {
        const Vec2 step = gestureDetector[i + 1] - gestureDetector[i];
        gestureSum += step;
        gestureLength += glm::length(step);
        // A negative dot product means a turn of more than a right angle, which ends path and
        // count alike. The first step is compared with zero and so cannot fail.
        if (glm::dot(step, previous) < 0) {
            Reset(true);
            return false;
        }
        previous = step;
    }
    // On a screen of 1920 by 1080 the sides make 3000: the path must be longer than 750, and its
    // steps must add up to less than 375, the distance between its two ends.
    const Vec2 screen = Screen::Size();
    const int sides = static_cast<int>(screen.x) + static_cast<int>(screen.y);
    const int base = sides / 4;
    const int closing = sides / 8;
    if (gestureLength > static_cast<float>(base) && glm::length(gestureSum) < static_cast<float>(closing)) {
        // The count stays, and the next circle starts from fresh points.
        gestureDetector.clear();
        ++gestureCount;
        return gestureCount >= numOfCircleToActivate;
    }
    return false;
}

Routine CircleGestureDetector::PlaySoundEffectSequence() {
    constexpr std::array<double, 4> Pauses{0.3, 0.2, 0.1, 0.1};
    // Runs once more than there are pauses: five plays with four waits between them, 0.7 seconds
    // in all.
    for (size_t play = 0; play <= Pauses.size(); ++play) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(m_cheatActiveClip);
        }
        if (play < Pauses.size()) {
            co_await Seconds(Pauses.at(play));
        }
    }
}

void DebugFlagTestUser::Describe(Fields<DebugFlagTestUser>& fields) {
    fields.Add("m_flagUserTester", &DebugFlagTestUser::m_flagUserTester);
    fields.Method("OnButtonPressed", &DebugFlagTestUser::OnButtonPressed);
}

void DebugFlagTestUser::Start() {
    StartRoutine(WaitForRecord());
}

Routine DebugFlagTestUser::WaitForRecord() {
    const double started = Time::RealSinceStartup();
    // A sync is waited out however long it takes, but the constants hold the button back for three
    // seconds at most.
    co_await While([started] {
        const BlimksSaveService* saves = BlimksSaveService::Instance();
        return (saves != nullptr && saves->IsSyncingPlayerData()) ||
               (!GameConstants::ConstantsLoaded() && Time::RealSinceStartup() - started < LongestWaitForConstants);
    });
    m_flagUserTester->SetInteractable(false);
    if (BlimksSaveService::Instance() != nullptr && !BlimksSaveService::Record().isTester) {
        m_flagUserTester->SetInteractable(true);
    }
}

void DebugFlagTestUser::OnButtonPressed() {
    // Disabled first, so a second press cannot report the player again.
    m_flagUserTester->SetInteractable(false);
    FlagPlayerAsTester();
}

} // namespace Vektal
