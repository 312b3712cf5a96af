/*
 * Shows currency balances and inventory entries that are passed in from outside. CurrencyHudView
 * matches each balance to its item views by currency id, while InventoryHudView rebuilds its
 * entries from scratch on every refresh. EconomyViewsSample drives both: it changes the account
 * through the economy services, fetches the result and hands it to the views below it.
 */
#include "presenter/Economy/EconomyViews.h"

#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "platform/Platform.h"
#include "services/CloudServices/CoreServices.h"
#include "services/CloudServices/EconomyController.h"

namespace Vektal {

void CurrencyItemView::Describe(Fields<CurrencyItemView>& fields) {
    fields.Add("definitionId", &CurrencyItemView::definitionId);
    fields.Add("balanceField", &CurrencyItemView::m_balanceField);
}

void CurrencyItemView::SetBalance(int64_t balance) const {
    m_balanceField->SetText(std::to_string(balance));
}

void CurrencyHudView::Awake() {
    // The list is taken once, so an item view added below this node later gets no balances.
    const auto views = GetNode()->GetComponentsInChildren<CurrencyItemView>();
    m_currencyItemViews.assign(views.begin(), views.end());
}

void CurrencyHudView::SetBalances(const std::vector<PlayerBalance>& balances) const {
    std::vector<std::string> summary;
    for (const auto& [currencyId, balance] : balances) {
        // Zero balances are left out of the log line but still reach their views. With gold at 5
        // and gems at 0 the log says "gold:5", and the gems view changes to 0.
        if (balance > 0) {
            summary.push_back(fmt::format("{}:{}", currencyId, balance));
        }
        SetBalance(currencyId, balance);
    }
    if (summary.empty()) {
        Log::Info("Currency balances updated -- none found.");
    } else {
        Log::Info("Currency balances updated. Value(s): {}", Strings::Join(summary, ", "));
    }
}

void CurrencyHudView::SetBalance(std::string_view currencyId, int64_t balance) const {
    // The loop runs on after a match, so several views may show the same currency. An id without a
    // view is ignored.
    for (const auto& view : m_currencyItemViews) {
        if (view->definitionId == currencyId) {
            view->SetBalance(balance);
        }
    }
}

void CurrencyHudView::ClearBalances() const {
    for (const auto& view : m_currencyItemViews) {
        view->SetBalance(0);
    }
}

CurrencyItemView* CurrencyHudView::GetCurrencyItemView(std::string_view currencyId) const {
    const auto found =
        std::ranges::find_if(m_currencyItemViews, [&](const auto& view) { return view->definitionId == currencyId; });
    return found != m_currencyItemViews.end() ? found->Get() : nullptr;
}

void InventoryHudView::Describe(Fields<InventoryHudView>& fields) {
    fields.Add("inventoryItemPrefab", &InventoryHudView::m_inventoryItemPrefab);
    fields.Add("itemListParentTransform", &InventoryHudView::m_itemListParentTransform);
}

void InventoryHudView::Refresh(const std::optional<std::vector<PlayersInventoryItem>>& items) const {
    // Checked before RemoveAll, which uses the parent without a test of its own.
    if (!m_inventoryItemPrefab || !m_itemListParentTransform) {
        return;
    }
    RemoveAll();
    // A missing list and an empty one both leave no entries, but only the empty one is logged,
    // with a count of 0.
    if (!items) {
        return;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        Instantiate(m_inventoryItemPrefab, m_itemListParentTransform);
    }
    Log::Info("Inventory items retrieved and updated. Total inventory item count: {}", items->size());
}

void InventoryHudView::RemoveAll() const {
    // Takes away every child, whatever its type, so the parent should hold nothing but entries.
    // They have to be gone at once because Refresh adds the new ones to the same parent right
    // after.
    for (Node* entry : m_itemListParentTransform->Children()) {
        DestroyImmediate(entry);
    }
}

void EconomyViewsSample::Describe(Fields<EconomyViewsSample>& fields) {
    fields.Add("currency", &EconomyViewsSample::m_currency);
    fields.Add("grant", &EconomyViewsSample::m_grant);
    fields.Add("purchase", &EconomyViewsSample::m_purchase);
}

Task<> EconomyViewsSample::Fill() {
    constexpr int itemsPerFetch = 8;
    co_await CoreServices::Connect();
    // The grant comes before the purchase so that its currency can help to pay for it, and the
    // fetches come last so that they reflect both.
    co_await EconomyController::Instance()->GrantDebugCurrency(m_currency, m_grant);
    co_await EconomyController::Instance()->MakeVirtualPurchase(m_purchase);
    const auto balances = co_await Platform::Economy().GetBalances(itemsPerFetch);
    const auto items = co_await Platform::Economy().GetInventory(itemsPerFetch);
    // The views are touched only after every call has come back; if one throws, they keep what
    // they showed.
    GetComponentInChildren<CurrencyHudView>()->SetBalances(balances);
    GetComponentInChildren<InventoryHudView>()->Refresh(items);
}

} // namespace Vektal
