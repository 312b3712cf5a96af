#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

class PlayerDataManager;
class Text;
class Toggle;

/// The coin counter, with its shortcut to the shop. Back on the map after a level it first shows the balance without
/// that level's coins, and counts them up once the avatar has appeared. It lives with its screen.
class CoinsPanelController : public Component {
public:
    static void Describe(Fields<CoinsPanelController>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void GoToShop();
    /// For when the map's avatar has appeared.
    void ShowCoinsFeedback();
    /// The coin animation ends with this: it shows the true balance, and nothing is pending any more.
    void ReceiveCoins();
    void UpdateCoinsAmount(std::string_view coins, bool addCoin);

    Ref<Text> amountText;
    /// These start the animations.
    Event<> OnAddedCoin;
    Event<> OnRemovedCoin;

private:
    void UpdateOnAddCoinsAmount();
    void UpdateOnRemoveCoinsAmount();
    void ShowBalance();

    Ref<Toggle> m_shopTab;
    Ref<PlayerDataManager> m_playerDataManager;
    bool m_coinsAreFlying = false;
};

} // namespace Vektal
