#pragma once

#include "BubbleShooterFramework/Popups/IPopup.h"

namespace Vektal {

/// A plain stack of popups that its scene already holds, without the popup service's queue. When an outro ends, the
/// popup that is then on top opens.
class PopupManager : public Component {
public:
    /// Puts it on top; it opens at once only if it is alone there.
    void QueuePopup(IPopup* popup);
    /// The popup below closes and stays on the stack.
    void OpenAndGoToFrontOfQueue(IPopup* popup) { PushOverPrevious(popup, false); }
    /// The popup below closes for good. Only one call a frame counts.
    void OpenPopupAndClosePrevious(IPopup* popup);
    void ClosePopup(IPopup* popup);
    /// Forgets the popups without touching them.
    void Reset();

    [[nodiscard]] IPopup* ActivePopup() const { return m_popupStack.empty() ? nullptr : m_popupStack.back().Get(); }
    [[nodiscard]] bool IsTransitioningIn() const { return m_isTransitioningIn; }
    [[nodiscard]] bool IsTransitioningOut() const { return m_isTransitioningOut; }
    [[nodiscard]] bool IsTransitioning() const { return m_isTransitioningIn || m_isTransitioningOut; }

    Event<IPopup*> PopupIntroStartEvent;
    Event<IPopup*> PopupIntroEndEvent;
    Event<IPopup*> PopupOutroStartEvent;
    Event<IPopup*> PopupOutroEndEvent;

private:
    void Push(IPopup* popup);
    void PushOverPrevious(IPopup* popup, bool removePrevious);
    void Open(IPopup* popup);
    void Close(IPopup* popup, bool remove);
    [[nodiscard]] bool IsOnStack(IPopup* popup) const;
    void HandleIntroEnd(IPopup* popup);
    void HandleOutroEnd(IPopup* popup);

    std::vector<Ref<IPopup>> m_popupStack;
    Ref<IPopup> m_removeWhenOutroEnds;
    std::int64_t m_frameLastPopupOpened = -1;
    bool m_isTransitioningIn = false;
    bool m_isTransitioningOut = false;
};

} // namespace Vektal
