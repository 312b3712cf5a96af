#pragma once

#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"
#include "engine/Storage/TemporaryFolder.h"

namespace Vektal {

/// An engine without a window, on a throw-away profile, for a benchmark or a fuzzer.
class HeadlessEngine {
public:
    void Step(float seconds = 1.0f / 60) { m_engine.Step(seconds); }

private:
    [[nodiscard]] EngineOptions MakeOptions() const {
        EngineOptions options{.seed = 1, .simulated = true};
        options.UseProfile(m_profile.Path());
        return options;
    }

    TemporaryFolder m_profile;
    Engine m_engine{AllFeatures(), MakeOptions()};
};

} // namespace Vektal
