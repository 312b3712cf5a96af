#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/Task.h"
#include "engine/Graph/GraphAction.h"
#include "model/Rewards/RewardData.h"
#include "model/Rewards/RewardTypes.h"
#include "publisher/Analytics/Analytics.h"

namespace Vektal {

class ChallengeManagerBase;
class ClosePopup;
class RewardSequencePopup;

/// Village flow step: after a challenge has ended, shows the player's final rank in the end popup and then grants the
/// rank's chest. The grant, the collected mark and the save come together, after the chest, so that a kill before it
/// offers the reward again and one after it never gives it twice. Every way out finishes the step.
class RewardPlayerIfChallengeCompleteActionBase : public GraphAction {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    [[nodiscard]] virtual ChallengeManagerBase* Manager() const = 0;
    [[nodiscard]] virtual const char* EndPopupName() const = 0;
    [[nodiscard]] virtual RewardSequenceType Occasion() const = 0;
    [[nodiscard]] virtual ChestType Chest() const = 0;
    [[nodiscard]] virtual RewardData RollReward(int rank) const = 0;
    [[nodiscard]] virtual Halvex::Analytics::ChallengeType AnalyticsType() const = 0;
    /// Settles which challenge is current once the reward is given.
    virtual void CheckChallengesAgain() const = 0;

private:
    Task<> FetchRank();
    void OnEndPopupClosed();
    void OnRewardShown();
    void Unsubscribe();

    Ref<ClosePopup> m_endPopup;
    Ref<RewardSequencePopup> m_rewardPopup;
    std::string m_rewardId;
    bool m_rankKnown = false;
    bool m_closedEarly = false;
};

class RewardPlayerIfAreaChallengeCompleteAction : public RewardPlayerIfChallengeCompleteActionBase {
protected:
    [[nodiscard]] ChallengeManagerBase* Manager() const override;
    [[nodiscard]] const char* EndPopupName() const override { return "AreaChallengeEndPopup"; }
    [[nodiscard]] RewardSequenceType Occasion() const override { return RewardSequenceType::AREACHALLENGE; }
    [[nodiscard]] ChestType Chest() const override { return ChestType::AreaChallenge; }
    [[nodiscard]] Halvex::Analytics::ChallengeType AnalyticsType() const override {
        return Halvex::Analytics::ChallengeType::AreaChallenge;
    }
    [[nodiscard]] RewardData RollReward(int rank) const override;
    void CheckChallengesAgain() const override;
};

class RewardPlayerIfChallengeCompleteAction : public RewardPlayerIfChallengeCompleteActionBase {
protected:
    [[nodiscard]] ChallengeManagerBase* Manager() const override;
    [[nodiscard]] const char* EndPopupName() const override { return "ChallengeEndPopup"; }
    [[nodiscard]] RewardSequenceType Occasion() const override { return RewardSequenceType::BRUSKSCHALLENGE; }
    [[nodiscard]] ChestType Chest() const override { return ChestType::Jeweled; }
    // The level-cap challenge reports itself as the level challenge, as the analytics have always had it.
    [[nodiscard]] Halvex::Analytics::ChallengeType AnalyticsType() const override {
        return Halvex::Analytics::ChallengeType::LevelChallenge;
    }
    [[nodiscard]] RewardData RollReward(int rank) const override;
    void CheckChallengesAgain() const override;
};

} // namespace Vektal
