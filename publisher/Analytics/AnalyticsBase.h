#pragma once

#include "engine/Core/Component.h"
#include "platform/Analytics/IAnalytics.h"

namespace Vektal {
struct Product;
}

namespace Vektal::Halvex {

/// The start-up of the analytics, and what they report to the live-ops service: installs, updates and purchases.
class AnalyticsBase : public Component {
public:
    static constexpr std::string_view LatestPlayedVersionKey = "LatestPlayedVersion";

    /// True from the frame after `Init`.
    [[nodiscard]] static bool IsInitialized();

    /// The SDK's start-up calls it once the live-ops service is up.
    virtual void Init(const std::string& playerId);

    static void Finalize_Iap_Event(const Product& product, const std::string& rewardName, int rewardAmount);
    static void PerformFirstPurchaseTracking(const Object* source);

    [[nodiscard]] virtual AnalyticsParameters GetStandardPayload() const = 0;
    [[nodiscard]] virtual AnalyticsParameters ModifyStandardPayload(const AnalyticsParameters& eventData) const = 0;

protected:
    virtual void RunWhenInitialized() = 0;

private:
    void InitFirebase() const;
    static void DetermineNewInstallOrUpgrade();
    Routine CaptureAdIds();
};

} // namespace Vektal::Halvex
