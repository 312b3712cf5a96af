#include "Blimks/Accounts/FacebookLoginFlowController.h"

#include "Blimks/Accounts/ConnectReward.h"
#include "engine/Core/Waits.h"
#include "model/Quests/QuestEventBus.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "publisher/Sdk/HalvexLog.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

std::shared_ptr<FacebookLoginFlowController> FacebookLoginFlowController::Create() {
    return std::shared_ptr<FacebookLoginFlowController>(new FacebookLoginFlowController());
}

void FacebookLoginFlowController::StartFlow() {
    if (isActive) {
        return;
    }
    Halvex::HalvexLog::Log(nullptr, "[FacebookLoginFlowController] Starting the social login flow.");
    isActive = true;
    m_answered = false;
    m_lostConnection = false;
    ++m_flowNumber;
    const int flowNumber = m_flowNumber;
    std::weak_ptr<FacebookLoginFlowController> weak = weak_from_this();
    Platform::SocialNetwork().Login(blimkDesiredPermissions, [weak, flowNumber](const SocialLoginResult& result) {
        const auto flow = weak.lock();
        if (!flow || !flow->isActive || flow->m_flowNumber != flowNumber) {
            return;
        }
        flow->m_answered = true;
        if (result.success) {
            flow->OnFacebookLoginSuccess(result.facebookId);
        } else if (result.cancelled) {
            flow->OnFacebookLoginCanceled();
        } else {
            flow->OnFacebookLoginFailed(result.error);
        }
    });
    CoroutineRunner::Instance()->StartRoutine(Run(shared_from_this()));
}

Routine FacebookLoginFlowController::Run(std::shared_ptr<FacebookLoginFlowController> flow) {
    // The network answers from its per-frame pump; an answer that never comes ends the flow as failed, so that
    // whoever waits for it (and has hidden or locked its buttons meanwhile) goes on.
    const int flowNumber = flow->m_flowNumber;
    double waited = 0;
    while (flow->isActive && flow->m_flowNumber == flowNumber && !flow->m_answered) {
        Platform::SocialNetwork().DeliverPending();
        if (flow->m_answered || !flow->isActive) {
            break;
        }
        if (waited >= LoginTimeoutSeconds) {
            flow->OnFacebookLoginFailed("The sign-in did not answer");
            break;
        }
        co_await RealSeconds(0.1);
        waited += 0.1;
    }
}

void FacebookLoginFlowController::EndFlow() {
    if (!isActive) {
        return;
    }
    isActive = false;
    FinishEvent.InvokeSafely(this);
}

void FacebookLoginFlowController::OnFacebookLoginSuccess(const std::string& facebookId) {
    Halvex::HalvexLog::Log(nullptr, "[FacebookLoginFlowController] Social login succeeded.");
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves == nullptr || facebookId.empty()) {
        isFacebookLoginSuccessful = false;
        EndFlow();
        return;
    }
    // Set before the sync, whose answer may end the flow at once: callers read it in their handler.
    isFacebookLoginSuccessful = true;
    saves->SetFacebookUser(facebookId);
    saves->Save(false);
    QuestEventBus::Publish(QuestType::connectToFacebook, 1);
    CoroutineRunner::Instance()->StartRoutine(SyncAndFinish(shared_from_this()));
}

Routine FacebookLoginFlowController::SyncAndFinish(std::shared_ptr<FacebookLoginFlowController> flow) {
    // A slow player store can keep the sync going for minutes, and another sync may be ahead of it; the flow does not
    // wait for it so long. The account is linked and saved by now, so the record syncs later all the same.
    const TaskSource<std::optional<SyncResult>> answer;
    CoroutineRunner::Instance()->StartRoutine(Relay(BlimksSaveService::SyncWhenFree(), answer));
    CoroutineRunner::Instance()->StartRoutine(GiveUpAfter(SyncTimeoutSeconds, answer));
    const std::optional<SyncResult> synced = co_await answer.GetTask();
    if (!synced) {
        Halvex::HalvexLog::Warning(nullptr, "Syncing Failed. The player store did not answer in time.");
        flow->m_lostConnection = true;
        flow->EndFlow();
        co_return;
    }
    const SyncResult& result = *synced;
    flow->OnSyncPlayerDataResult(result.isSuccessful, result.message);
    // The reward popup ends the flow once it has been taken.
    co_await Until([] { return !ConnectReward::IsOpen(); });
    flow->EndFlow();
}

Routine FacebookLoginFlowController::Relay(Task<SyncResult> sync, TaskSource<std::optional<SyncResult>> answer) {
    answer.SetResult(std::optional<SyncResult>(co_await sync));
}

Routine FacebookLoginFlowController::GiveUpAfter(double seconds, TaskSource<std::optional<SyncResult>> answer) {
    co_await RealSeconds(seconds);
    answer.SetResult(std::optional<SyncResult>());
}

void FacebookLoginFlowController::OnSyncPlayerDataResult(bool isSuccessful, const std::string& errorMessage) {
    if (!isSuccessful) {
        // With or without a reason the flow ends: the player is signed in, and the record syncs again later.
        Halvex::HalvexLog::Warning(nullptr, errorMessage.empty() ? std::string("Syncing Failed.")
                                                                 : "Syncing Failed. " + errorMessage);
        // Without a reason the store could not be reached; a reason tells of records that do not go together.
        m_lostConnection = m_lostConnection || errorMessage.empty();
        return;
    }
    m_facebookLoginRewardAmount = GameConstants::GetInt(ConstantKeys::FacebookConnectReward);
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (saves != nullptr && !saves->GetPlayerData().earnedFacebookIncent && m_facebookLoginRewardAmount > 0) {
        ConnectReward::Offer();
    }
}

void FacebookLoginFlowController::OnFacebookLoginFailed(const std::string& errorMessage) {
    Halvex::HalvexLog::Warning(nullptr, "[FacebookLoginFlowController] Social login failed: " + errorMessage);
    isFacebookLoginSuccessful = false;
    m_lostConnection = true;
    EndFlow();
}

void FacebookLoginFlowController::OnFacebookLoginCanceled() {
    Halvex::HalvexLog::Log(nullptr, "[FacebookLoginFlowController] Social login cancelled.");
    isFacebookLoginSuccessful = false;
    EndFlow();
}

} // namespace Vektal
