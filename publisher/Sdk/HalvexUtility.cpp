/*
 * Measures the screen and runs callbacks after a delay, using the component registered by Init as
 * host for the waiting, so Init must come before either delay.
 */
#include "publisher/Sdk/HalvexUtility.h"

#include "engine/Render/Screen.h"
#include "engine/Storage/Settings.h"

namespace Vektal::Halvex {
namespace {

Routine CallAfterFrames(int frames, std::function<void()> callback) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    callback();
}

} // namespace

void HalvexUtility::Init() {
    if (Instance() == nullptr) {
        SetInstance(this);
    }
}

float HalvexUtility::GetDeviceSize() {
    // Diagonal pixels over pixels per inch: 1200 by 1600 is 2000 along the diagonal, so a density
    // of 400 gives 5 inches.
    return glm::length(Screen::Size()) / Settings::GetFloat("publisher.screenDpi");
}

void HalvexUtility::DelayByFrames(int numberOfFrames, std::function<void()> callback) {
    Ref(Instance())->StartRoutine(CallAfterFrames(numberOfFrames, std::move(callback)));
}

void HalvexUtility::DelayBySeconds(float seconds, std::function<void()> callback) {
    Ref(Instance())->CallAfter(seconds, std::move(callback));
}

} // namespace Vektal::Halvex
