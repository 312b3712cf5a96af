#pragma once

#include "BubbleShooterFramework/Popups/IPopup.h"
#include "BubbleShooterFramework/Util/HiddenRenderers.h"
#include "engine/Render/Canvas.h"

namespace Vektal {

/// What `AnimatorPopup` and `TweenerPopup` share: the flags, the four steps with their events, hiding and the back key.
/// An override of a step, of `Start` or of `Update` calls the base.
class BasePopup : public Component, public IPopup {
public:
    static void Describe(Fields<BasePopup>& fields);

    void Start() override;
    void Update() override;

    [[nodiscard]] bool IsOn() const override { return m_isOn; }
    void SetIsOn(bool on) override;
    [[nodiscard]] bool IsInteractable() const override { return m_interactable; }
    void SetInteractable(bool interactable) override;
    [[nodiscard]] bool IsTransitioningIn() const final { return m_isTransitioningIn; }
    [[nodiscard]] bool IsTransitioningOut() const final { return m_isTransitioningOut; }
    [[nodiscard]] Node* GameObject() const final { return GetNode(); }
    void ResetPopup() override;
    [[nodiscard]] std::string ToString() const override;

    // Each runs its step, then raises its event.
    void DispatchIntroStartEvent();
    void DispatchIntroEndEvent();
    void DispatchOutroStartEvent();
    void DispatchOutroEndEvent();

protected:
    virtual void OnIntroStart();
    virtual void OnIntroEnd();
    virtual void OnOutroStart();
    virtual void OnOutroEnd();
    virtual void OnBackButton() {}
    virtual void Show() { m_renderers.Show(); }
    virtual void Hide() { m_renderers.Hide(*GetNode()); }

    void SetIsTransitioningIn(bool transitioning) { m_isTransitioningIn = transitioning; }
    void SetIsTransitioningOut(bool transitioning) { m_isTransitioningOut = transitioning; }
    /// It is on, at rest and interactable.
    [[nodiscard]] bool AcceptsInput() const { return IsOn() && !IsTransitioning() && IsInteractable(); }

    /// The one that was named, or else its own node's.
    [[nodiscard]] CanvasGroup* GetCanvasGroup() const;

private:
    Routine HideUnlessTurnedOn();
    void SetGroupInteractable(bool interactable) const;

    Ref<CanvasGroup> m_canvasGroup;
    HiddenRenderers m_renderers;
    bool m_isOn = false;
    bool m_interactable = true;
    bool m_isTransitioningIn = false;
    bool m_isTransitioningOut = false;
};

} // namespace Vektal
