/*
 * Turns the back button and a tap outside the listed areas into Dismiss, as long as input is
 * accepted. Update follows the press from frame to frame and keeps in one flag whether it has
 * stayed outside.
 */
#include "BubbleShooterFramework/Popups/DismissablePopup.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Pointer/EventSystem.h"

namespace Vektal {

void DismissablePopup::Describe(Fields<DismissablePopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("dismissOnBackButton", &DismissablePopup::m_dismissOnBackButton);
    fields.Add("dismissOnTapOutsideUICollider", &DismissablePopup::m_dismissOnTapOutsideUICollider);
    fields.Add("uiColliders", &DismissablePopup::m_uiColliders);
}

void DismissablePopup::Update() {
    AnimatorPopup::Update();
    if (m_dismissOnTapOutsideUICollider && AcceptsInput() && !m_uiColliders.empty()) {
        WatchForTapOutside();
    } else {
        // A press begun before input was blocked must not dismiss later.
        m_wasOutsideUIOnTouchStart = false;
    }
}

void DismissablePopup::OnBackButton() {
    if (m_dismissOnBackButton && AcceptsInput()) {
        Dismiss();
    }
}

// The first finger acts as the mouse, so this serves for touch too.
void DismissablePopup::WatchForTapOutside() {
    // Tested again each frame while set, so a finger that slides onto an area clears it until the
    // next press.
    if (Input::GetMouseButtonDown() || m_wasOutsideUIOnTouchStart) {
        m_wasOutsideUIOnTouchStart = IsPointerOutside();
    }
    if (!Input::GetMouseButton() && std::exchange(m_wasOutsideUIOnTouchStart, false) && Input::GetMouseButtonUp()) {
        OnTapOutsideUICollider();
    }
}

bool DismissablePopup::IsPointerOutside() const {
    return std::ranges::none_of(m_uiColliders, [](const Ref<Node>& area) {
        // Unset and inactive areas count for nothing.
        return area && area->IsActiveInHierarchy() &&
               EventSystem::RectContainsScreenPoint(*area, Input::MousePosition());
    });
}

} // namespace Vektal
