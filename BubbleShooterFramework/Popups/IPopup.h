#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// A dialog that is shown with an intro and hidden with an outro. The popup service drives popups only through this.
class IPopup {
public:
    virtual ~IPopup() = default;

    /// Whether it is meant to be shown. Setting it starts the intro or the outro.
    [[nodiscard]] virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;
    [[nodiscard]] virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    [[nodiscard]] virtual bool IsTransitioningIn() const = 0;
    [[nodiscard]] virtual bool IsTransitioningOut() const = 0;
    [[nodiscard]] virtual Node* GameObject() const = 0;
    /// Hides it at once and ends any transition, without events.
    virtual void ResetPopup() = 0;
    [[nodiscard]] virtual std::string ToString() const = 0;
    /// Makes, while it is still inactive, the parts that it would otherwise make only once it is shown, so that their
    /// pictures are on the GPU before its first frame. A popup whose parts all stand in its prefab makes nothing.
    virtual void MakeParts() {}

    [[nodiscard]] bool IsTransitioning() const { return IsTransitioningIn() || IsTransitioningOut(); }
    [[nodiscard]] bool IsGameObjectActive() const { return GameObject()->IsActiveSelf(); }
    void SetGameObjectActive(bool active) const { GameObject()->SetActive(active); }
    /// Takes all of the owner's handlers off the four events.
    void RemoveListener(const Object* owner) {
        for (auto* event : {&IntroStartEvent, &IntroEndEvent, &OutroStartEvent, &OutroEndEvent}) {
            event->RemoveAll(owner);
        }
    }

    Event<IPopup*> IntroStartEvent;
    Event<IPopup*> IntroEndEvent;
    Event<IPopup*> OutroStartEvent;
    Event<IPopup*> OutroEndEvent;
};

} // namespace Vektal
