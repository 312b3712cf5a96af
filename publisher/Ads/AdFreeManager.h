#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vektal {

/// The ad-free rule: once what a player has spent on purchases, over the whole life of the record, reaches the price of
/// the ad-free product, interstitials and banners stop. It holds no state; the total is the collection record's.
class AdFreeManager {
public:
    static constexpr const char* FreeTimeRefusal = "Ad Free Time triggered";

    static AdFreeManager& GetInstance();

    /// The constant "AD_FREE_IS_ENABLED" is 1.
    [[nodiscard]] bool IsActive() const;
    /// Whether ads are still shown under the rule.
    [[nodiscard]] bool IsAdShown() const;
    /// The store's price text of the ad-free product; empty while purchases are off or no product is named, none when
    /// the store does not know it.
    [[nodiscard]] std::optional<std::string> GetFreePriceLimit() const;
    /// Adds the price of a completed purchase to the record's total, which the caller saves.
    void AddToLifetimePoints(std::string_view sku) const;

    /// The full id of the ad-free product, or empty.
    [[nodiscard]] static std::string FreeProductId();
};

} // namespace Vektal
