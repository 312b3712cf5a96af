#pragma once

#include "engine/Core/Component.h"
#include "publisher/Messages/Deeplinks.h"

namespace Vektal {

class BlimksActualGame;
class MultiPurchaseSuccessPopupViewModel;

/// What the buttons of messages do in a village level: it sits beside the level's controller and answers for it.
class LevelDeeplinks : public Component, public IDeeplinkScreen {
public:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsVillage() const override { return false; }
    void ShowCoinsGranted(int coins) override;
    void GrantBooster(BoosterType booster, int amount) override;
    void OpenShop(bool conversion) override;
    void OfferAdBooster(BoosterType booster) override;
    void ShowPurchaseFailed() override;
    void DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) override;

private:
    [[nodiscard]] BlimksActualGame* Game() const;

    std::shared_ptr<MultiPurchaseSuccessPopupViewModel> m_shownPurchase;
};

} // namespace Vektal
