#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Task.h"
#include "services/Saves/BlimksSaveService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// Connects the player's social-network account: signs in, hands the account to the save service, syncs the record and
/// offers the one-time connect reward. Every `StartFlow` is followed by exactly one `FinishEvent`, also when the
/// sign-in fails, is cancelled or never answers. Subscribe before `StartFlow`, read `isFacebookLoginSuccessful` in the
/// handler. Make it with `Create`: a running flow keeps itself alive until it ends.
class FacebookLoginFlowController : public std::enable_shared_from_this<FacebookLoginFlowController> {
public:
    /// How long a sign-in may go unanswered before the flow ends as failed.
    static constexpr double LoginTimeoutSeconds = 30;
    /// How long the record's sync after a sign-in may take before the flow ends without it; the save service goes on
    /// with it meanwhile.
    static constexpr double SyncTimeoutSeconds = 20;

    static std::shared_ptr<FacebookLoginFlowController> Create();

    /// Does nothing while a flow is under way.
    void StartFlow();
    void EndFlow();

    void OnFacebookLoginSuccess(const std::string& facebookId);
    void OnFacebookLoginFailed(const std::string& errorMessage);
    void OnFacebookLoginCanceled();
    void OnSyncPlayerDataResult(bool isSuccessful, const std::string& errorMessage);

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsFacebookLoginSuccessful() const { return isFacebookLoginSuccessful; }
    /// The last flow ended because the social network or the player store failed or did not answer in time.
    [[nodiscard]] bool LostConnection() const { return m_lostConnection; }

    std::vector<std::string> blimkDesiredPermissions{"public_profile", "email", "user_friends"};
    Event<FacebookLoginFlowController*> FinishEvent;

private:
    FacebookLoginFlowController() = default;
    static Routine Run(std::shared_ptr<FacebookLoginFlowController> flow);
    static Routine SyncAndFinish(std::shared_ptr<FacebookLoginFlowController> flow);
    /// Hands the sync's result on; the first of these two to answer wins.
    static Routine Relay(Task<SyncResult> sync, TaskSource<std::optional<SyncResult>> answer);
    static Routine GiveUpAfter(double seconds, TaskSource<std::optional<SyncResult>> answer);

    int m_facebookLoginRewardAmount = 0;
    bool isActive = false;
    bool isFacebookLoginSuccessful = false;
    /// The network answered this flow's sign-in.
    bool m_answered = false;
    bool m_lostConnection = false;
    /// Counts flows, so that a late answer to an earlier one is not taken for the current one's.
    int m_flowNumber = 0;
};

} // namespace Vektal
