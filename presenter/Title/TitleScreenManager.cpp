/*
 * Brings the title scene up in a fixed order: the settings notice, the services, the ads, then the
 * player. `Init` runs as a task over many frames and raises `m_initialized` at its end, which is
 * what the flow graph waits for. The Play button and the static popup openers work apart from that
 * task.
 */
#include "presenter/Title/TitleScreenManager.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Signals.h"
#include "model/Hub/EconomyTables.h"
#include "presenter/Hub/HubNavigation.h"
#include "presenter/Title/SettingsNotice.h"
#include "publisher/MapHub/AdManager.h"
#include "services/CloudServices/ConfigData.h"
#include "services/CloudServices/CoreServices.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

void ShowPopup(std::string_view name) {
    if (NamedPopup* popup = NamedPopup::Get(name)) {
        popup->Show();
    } else {
        Log::Error("Received a null {}.", name);
    }
}

} // namespace

void TitleScreenManager::Describe(Fields<TitleScreenManager>& fields) {
    fields.Method("OnPlayClick", &TitleScreenManager::OnPlayClick);
}

Task<> TitleScreenManager::Init() {
    m_initialized = false;
    co_await NextFrame();
    co_await TellOfUnusedSettings();
    co_await CoreServices::Connect();
    co_await AdManager::Instance()->Init();

    const ConfigData& config = ConfigData::Current();
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // `CheckFirstTimeAction` reads this later, so it has to be set before `m_initialized` is.
    m_forceFirstTimeUser = config.simulateFirstTimeUser;
    if (config.simulatePlayerData) {
        SimulatedPlayerData(config);
        player.SavePlayerData();
    }
    if (m_forceFirstTimeUser) {
        player.CreateNewPlayerData();
    }
    player.LoadPlayerData();
    // Last on purpose: `WaitForTitleAction` polls it, and the steps after it count on a loaded
    // player.
    m_initialized = true;
}

void TitleScreenManager::SimulatedPlayerData(const ConfigData& configData) {
    constexpr int threeStars = 3;
    constexpr int oneStar = 1;
    const int starChestLevel =
        HubScriptableObject::Get<UnlockList>()->LoadUnlockDataById("StarChestButton")->LevelUnlock;

    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.CreateNewPlayerData();
    player.CurrentPlayerLevel = configData.currentPlayerLevel;
    player.LastPlaceId = configData.currentPlaceId;
    player.FTUEStep = configData.ftueStep;
    player.LevelProgress.clear();
    // Levels below the current one count as finished, so a player at level 1 gets no progress.
    // With the star chest unlocked at level 10, levels 1 to 8 get three stars and level 9 onwards
    // gets one.
    for (int level = 1; level < player.CurrentPlayerLevel; ++level) {
        player.LevelProgress.push_back(
            {.LevelIndex = level, .LevelState = level < starChestLevel - 1 ? threeStars : oneStar});
    }
    player.SavePlayerData();
}

void TitleScreenManager::OnPlayClick() {
    // A player still on level 1 skips the signal and goes straight into play.
    if (PlayerDataManager::Instance()->CurrentPlayerLevel == 1) {
        PlayFirstLevel();
    } else {
        Signals::Send("Title", "Play");
    }
}

void TitleScreenManager::PlayFirstLevel() {
    // Takes the player's current level, which is 1 only because `OnPlayClick` checked it.
    HubNavigation::PlayLevel(PlayerDataManager::Instance()->CurrentPlayerLevel);
}

void TitleScreenManager::OpenAgeGatePopup() {
    ShowPopup("NewAgeGatePopup");
}

void TitleScreenManager::OpenConsentPopup() {
    ShowPopup("NewConsentPopup");
}

} // namespace Vektal
