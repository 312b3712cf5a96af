/*
 * Holds what the drawer's panes have in common: finding the scroller, deactivating at start, and a
 * chain of two explaining cards. Closing the first card opens the second, and `m_infoPopup` holds
 * the card whose close is awaited. Both steps subscribe with this pane as owner, so
 * `RemoveAll(this)` takes back just its own handlers.
 */
#include "Blimks/Village/Panes/CollectionPane.h"

#include "Blimks/Village/Panes/PaneScroller.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void CollectionPane::Describe(Fields<CollectionPane>& fields) {
    fields.Add("m_scroller", &CollectionPane::m_scroller);
}

PaneScroller* CollectionPane::Scroller() const {
    // Looked up once and kept; a lookup that finds nothing is tried again on the next call.
    if (!m_scroller) {
        m_scroller = GetNode()->GetComponentInChildren<PaneScroller>(true);
    }
    return m_scroller;
}

void CollectionPane::Start() {
    // The drawer shows the pane when its tab is chosen. A pane must be active as the scene is loaded, or its first
    // showing would come before this and close it again.
    if (!m_shown) {
        GetNode()->SetActive(false);
    }
}

void CollectionPane::OpenInfoPopups() {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<FtueStoreBlimkPopUp>("FtueStoreBlimkPopUp") : nullptr;
    if (popup == nullptr) {
        return;
    }
    m_infoPopup = popup;
    // Drops an earlier subscription first, so that opening the cards twice does not run the
    // handler twice.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &CollectionPane::FtueStoreBlimkPopUpOnCloseEvent);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void CollectionPane::FtueStoreBlimkPopUpOnCloseEvent() {
    IPopupService* popups = NewPopupService::Instance();
    if (m_infoPopup) {
        // Unsubscribed before it is closed, so that this close cannot call the handler again.
        m_infoPopup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(m_infoPopup.Get());
    }
    auto* popup = popups->GetPopup<FtuePlaceBlimkPopup>("FtuePlaceBlimkPopUp");
    m_infoPopup = popup;
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &CollectionPane::FtuePlaceBlimkPopupOnCloseEvent);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void CollectionPane::FtuePlaceBlimkPopupOnCloseEvent() {
    if (m_infoPopup) {
        m_infoPopup->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_infoPopup.Get());
    }
    m_infoPopup = nullptr;
}

} // namespace Vektal
