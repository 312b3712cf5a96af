#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"

namespace Vektal {

/// A dialog that a tap anywhere asks to close, once its intro has ended.
class TapToClosePopup : public AnimatorPopup {
public:
    static void Describe(Fields<TapToClosePopup>& fields);

    void Update() override;
    void ResetPopup() override;

    Event<> CloseEvent;

protected:
    void OnIntroEnd() override;
    void OnOutroStart() override;
    void OnBackButton() override;
    virtual void OnTap() { CloseEvent.Invoke(); }

    bool m_dismissOnBackButton = true;
    bool m_tappable = false;
};

} // namespace Vektal
