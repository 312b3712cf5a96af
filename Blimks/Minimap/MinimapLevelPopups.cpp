/*
 * Covers how a minimap level ends: the popups for a completed event, a lost level and a quit that
 * costs progress, and the functions that open the last two. Those functions attach their handlers
 * to the popup under the caller's `owner` before opening it, and the player's choice then runs
 * through these handlers. A loss goes into the manager's live record first and is saved right
 * after, since the manager does not save by itself.
 */
#include "Blimks/Minimap/MinimapLevelPopups.h"

#include "Blimks/Level/LevelController.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void BlimksMinimapEventCompletedPopup::Describe(Fields<BlimksMinimapEventCompletedPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_popupIntroSfx", &BlimksMinimapEventCompletedPopup::m_popupIntroSfx);
}

void BlimksMinimapEventCompletedPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    if (m_popupIntroSfx) {
        AudioManager::Instance()->PlaySoundEffect(m_popupIntroSfx);
    }
}

void BlimkMinimapLosePopup::Describe(Fields<BlimkMinimapLosePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_loseMusic", &BlimkMinimapLosePopup::m_loseMusic);
    fields.Add("roguelikeContent", &BlimkMinimapLosePopup::roguelikeContent);
    fields.Add("noRoguelikeContent", &BlimkMinimapLosePopup::noRoguelikeContent);
}

// Looks the controller up at the time of the click; when there is none, nothing happens.
void BlimkMinimapLosePopup::RetryButtonClick() {
    if (auto* game = Scenes::FindComponent<LevelController>()) {
        game->Replay();
    }
}

void BlimkMinimapLosePopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    if (m_loseMusic) {
        int id = 0;
        AudioManager::Instance()->PlaySoundEffect(m_loseMusic, AudioClipConfiguration{.isSting = true}, id);
    }
    MinimapEventManager* minimap = MinimapEventManager::Instance();
    // Without a manager this is false, so the non-roguelike content is the one shown.
    const bool roguelike = minimap != nullptr && minimap->IsActiveEventRoguelike();
    if (roguelikeContent) {
        roguelikeContent->SetActive(roguelike);
    }
    if (noRoguelikeContent) {
        noRoguelikeContent->SetActive(!roguelike);
    }
}

void MinimapLoseProgressWarningPopup::Describe(Fields<MinimapLoseProgressWarningPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_messageText", &MinimapLoseProgressWarningPopup::m_messageText);
    fields.Add("m_messageId", &MinimapLoseProgressWarningPopup::m_messageId);
}

// Puts the number in place of "[x]": with m_levelsToGo at 3, "[x] levels left" would read "3
// levels left". The number must be set before the popup opens, because the intro builds the text.
std::string MinimapLoseProgressWarningPopup::MessageText() const {
    return Strings::Replace(Localization::GetText(m_messageId), "[x]", std::to_string(m_levelsToGo));
}

void MinimapLoseProgressWarningPopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    if (m_messageText) {
        m_messageText->SetText(MessageText());
    }
}

namespace MinimapLevelFlow {

void RecordLoss() {
    if (MinimapEventManager* minimap = MinimapEventManager::Instance()) {
        minimap->RecordLevelLoss();
        BlimksSaveService::Instance()->Save(false);
    }
}

// The loss is recorded and saved before the popup opens, so it stands whichever button is pressed,
// or none.
void OpenLosePopup(LevelController& game, const Object& owner) {
    RecordLoss();
    ShowLosePopup(game, owner);
}

// Records nothing itself, so a caller that has already recorded the loss can use it without
// counting it twice.
void ShowLosePopup(LevelController& game, const Object& owner) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<BlimkMinimapLosePopup>("BlimkMinimapLosePopup") : nullptr;
    // With no popup to ask the question, the player goes straight to the map and is not left in
    // the lost level.
    if (popup == nullptr) {
        game.GoToWorldMap();
        return;
    }
    // Drops this owner's handlers from an earlier showing; otherwise one press would act once for
    // each time the popup had been opened.
    popup->ConfirmEvent.RemoveAll(&owner);
    popup->CancelEvent.RemoveAll(&owner);
    popup->ConfirmEvent.Add(&owner, [popups, popup] {
        popups->ClosePopup(popup);
        popup->RetryButtonClick();
    });
    // `game` is held by reference, so the controller must still exist when Cancel is pressed.
    popup->CancelEvent.Add(&owner, [popups, popup, &game] {
        popups->ClosePopup(popup);
        game.GoToWorldMap();
    });
    popups->OpenAndCloseOthers(popup);
}

// True means that the popup has taken over and `quit` or `stay` runs on the player's answer. False
// means that neither will be called and the caller has to carry on with quitting itself. Both
// functions must be filled, since calling an empty std::function throws.
bool WarnBeforeQuitting(LevelController& game, const Object& owner, std::function<void()> quit,
                        std::function<void()> stay) {
    MinimapEventManager* minimap = MinimapEventManager::Instance();
    const MinimapEventData* event = minimap != nullptr ? minimap->GetActiveOrUpcomingEvent() : nullptr;
    IPopupService* popups = NewPopupService::Instance();
    if (event == nullptr || !event->isRoguelike || game.Kind() != LevelKind::Minimap || popups == nullptr) {
        return false;
    }
    auto* popup = popups->GetPopup<MinimapLoseProgressWarningPopup>("MinimapLoseProgressWarningPopup");
    if (popup == nullptr) {
        return false;
    }
    // Counts the levels after the current one: in an event of 10 levels, quitting level 7 gives 3,
    // and quitting the last gives 0.
    popup->SetNumberOfLevelsToGo(event->numberOfLevels() - game.LevelNumber());
    popup->ConfirmEvent.RemoveAll(&owner);
    popup->CancelEvent.RemoveAll(&owner);
    // The loss is recorded on confirmation only, so staying costs nothing, and it is saved before
    // `quit` runs. `minimap` needs no test here, as the event came from it.
    popup->ConfirmEvent.Add(&owner, [popups, popup, minimap, quit = std::move(quit)] {
        popups->ClosePopup(popup);
        minimap->RecordLevelLoss();
        BlimksSaveService::Instance()->Save(false);
        quit();
    });
    popup->CancelEvent.Add(&owner, [popups, popup, stay = std::move(stay)] {
        popups->ClosePopup(popup);
        stay();
    });
    popups->OpenAndGoToFrontOfQueue(popup);
    return true;
}

} // namespace MinimapLevelFlow

} // namespace Vektal
