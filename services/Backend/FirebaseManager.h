#pragma once

#include "engine/Core/Singleton.h"
#include "services/Backend/FbAuth.h"

namespace Vektal {

/// Signs in to the cloud backend, once, when the game starts. The first one made lasts for the run.
class FirebaseManager : public Component, public Singleton<FirebaseManager> {
public:
    static constexpr double LongestWaitSeconds = 10;

    static void CreateInstance();
    /// Ends when the sign-in has succeeded (true) or failed, and after `LongestWaitSeconds` at the latest. The manager
    /// need not exist yet.
    static Task<bool> WaitForLogin();

    void Awake() override { ClaimPersistentInstance(); }
    void Start() override { Login(); }

    [[nodiscard]] bool IsLoggedIn() const { return m_state == State::LoggedIn; }

    Event<FbLoginResult> OnLoggedIn;

private:
    enum class State { Waiting, LoggedIn, Failed };

    Task<> Login();

    State m_state = State::Waiting;
};

} // namespace Vektal
