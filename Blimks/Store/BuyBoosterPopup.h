#pragma once

#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class Image;
class Text;

/// Asks whether to buy a booster for coins: its picture, name, description and price, and the player's coins. In the
/// tutorial it cannot be closed.
class BuyBoosterPopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<BuyBoosterPopup>& fields);

    void OnDisable() override;
    void FillWithSampleData() override;

    /// `overridePrice` of 1 or more replaces the catalogue's price and its sale.
    void DisplayBooster(BoosterType boost, int quantity, int overridePrice);
    void SetupFTUEMode() { m_isFtueMode = true; }
    [[nodiscard]] Node* attachPoint() const { return m_attachPoint.Get(); }

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroStart() override;
    void OnOutroEnd() override;

private:
    void RefreshCoins();
    void ApplyMode();

    Ref<Text> m_boosterName;
    Ref<Text> m_coinCost;
    Ref<Text> m_coinCostStruck;
    Ref<Text> m_description;
    Ref<Text> m_playerCoins;
    Ref<Image> m_boosterIcon;
    Ref<Node> m_normalGroup;
    Ref<Node> m_tutorialGroup;
    Ref<Text> m_extraBubblesText;
    Ref<Text> m_quantityText;
    Ref<Node> m_attachPoint;
    bool m_isFtueMode = false;
};

} // namespace Vektal
