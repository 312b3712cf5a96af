/*
 * Holds a set of lock ids and lets its button be used only while that set is empty. The button is
 * updated at the start and whenever an id is really added or removed.
 */
#include "BubbleShooterFramework/Widgets/ButtonLocker.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void ButtonLocker::Describe(Fields<ButtonLocker>& fields) {
    fields.Add("m_button", &ButtonLocker::m_button);
}

Button* ButtonLocker::GetButton() const {
    return m_button;
}

void ButtonLocker::AddLock(const std::string& lockId) {
    // Locks are not counted: adding the same id twice still takes a single RemoveLock to undo.
    if (!lockId.empty() && m_lockers.insert(lockId).second) {
        UpdateButtonInteractable();
    }
}

void ButtonLocker::RemoveLock(const std::string& lockId) {
    if (m_lockers.erase(lockId) > 0) {
        UpdateButtonInteractable();
    }
}

void ButtonLocker::UpdateButtonInteractable() {
    if (m_button) {
        m_button->SetInteractable(!IsLocked());
    }
}

} // namespace Vektal
