/*
 * Answers a click on a map level by opening the sample level popup for that level, with both of
 * its events set to close it.
 */
#include "tools/PopupBrowser/SampleWorldMap.h"

#include "Blimks/BasePopups/LevelInfoPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"

namespace Vektal {

void SampleWorldMap::OnMapLevelButtonClicked(IMapLevelButton* button) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<Framework::LevelInfoPopup>("SampleLevelInfoPopup");
    popup->SetLevelIndex(button->LevelIndex());
    // Handlers from an earlier click go first, or they would pile up.
    popup->PlayEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->PlayEvent.Add(this, [=](int /*levelIndex*/) { popups->ClosePopup(popup); });
    popup->CancelEvent.Add(this, [=] { popups->ClosePopup(popup); });
    popups->OpenAndCloseOthers(popup);
}

} // namespace Vektal
