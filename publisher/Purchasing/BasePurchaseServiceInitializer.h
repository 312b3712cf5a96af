#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include <string>
#include <vector>

namespace Vektal {

/// Starts the purchase service when it starts, and tries again after a failure, waiting a minute longer each time up to
/// a quarter of an hour. It runs the service's routines, so it lives across scenes.
class BasePurchaseServiceInitializer : public Component {
public:
    static constexpr int FirstWaitSeconds = 60;
    static constexpr int LongestWaitSeconds = 900;

    [[nodiscard]] static BasePurchaseServiceInitializer* Instance() { return s_instance.Get(); }

    void Start() override;

    /// The full product ids to register, read anew at each attempt.
    [[nodiscard]] virtual std::vector<std::string> Skus() const = 0;
    [[nodiscard]] int secondsToWait() const { return m_secondsToWait; }

protected:
    static inline Ref<BasePurchaseServiceInitializer> s_instance;

private:
    void HandleInitResult(bool success);
    Routine RetryAfterWait();

    int m_secondsToWait = FirstWaitSeconds;
};

} // namespace Vektal
