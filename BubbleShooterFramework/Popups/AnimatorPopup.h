#pragma once

#include "BubbleShooterFramework/Popups/BasePopup.h"
#include "engine/Animation/Animator.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

/// A popup whose intro and outro are states of an animator, marked with the two behaviours below.
class AnimatorPopup : public BasePopup {
public:
    static void Describe(Fields<AnimatorPopup>& fields);

    void SetIsOn(bool on) override;

    [[nodiscard]] bool HasOkButton() const { return m_okButton != nullptr; }
    /// `action` runs on the next click of the OK button only.
    void RegisterOkPressed(std::function<void()> action);
    /// As a tap on the OK button, where there is one.
    void PressOkButton();

protected:
    void Show() override;
    void Hide() override;
    /// The one that was named, or else its own node's.
    [[nodiscard]] Animator* GetAnimator() const { return m_animator ? m_animator.Get() : GetComponent<Animator>(); }
    void ClearButtonListeners();

private:
    Ref<Animator> m_animator;
    std::string m_isOnParameter = "IsOn";
    Ref<Button> m_okButton;
    std::vector<Subscription> m_okListeners;
};

class AnimatorPopupIntro : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override;
    void OnStateExit(Animator& animator) const override;
};

class AnimatorPopupOutro : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override;
    void OnStateExit(Animator& animator) const override;
};

/// The layer that darkens what lies under the popups. Its animator alone fades it out.
class DimPopup : public AnimatorPopup {
protected:
    void OnOutroStart() override { SetIsOn(false); }
    void OnOutroEnd() override {}
};

} // namespace Vektal
