/*
 * Keeps a stack of popups and moves between them by their intro and outro events. QueuePopup opens
 * a popup at once only when it is alone on the stack; otherwise it waits there until
 * HandleOutroEnd opens whatever is then on top. Opening over the previous one therefore closes
 * that one first, and its outro leads to the new one.
 */
#include "BubbleShooterFramework/Popups/PopupManager.h"

#include "engine/Core/Time.h"

namespace Vektal {

void PopupManager::QueuePopup(IPopup* popup) {
    Push(popup);
    if (m_popupStack.size() == 1) {
        Open(popup);
    }
}

void PopupManager::OpenPopupAndClosePrevious(IPopup* popup) {
    // Only the first call in a frame is taken.
    if (Time::Frame() > m_frameLastPopupOpened) {
        m_frameLastPopupOpened = Time::Frame();
        PushOverPrevious(popup, true);
    }
}

void PopupManager::ClosePopup(IPopup* popup) {
    if (popup != nullptr && IsOnStack(popup)) {
        Close(popup, true);
    }
}

void PopupManager::Reset() {
    m_isTransitioningIn = false;
    m_isTransitioningOut = false;
    m_popupStack.clear();
    m_removeWhenOutroEnds = nullptr;
}

void PopupManager::Push(IPopup* popup) {
    // Pushing a popup again would otherwise add the handlers twice and report each event twice.
    popup->RemoveListener(this);
    popup->IntroStartEvent.Add(this, [this](IPopup* started) { PopupIntroStartEvent.Invoke(started); });
    popup->IntroEndEvent.Add(this, &PopupManager::HandleIntroEnd);
    popup->OutroStartEvent.Add(this, [this](IPopup* started) { PopupOutroStartEvent.Invoke(started); });
    popup->OutroEndEvent.Add(this, &PopupManager::HandleOutroEnd);
    std::erase_if(m_popupStack, [&](const Ref<IPopup>& entry) { return !entry || entry == popup; });
    m_popupStack.emplace_back(popup);
}

void PopupManager::PushOverPrevious(IPopup* popup, bool removePrevious) {
    QueuePopup(popup);
    if (m_popupStack.size() > 1) {
        // The new popup is last, so with {A, B} this closes A at index 0.
        Close(m_popupStack[m_popupStack.size() - 2], removePrevious);
    }
}

void PopupManager::Open(IPopup* popup) {
    popup->SetGameObjectActive(true);
    if (!IsTransitioning()) {
        m_isTransitioningIn = true;
        popup->SetIsOn(true);
    }
}

void PopupManager::Close(IPopup* popup, bool remove) {
    // One that is waiting underneath has no outro to play, and none to wait for.
    if (!popup->IsOn() && !popup->IsTransitioning()) {
        if (remove) {
            std::erase(m_popupStack, popup);
            popup->RemoveListener(this);
        }
        return;
    }
    if (remove && !m_removeWhenOutroEnds) {
        m_removeWhenOutroEnds = popup;
    }
    m_isTransitioningOut = true;
    popup->SetIsOn(false);
}

bool PopupManager::IsOnStack(IPopup* popup) const {
    return std::find(m_popupStack.begin(), m_popupStack.end(), popup) != m_popupStack.end();
}

void PopupManager::HandleIntroEnd(IPopup* popup) {
    m_isTransitioningIn = false;
    PopupIntroEndEvent.Invoke(popup);
    // Another popup was pushed during this intro, so this one goes straight into its outro.
    if (!m_popupStack.empty() && popup != ActivePopup()) {
        Close(popup, true);
    }
}

void PopupManager::HandleOutroEnd(IPopup* popup) {
    m_isTransitioningOut = false;
    if (m_removeWhenOutroEnds == popup) {
        // It must leave the stack before the top is read below, or it could be opened again.
        std::erase(m_popupStack, popup);
        m_removeWhenOutroEnds = nullptr;
    }
    // One that stays on the stack keeps its handlers for its next opening.
    if (!IsOnStack(popup)) {
        popup->RemoveListener(this);
    }
    PopupOutroEndEvent.Invoke(popup);
    popup->SetGameObjectActive(false);
    if (IPopup* top = ActivePopup(); top != nullptr && !top->IsOn()) {
        Open(top);
    }
}

} // namespace Vektal
