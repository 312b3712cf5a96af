/*
 * Switches hub content on or off by connection, remote configuration and environment. The gates
 * compute a single yes or no and pass it to SetAvailable, which keeps exactly one of the two
 * variants active.
 */
#include "presenter/Hub/ContentGates.h"

#include "engine/System/Application.h"
#include "model/Hub/EconomyTables.h"
#include "model/Hub/HubConstants.h"
#include "platform/ServiceError.h"
#include "services/CloudServices/ConfigData.h"
#include "services/CloudServices/LeaderboardController.h"

namespace Vektal {

bool ContentGate::IsOnline() {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

void ContentGate::SetAvailable(bool available) const {
    m_whenDisabled->SetActive(!available);
    m_whenEnabled->SetActive(available);
}

// CheckEventsContent declares no Describe of its own and relies on the same two base members.
void CheckShopContent::Describe(Fields<CheckShopContent>& fields) {
    fields.Add("eventsDisabled", &CheckShopContent::m_whenDisabled);
    fields.Add("eventsEnabled", &CheckShopContent::m_whenEnabled);
}

void CheckEventsContent::OnEnable() {
    const ConfigData& config = ConfigData::Current();
    const bool available = config.enableEvents && config.enableLeaderboard && IsOnline();
    SetAvailable(available);
    if (available) {
        // Not awaited: the panel is already switched, and the scores follow when they arrive.
        Init();
    }
}

Task<> CheckEventsContent::Init() {
    try {
        co_await LeaderboardController::Instance()->GetLeaderboard(Constants::ChallengeLeaderboard);
    } catch (const ServiceError& error) {
        Log::Warning("The scores could not be refreshed: {}", error.what());
    }
}

void CheckEnvironment::Start() {
    GetNode()->SetActive(HubScriptableObject::Get<EnvironmentSelection>()->GetCurrentEnvironment() == "staging");
}

} // namespace Vektal
