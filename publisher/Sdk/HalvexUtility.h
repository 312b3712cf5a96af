#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal::Halvex {

/// Small services of the SDK. It sits on the persistent "Halvex" node, which the delays need.
class HalvexUtility : public Component, public Singleton<HalvexUtility> {
public:
    void Init();

    /// The screen's diagonal in inches, at the density of the setting "publisher.screenDpi".
    [[nodiscard]] static float GetDeviceSize();
    /// With 0 or less, the callback runs within the call.
    static void DelayByFrames(int numberOfFrames, std::function<void()> callback);
    static void DelayBySeconds(float seconds, std::function<void()> callback);
};

} // namespace Vektal::Halvex
