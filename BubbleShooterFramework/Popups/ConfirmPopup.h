#pragma once

#include "BubbleShooterFramework/Popups/DismissablePopup.h"

namespace Vektal {

/// A dialog with one button; dismissing it confirms it. It never closes itself.
class ConfirmPopup : public DismissablePopup {
public:
    static void Describe(Fields<ConfirmPopup>& fields);

    void OnEnable() override { Listen(m_confirmButton, &ConfirmPopup::OnConfirmClicked); }
    void OnDisable() override { StopListening(m_confirmButton, &ConfirmPopup::OnConfirmClicked); }

    void HideConfirmButton() { SetConfirmButtonActive(false); }
    void ShowConfimButton() { SetConfirmButtonActive(true); }

    Event<> ConfirmEvent;

protected:
    virtual void OnConfirmClicked() { ConfirmEvent.Invoke(); }
    void Dismiss() override { OnConfirmClicked(); }

    Ref<Button> m_confirmButton;

private:
    void SetConfirmButtonActive(bool active);
};

/// A dialog with a second button; dismissing it cancels it.
class ConfirmCancelPopup : public ConfirmPopup {
public:
    static void Describe(Fields<ConfirmCancelPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Acts as a press of the cancel button.
    void DispatchCancelEvent() { OnCloseClicked(); }

    Event<> CancelEvent;

protected:
    virtual void OnCloseClicked() { CancelEvent.Invoke(); }
    void Dismiss() override { OnCloseClicked(); }

    Ref<Button> m_closeButton;
};

} // namespace Vektal
