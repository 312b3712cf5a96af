#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"

namespace Vektal {

/// Out of bubbles: the offer to go on, for coins or for a video. Each loss in the scene makes it dearer.
/// A level started from the village has its own, which pays from the collection record (`Village/VillageLevelFlow`).
// TODO(minimap): "BlimkMinimapLosePopup" and the warning before quitting a roguelike event.
class LossFlow : public LevelFlowStep {
public:
    static constexpr int BubblesForVideo = 3;

    /// For a new loss, at the next price.
    void OfferContinue();
    /// Again, at the same price.
    void OpenLoseResume();

private:
    [[nodiscard]] int ContinuePrice() const;
    void OnContinueButtonClicked();
    void OnLoseCloseButtonClicked() const;
    void OnCoinsButtonClicked();
    void OnWatchAdClicked();
    void OnWatchAdFinished() const;

    int m_losses = 0;
    /// From 0.
    int m_loseTier = 0;
    Ref<NamedPopup> m_continuePopup;
};

} // namespace Vektal
