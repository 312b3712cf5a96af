#include "Blimks/Shell/ExitOnBackKey.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/Toggle.h"

namespace Vektal {

namespace {

/// Over the scene's own levels too: the map hub that the village opened leads back to the village also after a level.
PerRun<bool> s_openedAsAWayOn{false};

} // namespace

void ExitOnBackKey::Describe(Fields<ExitOnBackKey>& fields) {
    fields.Add("home", &ExitOnBackKey::m_home);
    fields.Add("back", &ExitOnBackKey::m_back);
    fields.Add("leave", &ExitOnBackKey::m_leave);
}

void ExitOnBackKey::OpenedAsAWayOn() {
    *s_openedAsAWayOn = true;
}

void ExitOnBackKey::Awake() {
    // A title is where every way begins: the map hub that its Play opens has nowhere to go back to but out.
    if (!m_home && !m_back && !m_leave) {
        *s_openedAsAWayOn = false;
    }
}

void ExitOnBackKey::Update() {
    // While a screen holds the input to open (the map, as its avatar lands), what it shows then comes first: a
    // question about quitting would stand over it.
    if (!Input::GetKeyUp(Key::Escape) || LoadingScreen::IsLoading() || !EventSystem::IsEnabled()) {
        return;
    }
    const NewPopupService& popups = *NewPopupService::Instance();
    if (popups.ActivePopup() != nullptr || popups.IsTransitioning() || NamedPopup::Top() != nullptr) {
        return;
    }
    if (m_back) {
        m_back->Click();
    } else if (m_home && !m_home->IsOn()) {
        // It sounds as a tap on the tab would.
        AudioManager::Instance()->PlaySoundEffect(m_home->ClickSound());
        m_home->SetIsOn(true);
    } else if (m_leave && *s_openedAsAWayOn) {
        m_leave->Click();
    } else {
        OpenExitPopup();
    }
}

void ExitOnBackKey::OpenExitPopup() {
    auto* popup = NewPopupService::Instance()->GetPopup<ConfirmCancelPopup>("ExitPopup");
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->ConfirmEvent.Add(this, [] { Engine::RequestQuit(); });
    popup->CancelEvent.Add(this, [popup] { NewPopupService::Instance()->ClosePopup(popup); });
    NewPopupService::Instance()->OpenAndCloseOthers(popup);
}

} // namespace Vektal
