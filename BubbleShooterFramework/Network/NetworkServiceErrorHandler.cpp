/*
 * Turns a broadcast report of a lost connection into one popup, and runs the reporter's callback
 * when the player closes it. The static event reaches this component only between `OnEnable` and
 * `OnDisable`. Showing hooks the dialog's `CloseEvent` and stores the callback; closing unhooks
 * it, closes the dialog through the popup service and then runs what was stored.
 */
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

ClosePopup* FindDialog(const std::string& key) {
    IPopupService* service = NewPopupService::Instance();
    return service != nullptr ? service->GetPopup<ClosePopup>(key) : nullptr;
}

} // namespace

void NetworkServiceErrorHandler::Describe(Fields<NetworkServiceErrorHandler>& fields) {
    fields.Add("m_noInternetPopup", &NetworkServiceErrorHandler::m_noInternetPopup);
}

void NetworkServiceErrorHandler::OnEnable() {
    GenericNoInternetEvent.Add(this, &NetworkServiceErrorHandler::ShowNoInternetPopup);
}

void NetworkServiceErrorHandler::OnDisable() {
    GenericNoInternetEvent.RemoveAll(this);
}

void NetworkServiceErrorHandler::ShowNoInternetPopup(const Action& onPopupClosedCallback) {
    ConnectionLostEvent.Invoke();
    if (ClosePopup* dialog = FindDialog(m_noInternetPopup)) {
        // A second report can come while the dialog is still hooked from the first. Without this,
        // one press of the close button would have two listeners here.
        dialog->CloseEvent.RemoveAll(this);
        dialog->CloseEvent.Add(this, &NetworkServiceErrorHandler::CloseNoInternetPopup);
        m_onPopupClosedCallback = onPopupClosedCallback;
        NewPopupService::Instance()->OpenAndGoToFrontOfQueue(dialog);
    }
}

void NetworkServiceErrorHandler::CloseNoInternetPopup() {
    if (ClosePopup* dialog = FindDialog(m_noInternetPopup)) {
        dialog->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(dialog);
        // Taken out first: a callback that retries and fails again stores the next one.
        if (const Action callback = std::exchange(m_onPopupClosedCallback, nullptr)) {
            callback();
        }
    }
}

} // namespace Vektal
