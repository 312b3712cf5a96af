/*
 * Runs the two buttons of a popup that offers a level: a confirm ends in PlayEvent with the stored
 * index, a close in CancelEvent. SetLevelIndex stores that index and writes the title from it, so
 * it has to be called before the player can confirm. Input locks are checked inside the click
 * handlers, and the back button goes through the close handler, so it obeys the same lock.
 */
#include "Blimks/BasePopups/LevelInfoPopup.h"

#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal::Framework {

std::string LevelTitle(int levelIndex) {
    // The village's first level, played before its line starts (index -1), is its level 1, as its tally says.
    return fmt::format("{} {}", Localization::GetText("Level"), std::max(levelIndex, 0) + 1);
}

void LevelInfoPopup::Describe(Fields<LevelInfoPopup>& fields) {
    fields.Base<AnimatorPopup>();
    fields.Add("confirmButton", &LevelInfoPopup::m_confirmButton);
    fields.Add("closeButton", &LevelInfoPopup::m_closeButton);
    fields.Add("levelText", &LevelInfoPopup::m_levelText);
    fields.Add("m_boosterHud", &LevelInfoPopup::m_boosterHud);
}

void LevelInfoPopup::OnEnable() {
    m_confirmButton->ClickEvent.Add(this, &LevelInfoPopup::OnConfirmClicked);
    m_closeButton->ClickEvent.Add(this, &LevelInfoPopup::OnCloseClicked);
}

void LevelInfoPopup::OnDisable() {
    for (Button* button : {m_confirmButton, m_closeButton}) {
        if (button != nullptr) {
            button->ClickEvent.RemoveAll(this);
        }
    }
}

void LevelInfoPopup::SetLevelIndex(int levelIndex) {
    m_levelIndex = levelIndex;
    // The title goes through a virtual method, so a derived popup can show it in another way while
    // the index is kept here.
    UpdateLevelHeaderText(LevelTitle(levelIndex));
}

void LevelInfoPopup::OnBackButton() {
    if (AcceptsInput()) {
        OnCloseClicked();
    }
}

void LevelInfoPopup::OnConfirmClicked() {
    if (InputLocker::IsLocked(InputLocker::Inputs::PLAY_LEVEL)) {
        return;
    }
    // The play is counted and the record passed to Save before the interstitial is requested.
    // PlayEvent comes last and does not depend on whether an ad was shown.
    ++BlimksSaveService::Record().interstitialPlaysSinceView;
    BlimksSaveService::Instance()->Save(false);
    Halvex::Advertising::PlayInterstitial(Halvex::Advertising::BeforeLevel);
    PlayEvent.Invoke(m_levelIndex);
}

void LevelInfoPopup::OnCloseClicked() {
    // With no handler on CancelEvent a close does nothing at all: no abort is logged and the
    // level's tracking goes on.
    if (InputLocker::IsLocked(InputLocker::Inputs::OTHER) || !CancelEvent.HasHandlers()) {
        return;
    }
    CancelEvent.Invoke();
    Halvex::Analytics::Basic_Event("levelAbort");
    UserLevelStats::FinishTracking(LevelOutcome::QUIT);
}

void LevelInfoPopup::UpdateLevelHeaderText(const std::string& text) {
    if (m_levelText) {
        m_levelText->SetText(text);
    }
}

} // namespace Vektal::Framework
