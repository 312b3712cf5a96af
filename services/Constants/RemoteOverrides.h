#pragma once

#include "platform/LiveOps/UserResources.h"
#include "services/Constants/ConstantTables.h"

namespace Vektal {

/// One pass of laying a set of live-ops resources over the constants. Where two steps write one key, the later wins.
class RemoteOverrides {
public:
    static constexpr const char* DefaultGraceKey = "DEFAULT";
    static constexpr int DefaultGraceDays = 30;

    RemoteOverrides(const UserResources& resources, ConstantTables& tables)
        : m_resources(resources), m_tables(tables) {}

    /// Throws at the first value that does not convert, or if no resources have come yet. Earlier writes stay. Every
    /// number is then held to its range (`ConstantRanges`).
    void Apply();

    /// These copy existing keys from the like-named attributes of one resource.
    void SetIntValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys);
    void SetStringValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys);
    void SetFloatValuesFromResourceGroup(const std::string& group, const std::vector<std::string>& keys);

private:
    void ApplyAll();
    void ApplyScalars();
    void ApplyCohortInUse(const std::string& key, std::string_view label);
    void LoadMaxLevels();
    void ApplyNotificationRules();
    void ApplyStoreBanners();
    void ApplySaleWindow();
    void ApplySalePrices();
    void ApplyMoreBubblesOffer();
    void ApplyAdFreePurchase();
    void ApplyAdBoosterRewards();
    void ApplyGracePeriods();
    void ApplyCohortTexts();

    const UserResources& m_resources;
    ConstantTables& m_tables;
};

} // namespace Vektal
