/*
 * Opens the coin store popup for a script and reads back what it offers. Command and reading each
 * look the popup up afresh through `Store()`, so nothing is kept here between calls. The command
 * returns only once the popup service has stopped transitioning, so a reading that follows it
 * meets a settled store.
 */
#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/CoinStore/CoinStoreViews.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

namespace {

// Null both without a popup service and when the service yields no such popup, so callers must
// check.
CoinStorePopupV2* Store() {
    IPopupService* popups = NewPopupService::Instance();
    return popups != nullptr ? popups->GetPopup<CoinStorePopupV2>("CoinStoreV2Popup") : nullptr;
}

/// `coin-store [normal | conversion | bundle ID]`: the coin store opens there, closing when its close button is hit.
void OpenStore(Driver& driver, const Words& words) {
    driver.Game();
    CoinStorePopupV2* store = Store();
    if (store == nullptr) {
        throw DriverError("there is no coin store");
    }
    const std::string where = words.Count() > 0 ? words.Text(0) : "normal";
    // Any other word falls back to the normal location without an error.
    store->SetShowLocation(where == "conversion" ? ViewLocation::CoinConversion
                           : where == "bundle"   ? ViewLocation::BundleId
                                                 : ViewLocation::Normal);
    // Set on each call, so an ID from an earlier `bundle` does not linger.
    store->SetShowBundleId(where == "bundle" && words.Count() > 1 ? words.Text(1) : "");
    IPopupService* popups = NewPopupService::Instance();
    // The store itself is the subscription's key: removing first keeps repeated opens from
    // stacking handlers that would each close the popup.
    store->CloseEvent.RemoveAll(store);
    store->CloseEvent.Add(store, [popups, store] { popups->ClosePopup(store); });
    popups->OpenAndGoToFrontOfQueue(store);
    driver.WaitUntil([popups] { return !popups->IsTransitioning(); }, "the coin store");
}

/// The items that the view on show offers, by id, in its order.
std::string ShownItems(const std::string& detail) {
    if (detail != "items") {
        throw DriverError("coin-store." + detail + " is no reading");
    }
    CoinStorePopupV2* store = Store();
    if (store == nullptr || !store->GetNode()->IsActiveInHierarchy()) {
        return "none";
    }
    // The long view is read whenever the short one is absent or inactive.
    CoinStorePopupView* view = store->shortView();
    if (view == nullptr || !view->GetNode()->IsActiveSelf()) {
        view = store->longView();
    }
    std::string shown;
    for (const Ref<CoinStoreButton>& button : view->buttons()) {
        if (button && button->GetNode()->IsActiveSelf() && button->storeItemData() != nullptr) {
            shown += (shown.empty() ? "" : ",") + button->storeItemData()->id;
        }
    }
    // An open store with no items reads the same as a closed one.
    return shown.empty() ? "none" : shown;
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["coin-store"] = OpenStore;
    vocabulary.readings["coin-store"] = ShownItems;
});

} // namespace

} // namespace Vektal
