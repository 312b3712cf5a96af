#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// Shows the one no-internet dialog while it is enabled. The popup service's prefab holds one, so scenes need none.
class NetworkServiceErrorHandler : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<NetworkServiceErrorHandler>& fields);

    /// How any feature reports that it has no connection. Only the latest callback runs when the dialog is closed.
    static void CallGenericNoInternetEvent(const Action& onPopupClosedCallback = {}) {
        GenericNoInternetEvent.Invoke(onPopupClosedCallback);
    }

    void OnEnable() override;
    void OnDisable() override;

    void ShowNoInternetPopup(const Action& onPopupClosedCallback);
    void CloseNoInternetPopup();

    static inline Event<Action> GenericNoInternetEvent;
    /// Raised each time the dialog is about to be shown.
    static inline Event<> ConnectionLostEvent;

private:
    std::string m_noInternetPopup = "FbNoInternetPopup";
    Action m_onPopupClosedCallback;
};

} // namespace Vektal
