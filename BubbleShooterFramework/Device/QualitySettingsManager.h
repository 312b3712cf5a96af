#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal {

/// Says whether heavy content should be left out on this device. There is one, kept across scenes.
class QualitySettingsManager : public Component, public Singleton<QualitySettingsManager> {
public:
    static void CreateInstance();
    /// With 512 MB of memory or less.
    [[nodiscard]] static bool IsLowEndDevice();
};

} // namespace Vektal
