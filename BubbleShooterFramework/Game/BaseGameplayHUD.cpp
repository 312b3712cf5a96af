/*
 * Passes clicks on the pause button on as PauseButtonClickEvent, provided that pausing is not
 * locked. Init attaches the handler and OnDestroy detaches it; a HUD without a pause button skips
 * both.
 */
#include "BubbleShooterFramework/Game/BaseGameplayHUD.h"

#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

void BaseGameplayHUD::Describe(Fields<BaseGameplayHUD>& fields) {
    fields.Add("m_pauseButton", &BaseGameplayHUD::m_pauseButton);
    fields.Add("m_canvas", &BaseGameplayHUD::m_canvas);
    fields.Add("m_canvasGroup", &BaseGameplayHUD::m_canvasGroup);
}

void BaseGameplayHUD::Init(BubbleShooter* bubbleShooter) {
    m_bubbleShooter = bubbleShooter;
    // The shooter is stored first, so that overrides of Setup and Bind can already reach it
    // through GetBubbleShooter.
    Setup();
    Bind();
}

BubbleShooter* BaseGameplayHUD::GetBubbleShooter() const {
    return m_bubbleShooter;
}

void BaseGameplayHUD::Bind() {
    if (m_pauseButton) {
        m_pauseButton->ClickEvent.Add(this, &BaseGameplayHUD::OnPauseClicked);
    }
}

void BaseGameplayHUD::UnBind() {
    if (m_pauseButton) {
        m_pauseButton->ClickEvent.Remove(this, &BaseGameplayHUD::OnPauseClicked);
    }
}

void BaseGameplayHUD::SetInteractable(bool interactable) {
    m_interactable = interactable;
    SetPauseButtonInteractable(interactable);
}

void BaseGameplayHUD::SetPauseButtonInteractable(bool interactable) {
    if (m_pauseButton) {
        m_pauseButton->SetInteractable(interactable);
    }
}

void BaseGameplayHUD::OnPauseClicked() {
    // Asked at the moment of the click, so a direct call of this method obeys the lock as well,
    // whatever state the button shows.
    if (!InputLocker::IsLocked(InputLocker::Inputs::PAUSE)) {
        PauseButtonClickEvent.Invoke();
    }
}

} // namespace Vektal
