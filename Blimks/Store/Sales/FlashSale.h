#pragma once

#include "Blimks/Village/Collection/AfterTheStoryAction.h"
#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"
#include "engine/Graph/GraphAction.h"
#include "engine/Util/DateTime.h"
#include "model/Rewards/BoosterType.h"
#include "model/Rewards/RewardData.h"

#include <optional>
#include <string>

namespace Vektal {

class FlashSalePopup;
class UserResources;

/// A sale of coins and boosters that live-ops runs for a window of dates, shown and bought at most a set number of
/// times on this device.
struct FlashSaleIAMData {
    static constexpr std::string_view IdKey = "FlashSaleIAMId";
    static constexpr std::string_view ViewCountKey = "FlashSaleIAMViewCount";
    static constexpr std::string_view PurchaseCountKey = "FlashSaleIAMPurchaseCount";
    /// The local day on which the village's flow last opened a flash sale by itself.
    static constexpr std::string_view FlowDayKey = "FlashSaleIAMFlowDay";

    /// Both ends are part of the window.
    DateTimeOffset activeStartDate;
    DateTimeOffset activeEndDate;
    /// The product id's suffix.
    std::string sku;
    int coins = 0;
    std::string discountKey;
    BoosterAmounts boosterRewards;
    int maxViewCount = 0;
    int maxPuchaseCount = 0;

    /// Not yet shown or bought too often, and the window holds now.
    [[nodiscard]] bool IsAllowedToBeShown() const;
    [[nodiscard]] std::string ProductId() const;
    /// Names the sale that the view and purchase counts belong to.
    [[nodiscard]] std::string SaleId() const;
};

/// Knows which flash sale runs: the first enabled resource FLASH_SALE_IAM_1, _2, ... whose window holds now. It is
/// chosen again whenever the game constants load.
class IAMSaleManager : public Component, public Singleton<IAMSaleManager> {
public:
    static void CreateInstance();

    void OnEnable() override;
    void OnDisable() override;

    /// Chooses again from the live-ops resources.
    void RefreshIAM();
    [[nodiscard]] const std::optional<FlashSaleIAMData>& ActiveFlashSaleIAM() const { return m_active; }
    void SetActiveFlashSaleIAM(std::optional<FlashSaleIAMData> sale) { m_active = std::move(sale); }

    /// The running sale of those resources at `now`, or none. A sale that was not seen before starts its view and
    /// purchase counts at 0.
    static std::optional<FlashSaleIAMData> LoadIAMFromLiveOps(const UserResources& resources, DateTime now);
    /// What the flash sale of those resources that sells this product gives, whether it runs now or not, so that a
    /// purchase that comes back later still gets its goods; an empty reward where none sells it.
    static RewardData GoodsOf(const UserResources& resources, std::string_view productId);

    /// Whether this player may be offered a flash sale at all.
    [[nodiscard]] static bool MayOfferToPlayer();

private:
    std::optional<FlashSaleIAMData> m_active;
};

/// In the village's flow: opens the flash sale when one may be shown, at most once a local day, and finishes once it
/// is done with. The sale button opens it whenever it is tapped.
class CheckActiveFlashSaleAction : public AfterTheStoryAction {
public:
    void OnExit() override;

protected:
    void Open() override;

private:
    void OnPopupDone();

    Ref<FlashSalePopup> m_popup;
};

} // namespace Vektal
