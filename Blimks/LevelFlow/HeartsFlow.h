#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"

namespace Vektal {

/// Hearts within a level's scene: the two popups that sell a refill, which both lead back to the retry popup, and the
/// stake that is held while the player is away, so that closing the game does not dodge a loss.
/// A level started from the village has its own "NoHeartsPopup", paid from the collection record
/// (`Village/VillageLevelFlow`).
class HeartsFlow : public LevelFlowStep {
public:
    void OpenNewNoHeartsPopUp();
    void OpenHeartsInfoPopup();
    /// "MAX" when they are full.
    [[nodiscard]] std::string GetPrettyHeartTimerString() const;

    void OnApplicationPause(bool paused) override { ApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { ApplicationPause(!focused); }
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Stake {
        /// An extra heart is the first to go, and comes back as one.
        int hearts = 0;
        int extraHearts = 0;
        int streakProgress = 0;
    };

    void BuyButtonNoHearts();
    void BuyRefill();
    Routine ShowPurchaseNotification();
    void ApplicationPause(bool paused);
    void TakeStake();
    void ReturnStake();

    std::optional<Stake> m_stake;
};

} // namespace Vektal
