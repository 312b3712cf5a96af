#pragma once

#include "Blimks/LevelFlow/LevelFlowStep.h"

namespace Vektal {

/// Out of bubbles: the offer to go on, for coins or for a video. Each loss in the scene makes it dearer.
/// A level started from the village has its own, which pays from the collection record (`Village/VillageLevelFlow`).
class LossFlow : public LevelFlowStep {
public:
    static constexpr int BubblesForVideo = 3;

    /// For a new loss, at the next price.
    void OfferContinue();
    /// Again, at the same price.
    void OpenLoseResume();
    /// A level of a roguelike minimap event asks before it lets the player go, since quitting sends the player back
    /// to its first level. Other levels call `quit` at once.
    void ConfirmQuit(std::function<void()> quit, std::function<void()> stay);

private:
    [[nodiscard]] int ContinuePrice() const;
    void OnContinueButtonClicked();
    void OnLoseCloseButtonClicked() const;
    void OnCoinsButtonClicked();
    void OnWatchAdClicked();
    void OnWatchAdFinished() const;
    /// The end of a lost minimap level: replay it, or back to the event's map.
    void OpenMinimapLose() const;

    int m_losses = 0;
    /// From 0.
    int m_loseTier = 0;
    Ref<NamedPopup> m_continuePopup;
};

} // namespace Vektal
