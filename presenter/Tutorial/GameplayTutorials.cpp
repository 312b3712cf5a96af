/*
 * Shows the tutorial card of a level at its start and forces the card's booster once the card is
 * closed. `OpenFTUE` picks the card through `DueCard`, waits out the loading screen with input
 * locked, and opens the popup. Hiding the popup leads to `OnClosePopup`, which advances the
 * tutorial counter, gives input back and schedules the booster.
 */
#include "presenter/Tutorial/GameplayTutorials.h"

#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "presenter/Tutorial/TutorialCounter.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr double PauseBeforeBooster = 0.1;

void ForceBooster(const std::string& name) {
    auto* hud = Scenes::FindComponent<BlimksGameplayHud>();
    const auto* booster = std::ranges::find(InLevelBoosters, name, &InLevelBooster::storeKey);
    // A name that matches no booster's store key, or a scene without the HUD, leaves everything as
    // it was.
    if (hud != nullptr && booster != InLevelBoosters.end()) {
        // `ForceBooster` takes no arguments, so the HUD's fields have to be filled before the
        // call.
        hud->forcedBoosterActive = true;
        hud->boosterToForce = booster->type;
        hud->ForceBooster();
    }
}

} // namespace

void GameplayTutorials::Describe(Fields<GameplayTutorials>& fields) {
    fields.Add("genericInfoDataLevel", &GameplayTutorials::m_genericInfoDataLevel);
}

const GenericInfoData* GameplayTutorials::DueCard() const {
    const BlimksActualGame* game = BlimksActualGame::Current();
    // Only the regular level that the player has got to can show a card: someone at level 12 who
    // replays level 5 gets none.
    if (game == nullptr || game->Kind() != LevelKind::Regular || game->GetLevelData() == nullptr ||
        game->LevelNumber() != PlayerDataManager::Instance()->CurrentPlayerLevel) {
        return nullptr;
    }
    const LevelClassData& level = *game->LevelClass();
    const GenericInfoData* card = level.FTUELevel ? CardOfStep(level.FTUEStep) : nullptr;
    // The counter is asked only when there is a card to show.
    return card != nullptr && TutorialCounter::Reach(level.FTUEStep) ? card : nullptr;
}

Routine GameplayTutorials::OpenFTUE() {
    // The level is set up in this same frame.
    co_await EndOfFrame();
    const GenericInfoData* card = DueCard();
    if (card == nullptr) {
        co_return;
    }
    // The card belongs on the board, which the loading screen may still cover; nothing is played meanwhile.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    co_await Until([] { return !LoadingScreen::IsLoading(); });
    OpenGenericInfoPopup(*card);
}

void GameplayTutorials::OpenGenericInfoPopup(const GenericInfoData& card) {
    NamedPopup* popup = NamedPopup::Get("Generic_InfoPopup");
    if (popup == nullptr) {
        return;
    }
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    popup->SetTexts({"", Terms::Get(card.description), Terms::Get(card.title)});
    const auto hide = [popup] { popup->Hide(); };
    // Both buttons merely hide the popup, so that either way of closing it ends in the one
    // `HideEvent` handler below.
    popup->SetButtonActions({hide, hide});
    // The booster's name is copied into the handler, which runs long after this call and its
    // `card` reference have ended.
    popup->HideEvent.Add(this, [this, booster = card.forcedBooster] { OnClosePopup(booster); });
    popup->Show();
    auto& content = *popup->GetComponent<IGenericInfoPopup>();
    content.SetMode(IGenericInfoPopup::Mode::Tutorial);
    content.SetSprites("");
}

void GameplayTutorials::OnClosePopup(const std::string& forcedBooster) {
    TutorialCounter::Advance();
    // Undoes the lock set before the card opened; the booster comes after it, once play is
    // possible again.
    InputLocker::Reset();
    if (!forcedBooster.empty()) {
        CallAfter(PauseBeforeBooster, [forcedBooster] { ForceBooster(forcedBooster); });
    }
}

} // namespace Vektal
