#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal::Halvex {

/// Brings the SDK up, from the persistent "Halvex" node: its sibling components at once, and the outside services as
/// soon as the player has given an age. Until then nothing leaves the device.
class HalvexInitializer : public Component, public Singleton<HalvexInitializer> {
public:
    /// Less than the time after which the title gives up on the SDK.
    static constexpr double ConstantsWaitSeconds = 10;

    /// True from the end of the start-up.
    [[nodiscard]] static bool IsInitialized() { return Instance() != nullptr && Instance()->m_isInitialized; }

    void Awake() override;
    void Start() override;

private:
    Routine InitServices();
    void InitSwrve(const std::string& swrveId);

    bool m_isInitialized = false;
};

} // namespace Vektal::Halvex
