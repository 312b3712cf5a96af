/*
 * Runs the popups that start a level again with boosters. Both are shown through one method, which
 * puts the popup's own actions first and then those of the boosters and the video, and remembers
 * where the boosters begin so that later handlers can find their buttons. The popup and its kind
 * are shared state, set anew with each showing, and the handlers read them when a button is
 * clicked.
 */
#include "Blimks/LevelFlow/PreLevelFlow.h"

#include "Blimks/Level/LevelPopupContent.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Random.h"
#include "model/Hub/EconomyTables.h"
#include "publisher/MapHub/AdManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr int BoosterCount = 3;

// A booster without an entry in the inventory counts as 0.
std::string Stock(const char* booster) {
    const int* count = PlayerDataManager::Instance()->PlayerInventory.boosters.Find(booster);
    return std::to_string(count != nullptr ? *count : 0);
}

} // namespace

int PreLevelFlow::UnlockedBoostersNumber() {
    int unlocked = BoosterCount;
    // Goes from the booster unlocked last to the one unlocked first and stops at the first the
    // player has reached, so the unlock levels must fall along this list. If they are 30, 20 and
    // 10, a player at level 20 misses the first and reaches the second, which gives 2.
    for (const char* booster : {"ExtraBubblesBooster", "DragonFlyBooster", "AimLineBooster"}) {
        const int level = HubScriptableObject::Get<UnlockList>()->LoadUnlockDataById(booster)->LevelUnlock;
        if (PlayerDataManager::Instance()->CurrentPlayerLevel >= level) {
            break;
        }
        --unlocked;
    }
    return unlocked;
}

void PreLevelFlow::OpenLevelInfoPopup() {
    NamedPopup* popup = NamedPopup::Get("LevelInfoPopup");
    if (popup == nullptr) {
        return;
    }
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    popup->SetTexts({Controller().Title(), Terms::Get("LevelFlow_Play"), Stock(InventoryKeys::AimLineBooster),
                     Stock(InventoryKeys::DragonflyBooster), Stock(InventoryKeys::ExtraBubblesBooster)});
    Show(*popup, {Calling(this, &PreLevelFlow::OnCancelClicked), Calling(this, &PreLevelFlow::OnPlayClicked)}, true);
}

void PreLevelFlow::OpenLoseRetry() {
    NamedPopup* popup = NamedPopup::Get("MissionLoseRetry");
    if (popup == nullptr) {
        return;
    }
    const LevelProgress* progress = Controller().Progress();
    Controller().PauseWhileShown(*popup);
    popup->SetTexts({Stock(InventoryKeys::AimLineBooster), Stock(InventoryKeys::DragonflyBooster),
                     Stock(InventoryKeys::ExtraBubblesBooster), Controller().Title(),
                     Localization::ConvertInt(progress != nullptr ? progress->HighScore : 0)});
    Show(*popup,
         {Calling(this, &PreLevelFlow::OnPlayClicked), Calling(this, &PreLevelFlow::OnCancelClicked),
          Calling(this, &PreLevelFlow::OnHeartsButtonClicked)},
         false);
    if (m_alreadyWatchedRetryAd) {
        HideAdButton();
        // Again after the popup's own start, which shows the button whenever there is a video.
        popup->VisibleEvent.Add(this, &PreLevelFlow::HideAdButton);
    }
}

void PreLevelFlow::Show(NamedPopup& popup, std::vector<std::function<void()>> firstActions, bool isLevelInfo) {
    m_popup = &popup;
    m_isLevelInfo = isLevelInfo;
    // The level info popup passes two actions, so its boosters are buttons 2 to 4 and the video is
    // 5; the retry popup passes three, which moves them to 3 to 5 and 6.
    m_firstBoosterButton = static_cast<int>(firstActions.size());
    auto actions = std::move(firstActions);
    for (int index = 0; index < BoosterCount; ++index) {
        actions.emplace_back(WhileAlive(this, [this, index] {
            Booster(index)->OnClicked(m_popup, Calling(this, &PreLevelFlow::SaveBoostersBack), m_isLevelInfo);
        }));
    }
    actions.push_back(Calling(this, &PreLevelFlow::OnWatchAdClicked));
    popup.SetButtonActions(std::move(actions));
    popup.Show();
}

Node* PreLevelFlow::ButtonAfterFirstActions(int offset) const {
    return m_popup->Buttons().at(static_cast<std::size_t>(m_firstBoosterButton + offset))->GetNode();
}

IBoosterToggle* PreLevelFlow::Booster(int index) const {
    return ButtonAfterFirstActions(index)->GetComponent<IBoosterToggle>();
}

// Asks all three toggles, whether or not their booster was chosen.
void PreLevelFlow::SaveBoostersBack() const {
    for (int index = 0; index < BoosterCount; ++index) {
        Booster(index)->GiveBack();
    }
}

void PreLevelFlow::OnPlayClicked() const {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // Playing is the one way out that keeps the chosen boosters. Without a heart the level does
    // not start, so they go back before the other popup opens.
    if (player.HeartsRemaining() > 0 || player.isUnlimitedHeartsActive) {
        Controller().PlayAgain();
    } else {
        SaveBoostersBack();
        Controller().OpenNewNoHeartsPopUp();
    }
}

void PreLevelFlow::OnCancelClicked() const {
    SaveBoostersBack();
    Controller().GoToCollectionScene();
}

void PreLevelFlow::OnHeartsButtonClicked() const {
    SaveBoostersBack();
    Controller().OpenHeartsInfoPopup();
}

void PreLevelFlow::OnWatchAdClicked() {
    if (AdManager* ads = AdManager::Instance(); ads->CheckRequirements(AdPlacement::PrelevelPopup)) {
        ads->ShowRewardedVideo(AdPlacement::PrelevelPopup, {}, Calling(this, &PreLevelFlow::OnWatchAdFinished));
    }
}

void PreLevelFlow::OnWatchAdFinished() {
    if (!m_popup) {
        return;
    }
    // The number of unlocked boosters bounds the index drawn, which needs the buttons to stand in
    // the order in which the boosters unlock.
    Booster(Random::Of("ads").Range(0, UnlockedBoostersNumber()))->OnWatchAdFinished();
    HideAdButton();
    // Only a video from the retry popup uses up the offer there. One watched from the level info
    // popup leaves the flag as it was, and `|=` keeps it set once it is.
    m_alreadyWatchedRetryAd |= !m_isLevelInfo;
}

void PreLevelFlow::HideAdButton() const {
    ButtonAfterFirstActions(BoosterCount)->SetActive(false);
}

} // namespace Vektal
