/*
 * Implements the steps that the title's flow graph runs. One step holds the flow until
 * `TitleScreenManager` has finished loading, and others settle whether the player is new, start
 * analytics, and open the age and consent popups. Steps pass results on through graph values, such
 * as the returning flag or the record that a popup was asked for, and reach the rest of the game
 * through signals and named events.
 */
#include "presenter/Title/TitleUnits.h"

#include "engine/Data/Fields.h"
#include "engine/Graph/NamedEvent.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Signals.h"
#include "model/Hub/HubConstants.h"
#include "presenter/Title/TitleScreenManager.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void WaitForTitleAction::Describe(Fields<WaitForTitleAction>& fields) {
    fields.Add("titleScreenManager", &WaitForTitleAction::m_titleScreenManager);
}

Routine WaitForTitleAction::Perform() {
    co_await Until([this] { return m_titleScreenManager->GetInitialized(); });
}

void CheckFirstTimeAction::Describe(Fields<CheckFirstTimeAction>& fields) {
    fields.Add("titleScreenManager", &CheckFirstTimeAction::m_titleScreenManager);
    fields.Add("firstTime", &CheckFirstTimeAction::m_firstTime);
}

// Two things make a returning player: the marker from an earlier run and an age already given. A
// first run finds no marker and yields false; a second run yields true if the age was set, and
// false if the player quit at the gate. A forced first start stays false and leaves the marker
// untouched.
void CheckFirstTimeAction::Run() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    bool returning = false;
    if (m_titleScreenManager->ForcesFirstTimeUser()) {
        player.CreateNewPlayerData();
    } else {
        // One who quit at the age gate is asked again: the services wait for the answer.
        returning = Preferences::HasKey(PlayerExistsKey) && CoppaCompliance::AgeSet();
        // Written after the check above, or the very first run would find its own marker.
        Preferences::SetString(PlayerExistsKey, PlayerExistsKey);
    }
    // A save outranks the marker: losing the preferences must not cost the player their progress.
    player.LoadOrCreatePlayer();
    Log::Debug("A previous player exists: {}", returning ? "True" : "False");
    ValueOf(m_firstTime) = returning;
}

void InitializeAnalyticsAction::Run() {
    // The consent is read from the player's data at this moment, so the player has to be loaded by
    // then.
    AnalyticsManager::Initialize(PlayerDataManager::Instance()->AcceptConsent);
}

void SendSignalAction::Describe(Fields<SendSignalAction>& fields) {
    fields.Add("streamCategory", &SendSignalAction::m_streamCategory);
    fields.Add("streamName", &SendSignalAction::m_streamName);
}

void SendSignalAction::Run() {
    Log::Info("StreamCategory = {} StreamName: {}", ValueOf(m_streamCategory), ValueOf(m_streamName));
    Signals::Send(ValueOf(m_streamCategory), ValueOf(m_streamName));
}

void ShowAgeGateAction::Describe(Fields<ShowAgeGateAction>& fields) {
    fields.Add("ageGateShown", &ShowAgeGateAction::m_ageGateShown);
}

void ShowAgeGateAction::Run() {
    // Set before the popup is asked for, and it stands even when no such popup is found, as that
    // is only logged.
    ValueOf(m_ageGateShown) = true;
    Log::Debug("Showing the age gate popup");
    TitleScreenManager::OpenAgeGatePopup();
}

void ShowConsentAction::Describe(Fields<ShowConsentAction>& fields) {
    fields.Add("consentShown", &ShowConsentAction::m_consentShown);
}

void ShowConsentAction::Run() {
    ValueOf(m_consentShown) = true;
    Log::Debug("Showing the consent popup");
    TitleScreenManager::OpenConsentPopup();
}

void InitSessionEvent::Describe(Fields<InitSessionEvent>& fields) {
    fields.Add("initSession", &InitSessionEvent::m_initSession);
}

void InitSessionEvent::Run() {
    NamedEvent<std::string>(EventNames::InitSession).Invoke(ValueOf(m_initSession));
}

void Trigger::Describe(Fields<Trigger>& fields) {
    fields.Base<FlowEvent<int>>();
}

// Shares its event name with `InitSessionEvent`; the type of the value, number or text, keeps the
// two apart.
Trigger::Trigger() : FlowEvent(EventNames::InitSession) {}

} // namespace Vektal
