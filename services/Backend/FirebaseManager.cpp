/*
 * Signs in by device id and shares the outcome as one state. Start runs Login, which settles the
 * state before it raises OnLoggedIn, while WaitForLogin polls that state from outside.
 */
#include "services/Backend/FirebaseManager.h"

#include "engine/Data/Prefab.h"
#include "engine/Util/Clock.h"

namespace Vektal {

void FirebaseManager::CreateInstance() {
    Instantiate(Prefab::Load("FirebaseManager"));
}

Task<bool> FirebaseManager::WaitForLogin() {
    // Looks the instance up at every poll, so a manager that is not yet made counts as still
    // waiting.
    const auto state = [] { return Instance() != nullptr ? Instance()->m_state : State::Waiting; };
    const Stopwatch waited = Stopwatch::StartNew();
    co_await While([&] { return state() == State::Waiting && waited.Elapsed().TotalSeconds() < LongestWaitSeconds; });
    co_return state() == State::LoggedIn;
}

Task<> FirebaseManager::Login() {
    const FbLoginResult result = co_await FbModule::Get<FbAuth>().LoginWithDeviceId();
    m_state = result.IsSuccess ? State::LoggedIn : State::Failed;
    if (result.IsSuccess) {
        OnLoggedIn.Invoke(result);
    } else {
        Log::Warning("Cannot sign in to the cloud backend: {}", result.ErrorMessage);
    }
}

} // namespace Vektal
