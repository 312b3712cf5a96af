#pragma once

#include "BubbleShooterFramework/Popups/DismissablePopup.h"

namespace Vektal {

/// A dialog with a close button. It never closes itself: whoever opened it hears `CloseEvent` and asks the service.
class ClosePopup : public DismissablePopup {
public:
    static void Describe(Fields<ClosePopup>& fields);

    void OnEnable() override { Listen(m_closeButton, &ClosePopup::OnCloseClicked); }
    void OnDisable() override { StopListening(m_closeButton, &ClosePopup::OnCloseClicked); }

    /// Acts as a press of the close button.
    void DispatchCloseEvent() { OnCloseClicked(); }

    Event<> CloseEvent;

protected:
    virtual void OnCloseClicked() { CloseEvent.Invoke(); }
    void Dismiss() override { OnCloseClicked(); }

    Ref<Button> m_closeButton;
};

} // namespace Vektal
