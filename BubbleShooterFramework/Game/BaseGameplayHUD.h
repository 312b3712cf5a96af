#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class BubbleShooter;
class Button;
class Canvas;
class CanvasGroup;

/// The base of the in-level HUD: it knows the shooter and owns the pause button.
class BaseGameplayHUD : public Component {
public:
    static void Describe(Fields<BaseGameplayHUD>& fields);

    virtual void Init(BubbleShooter* bubbleShooter);
    void OnDestroy() override { UnBind(); }

    [[nodiscard]] BubbleShooter* GetBubbleShooter() const;
    /// True once play has started.
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn) { m_isOn = isOn; }
    [[nodiscard]] bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Does nothing while pausing is locked.
    void OnPauseClicked();

    Event<> PauseButtonClickEvent;

protected:
    virtual void Setup() {}
    virtual void Bind();
    virtual void UnBind();
    virtual void SetPauseButtonInteractable(bool interactable);

    Ref<Button> m_pauseButton;
    Ref<Canvas> m_canvas;
    Ref<CanvasGroup> m_canvasGroup;

private:
    Ref<BubbleShooter> m_bubbleShooter;
    bool m_isOn = false;
    bool m_interactable = false;
};

} // namespace Vektal
