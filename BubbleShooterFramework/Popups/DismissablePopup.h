#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"

namespace Vektal {

/// What `ClosePopup` and `ConfirmPopup` share: if so set, the back key and a tap outside its areas dismiss it.
class DismissablePopup : public AnimatorPopup {
public:
    static void Describe(Fields<DismissablePopup>& fields);

    void Update() override;

protected:
    /// Raises the event that asks for it to be closed.
    virtual void Dismiss() = 0;
    void OnBackButton() override;
    virtual void OnTapOutsideUICollider() { Dismiss(); }

    /// For `OnEnable` and `OnDisable`; a button that is not set is ignored.
    template <class Method>
    void Listen(Button* button, Method method) {
        if (button != nullptr) {
            button->ClickEvent.Add(Self(method), method);
        }
    }
    template <class Method>
    void StopListening(Button* button, Method method) {
        if (button != nullptr) {
            button->ClickEvent.Remove(this, method);
        }
    }

    bool m_dismissOnBackButton = true;
    bool m_dismissOnTapOutsideUICollider = false;

private:
    template <class Derived>
    Derived* Self(void (Derived::* /*method*/)()) {
        return static_cast<Derived*>(this);
    }
    void WatchForTapOutside();
    [[nodiscard]] bool IsPointerOutside() const;

    std::vector<Ref<Node>> m_uiColliders;
    bool m_wasOutsideUIOnTouchStart = false;
};

} // namespace Vektal
