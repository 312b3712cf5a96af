#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/PerRun.h"
#include "model/Rewards/RewardData.h"
#include "publisher/Purchasing/IPurchaseService.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vektal {

/// What a screen does for the message actions that need one: the village's HUD and the village's levels each register
/// one while they are up (`Deeplinks::SetScreen`). Without one, those actions do nothing.
class IDeeplinkScreen {
public:
    virtual ~IDeeplinkScreen() = default;

    /// The village, rather than a level.
    [[nodiscard]] virtual bool IsVillage() const = 0;
    /// The coins have been added and saved: the purchase-success popup shows them.
    virtual void ShowCoinsGranted(int coins) = 0;
    /// Shows the booster granted and adds it: to the stock in the village, to the running level in a level.
    virtual void GrantBooster(BoosterType booster, int amount) = 0;
    /// The coin store, on its coins-to-berries view or its normal one.
    virtual void OpenShop(bool conversion) = 0;
    /// The coin store's flow that a saved deep link leads to; `closed` once it has ended.
    virtual void OpenCoinShopFlow() {}
    /// The village's reward popup for a message's gift, which grants and saves it when it is done.
    virtual void ShowRewards(const RewardData& /*rewards*/) {}
    /// The village's booster purchase popup.
    virtual void OfferBoosterForCoins(BoosterType /*booster*/, int /*quantity*/, int /*cost*/) {}
    /// The level's ad-booster reward for that booster.
    virtual void OfferAdBooster(BoosterType /*booster*/) {}
    virtual void ShowPurchaseFailed() = 0;
    /// Grants and shows a message purchase's goods and saves them, then confirms the purchase with `fulfil`.
    virtual void DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) = 0;
    /// A word of the grammar that acts on the screen ("showSettings", "startLevel", "emailSupport", ...).
    virtual void Act(std::string_view /*word*/) {}
};

/// Reads the action texts of message buttons and pushes, and acts on them. It sits on the publisher's node; its state
/// is static, since the store and the level flow ask for it from anywhere.
class Deeplinks : public Component {
public:
    /// "deepRewards_" and the full product id: an amount of coins, or the message's offer as JSON.
    static constexpr std::string_view RewardKeyPrefix = "deepRewards_";
    /// An encrypted JSON map from product id to an amount of coins.
    static constexpr std::string_view PlayerPrefsRewardKey = "deepRewards";

    /// A message's purchase has opened the store, or its popup, and not yet closed it.
    static inline PerRun<bool> deeplinkPopupOpen{false};
    /// The deep link of a push, or a "showShop" that came before the village was ready.
    static inline PerRun<std::string> savedDeeplink;
    /// The village's flow has asked for the saved deep link.
    static inline PerRun<bool> s_deeplinkProcessed{false};

    /// Registers this one, unless one is registered, and listens to the message buttons and pushes.
    void Init();
    void OnDestroy() override;

    /// Acts on one action text. What it cannot read it logs and leaves.
    static void Process(std::string_view link);
    /// Called by the village's flow once it is ready: a saved link opens the coin store's flow, and `onComplete`
    /// comes once that has closed; without one, at once.
    static void ProcessSavedDeeplink(std::function<void()> onComplete);

    /// The screen that the village and level actions go to, or none.
    static void SetScreen(IDeeplinkScreen* screen);
    /// Forgets the screen, if it is that one.
    static void ClearScreen(const IDeeplinkScreen* screen);

    /// The rewards that a message saved for a purchase, which the key then no longer holds.
    [[nodiscard]] static RewardData GetRewardData(std::string_view productId);
    static void SaveRewardAmount(std::string_view productId, int amount);
    static void SaveRewardAmount(std::string_view productId, std::string_view rewardJson);
    /// Forgets what a message saved for the product, once its goods are granted. Failures are logged and ignored.
    static void ClearRewardAmount(std::string_view productId);

    /// Opens a web or mail address from a message; any other is logged and left. Never through a shell.
    static void OpenMessageUrl(std::string_view url);

private:
    static Deeplinks* instance;
    static void StartPurchase(const std::string& productId, const RewardData& rewards, int coins);
    static void HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool wasSuccessful,
                                     const FulfillAction& fulfil);
    static void PickAdBooster(const std::vector<BoosterWeight>& candidates);
    static void ActOnWord(const std::string& word);
    Routine RequestAtEndOfFrame(std::string trigger);
    Routine WaitForPopupToClose(std::function<void()> onComplete);
};

} // namespace Vektal
