#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"

namespace Vektal {

class IBoosterToggle;

/// The two popups from which the level is started again with boosters: after a win, and after a loss.
/// A chosen booster has left the stock already, so every way out but playing gives it back.
/// The village has its own, with the record's boosters (`Village/VillageLevelLauncher`, `Village/BoosterHelper`).
/// The village's pre-level popup announces itself to the tutorials (`BlimkLevelInfoPopup::LevelInfoPopupOpened`).
class PreLevelFlow : public LevelFlowStep {
public:
    /// How many of the three pre-level boosters the player has reached.
    [[nodiscard]] static int UnlockedBoostersNumber();

    void OpenLevelInfoPopup();
    void OpenLoseRetry();

private:
    /// Both popups end in the three boosters' buttons and the video's, after those with `firstActions`.
    void Show(NamedPopup& popup, std::vector<std::function<void()>> firstActions, bool isLevelInfo);
    [[nodiscard]] Node* ButtonAfterFirstActions(int offset) const;
    [[nodiscard]] IBoosterToggle* Booster(int index) const;
    void SaveBoostersBack() const;
    void OnPlayClicked() const;
    void OnCancelClicked() const;
    void OnHeartsButtonClicked() const;
    void OnWatchAdClicked();
    void OnWatchAdFinished();
    void HideAdButton() const;

    Ref<NamedPopup> m_popup;
    int m_firstBoosterButton = 0;
    bool m_isLevelInfo = false;
    bool m_alreadyWatchedRetryAd = false;
};

} // namespace Vektal
