/*
 * Shows the pre-level popup and turns its play or cancel event into one outcome. Open stores the
 * callback and wires the popup and the booster helper to it; both outcomes go through Close, which
 * undoes that wiring before the popup is closed. Play then runs the stored callback, while cancel
 * finishes the boosters and drops it.
 */
#include "Blimks/LevelFlow/Village/VillageLevelLauncher.h"

#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/PlayPopups/Village/VillagePopupParts.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Log.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

bool VillageLevelLauncher::Open(int levelIndex, IPopupService& popups, std::function<void()> onPlay) {
    auto* popup = popups.GetPopup<BlimkLevelInfoPopup>(PopupKey);
    // The index counts from zero and the database from one: index 0 looks up level 1. Both lookups
    // come before any member changes, so a failed Open leaves the earlier state intact.
    const LevelDataPtr level = LevelDatabase::GetLevelData(levelIndex + 1);
    if (popup == nullptr || !level) {
        Log::Error("The village cannot show level {} before it starts", levelIndex + 1);
        return false;
    }
    m_popups = &popups;
    m_popup = popup;
    m_onPlay = std::move(onPlay);
    popup->SetLevelIndex(levelIndex);
    popup->UpdateLevelInfoPopupData(*level, VillagePopupParts::StreakLevel(), false, false, level->TargetWinRate());
    // Clearing first keeps a second Open on the same popup from leaving two handlers, which would
    // run OnPlay twice for one click.
    popup->PlayEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->PlayEvent.Add(this, [this](int) { OnPlay(); });
    popup->CancelEvent.Add(this, &VillageLevelLauncher::OnCancel);
    m_boosterHelper.BindTo(*popup, std::string(PopupKey), &popups);
    m_boosterHelper.doGetAdBoosterAwarded = [popup = Ref(popup)] { return popup && popup->hasGrantedAdBooster; };
    m_boosterHelper.doSetAdBoosterAwarded = [popup = Ref(popup)](bool granted) {
        if (popup) {
            popup->hasGrantedAdBooster = granted;
        }
    };
    popups.OpenAndCloseOthers(popup);
    return true;
}

void VillageLevelLauncher::OnPlay() {
    Close();
    if (m_onPlay) {
        // The member is emptied before the callback runs, so the callback can call Open again
        // without its new callback being wiped afterwards.
        std::exchange(m_onPlay, {})();
    }
}

void VillageLevelLauncher::OnCancel() {
    Close();
    BoosterHelper::Finish();
    m_onPlay = {};
}

void VillageLevelLauncher::Close() {
    if (!m_popup || m_popups == nullptr) {
        return;
    }
    m_popup->PlayEvent.RemoveAll(this);
    m_popup->CancelEvent.RemoveAll(this);
    m_boosterHelper.UnbindFrom(*m_popup);
    m_popups->ClosePopup(m_popup.Get());
}

// The handlers hold a raw pointer to this component, so they must go before it does; the popup
// itself is not closed here.
void VillageLevelLauncher::OnDestroy() {
    if (m_popup) {
        m_popup->PlayEvent.RemoveAll(this);
        m_popup->CancelEvent.RemoveAll(this);
        m_boosterHelper.UnbindFrom(*m_popup);
    }
}

} // namespace Vektal
