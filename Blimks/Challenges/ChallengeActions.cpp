/*
 * Walks the player from a finished challenge to its reward as one step of a sequence. OnEnter
 * opens the end popup and fetches the rank; once the rank is known and the popup closed, the
 * reward is rolled, recorded as due and shown, and it is paid when the reward popup is done.
 * Closing and fetching can finish in either order, and two flags join them. The two subclasses
 * supply the manager, the reward roll and the way to look for the next challenge. Paths that
 * cannot go on call Finish, so the sequence is not left waiting.
 */
#include "Blimks/Challenges/ChallengeActions.h"

#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Collection/VillageController.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "publisher/Analytics/Analytics.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void RewardPlayerIfChallengeCompleteActionBase::OnEnter() {
    // The step can be entered again, so the flags of the last run must not let a close through
    // before the new rank is here.
    m_rankKnown = false;
    m_closedEarly = false;
    ChallengeManagerBase* manager = Manager();
    IPopupService* popups = NewPopupService::Instance();
    if (manager == nullptr || !manager->ShouldRewardPlayerIfChallengeComplete() || popups == nullptr ||
        BlimksSaveService::Instance() == nullptr) {
        Finish();
        return;
    }
    auto* popup = popups->GetPopup<ClosePopup>(EndPopupName());
    if (popup == nullptr) {
        Finish();
        return;
    }
    m_endPopup = popup;
    // The popup may still hold this step's handler from an earlier run; a second one would handle
    // a single close twice.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &RewardPlayerIfChallengeCompleteActionBase::OnEndPopupClosed);
    if (auto* endPopup = dynamic_cast<ChallengeEndPopup*>(popup)) {
        endPopup->ShowLoading();
    }
    popups->OpenAndCloseOthers(popup);
    FetchRank();
}

Task<> RewardPlayerIfChallengeCompleteActionBase::FetchRank() {
    const auto rank = co_await Manager()->FetchPlayerRank();
    // The step may have been left during the fetch, and its popups are then no longer its concern.
    if (!IsRunning()) {
        co_return;
    }
    if (!rank) {
        // The reward stays due and is offered again the next time this step runs.
        Unsubscribe();
        NewPopupService::Instance()->ClosePopup(m_endPopup.Get());
        // The step finishes only after the connection notice calls back, and WhileAlive drops that
        // call if the step is gone by then.
        NetworkServiceErrorHandler::CallGenericNoInternetEvent(WhileAlive(this, [this] { Finish(); }));
        co_return;
    }
    // Has to be set before the early close is replayed below, or OnEndPopupClosed would only put
    // it off again.
    m_rankKnown = true;
    if (auto* endPopup = dynamic_cast<ChallengeEndPopup*>(m_endPopup.Get())) {
        endPopup->ShowRank(rank->playerRank);
    }
    Halvex::Analytics::End_Challenge(AnalyticsType(), rank->playerRank, rank->playerScore);
    if (m_closedEarly) {
        OnEndPopupClosed();
    }
}

void RewardPlayerIfChallengeCompleteActionBase::OnEndPopupClosed() {
    // The rank decides the chest: a close before it has come waits for it.
    if (!m_rankKnown) {
        m_closedEarly = true;
        return;
    }
    // Unsubscribing first keeps the ClosePopup call from bringing this handler back and rolling a
    // second reward.
    Unsubscribe();
    NewPopupService::Instance()->ClosePopup(m_endPopup.Get());
    // The rank's chest is due and the challenge rewarded in one save before the chest opens; a restart shows it at the
    // next entry.
    m_rewardId = RewardsDue::NewId("challenge");
    // The rank fixes the contents here, before anything is shown, so what the popup presents is
    // what is already recorded.
    RewardsDue::Owe(m_rewardId, RollReward(Manager()->playerRank), Occasion(), Chest(),
                    [kind = &Manager()->Kind()](BlimksPlayerData& record) { record.*kind->rewardCollected = true; });
    RewardSequencePopup* popup = RewardsDue::Show(m_rewardId);
    if (popup == nullptr) {
        Log::Warning("The reward popup is missing; the challenge's chest stays due for the next entry");
        Finish();
        return;
    }
    m_rewardPopup = popup;
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, &RewardPlayerIfChallengeCompleteActionBase::OnRewardShown);
}

void RewardPlayerIfChallengeCompleteActionBase::OnRewardShown() {
    Unsubscribe();
    NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
    // The exchange empties the stored id as it hands it over, so this run keeps no id of a reward
    // that has been paid.
    RewardsDue::Pay(std::exchange(m_rewardId, {}));
    // Comes after the payment and before Finish, so the next step of the sequence finds the
    // challenge state already refreshed.
    CheckChallengesAgain();
    Finish();
}

void RewardPlayerIfChallengeCompleteActionBase::OnExit() {
    Unsubscribe();
}

void RewardPlayerIfChallengeCompleteActionBase::Unsubscribe() {
    // Either popup may be unset, as on a run that ended early, so this can be called from any
    // stage and more than once.
    if (m_endPopup) {
        m_endPopup->CloseEvent.RemoveAll(this);
    }
    if (m_rewardPopup) {
        m_rewardPopup->DoneEvent.RemoveAll(this);
    }
}

ChallengeManagerBase* RewardPlayerIfAreaChallengeCompleteAction::Manager() const {
    return AreaChallengeManager::Instance();
}

RewardData RewardPlayerIfAreaChallengeCompleteAction::RollReward(int rank) const {
    const ChallengeModeData* challenge = Manager()->challengeData();
    return RewardSystemService::Instance()->GetRewardBasedOnRankForAreaChallenge(
        challenge != nullptr ? challenge->rewardPool : 0, rank);
}

void RewardPlayerIfAreaChallengeCompleteAction::CheckChallengesAgain() const {
    // In the village its controller sets the mode up again; in a scene without one, the manager is
    // asked directly.
    if (auto* controller = Scenes::FindComponent<VillageController>()) {
        controller->InitializeAreaChallengesMode();
    } else {
        Manager()->CheckWhichChallengeIsActive();
    }
}

ChallengeManagerBase* RewardPlayerIfChallengeCompleteAction::Manager() const {
    return ChallengeManager::Instance();
}

RewardData RewardPlayerIfChallengeCompleteAction::RollReward(int rank) const {
    // Here the rank alone decides the reward; unlike the area challenge, no pool is passed.
    return RewardSystemService::Instance()->GetRewardBasedOnRankForBrusksChallenge(rank);
}

void RewardPlayerIfChallengeCompleteAction::CheckChallengesAgain() const {
    if (auto* controller = Scenes::FindComponent<VillageController>()) {
        controller->InitializeChallengesMode();
    } else {
        Manager()->CheckWhichChallengeIsActive();
    }
}

} // namespace Vektal
