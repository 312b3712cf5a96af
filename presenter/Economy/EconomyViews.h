#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Component.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"
#include "platform/Cloud/IEconomy.h"

namespace Vektal {

class Text;

// Views of the cloud economy. They fetch nothing: their owner feeds them.

/// The balance of one currency.
class CurrencyItemView : public Component {
public:
    static void Describe(Fields<CurrencyItemView>& fields);

    void SetBalance(int64_t balance) const;

    std::string definitionId;

private:
    Ref<Text> m_balanceField;
};

/// Passes balances on to the `CurrencyItemView`s that were below it when it woke.
class CurrencyHudView : public Component {
public:
    void Awake() override;

    /// Views of other currencies keep their text.
    void SetBalances(const std::vector<PlayerBalance>& balances) const;
    void SetBalance(std::string_view currencyId, int64_t balance) const;
    void ClearBalances() const;
    /// The first for that currency, or null.
    [[nodiscard]] CurrencyItemView* GetCurrencyItemView(std::string_view currencyId) const;

private:
    std::vector<Ref<CurrencyItemView>> m_currencyItemViews;
};

/// Marks an entry of an `InventoryHudView`. All entries look alike.
class InventoryItemView : public Component {};

/// An entry for each item that the player holds.
class InventoryHudView : public Component {
public:
    static void Describe(Fields<InventoryHudView>& fields);

    /// Without a list it is just emptied.
    void Refresh(const std::optional<std::vector<PlayersInventoryItem>>& items) const;
    void RemoveAll() const;

private:
    Prefab m_inventoryItemPrefab;
    Ref<Node> m_itemListParentTransform;
};

/// Feeds the views below it in the popup browser, after a test grant and a purchase that give them something to show.
class EconomyViewsSample : public Component, public IPopupSample {
public:
    static void Describe(Fields<EconomyViewsSample>& fields);

    void FillWithSampleData() override { Fill(); }

private:
    Task<> Fill();

    std::string m_currency;
    int m_grant = 0;
    std::string m_purchase;
};

} // namespace Vektal
