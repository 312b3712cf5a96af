#pragma once

#include "engine/Core/Component.h"
#include "publisher/Messages/Deeplinks.h"

#include <string>
#include <vector>

namespace Vektal {

class CollectNpcAnimController;
class CollectionHudManager;
class LowItemPurchaseFlow;
class PlaceNpcToPlacematSequence;
class RewardSequencePopup;

/// What the buttons of messages do in the village: it sits beside the HUD and answers for it while it is enabled.
class VillageDeeplinks : public Component, public IDeeplinkScreen {
public:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsVillage() const override { return true; }
    void ShowCoinsGranted(int coins) override;
    void GrantBooster(BoosterType booster, int amount) override;
    void OpenShop(bool conversion) override;
    void OpenCoinShopFlow() override;
    void ShowRewards(const RewardData& rewards) override;
    void OfferBoosterForCoins(BoosterType booster, int quantity, int cost) override;
    void ShowPurchaseFailed() override;
    void DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) override;
    void Act(std::string_view word) override;

    /// The gift without the characters, decorations and costumes that the catalogues do not hold.
    [[nodiscard]] static RewardData WithoutUnknownItems(const RewardData& rewards);

private:
    [[nodiscard]] CollectionHudManager* Hud() const;
    void OpenRewardPopup(const RewardData& rewards, bool grantWhenDone);
    /// Stores every character of a bundle but the last, flies the last onto the grid, then grants the bundle.
    void PlaceLastCharacter(const RewardData& rewards, const std::vector<std::string>& characters,
                            CollectNpcAnimController* figure);
    void GrantBundle(const RewardData& rewards);

    std::shared_ptr<LowItemPurchaseFlow> m_boosterFlow;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<PlaceNpcToPlacematSequence> m_placeSequence;
};

} // namespace Vektal
