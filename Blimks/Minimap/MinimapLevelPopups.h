#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"

#include <functional>

namespace Vektal {

class LevelController;
class Text;

/// The minimap event is won: its sound plays as it opens.
class BlimksMinimapEventCompletedPopup : public ClosePopup {
public:
    static void Describe(Fields<BlimksMinimapEventCompletedPopup>& fields);

protected:
    void OnIntroStart() override;

private:
    AudioClip m_popupIntroSfx;
};

/// A lost level of a minimap event: confirm replays it, cancel leaves it. Its two contents tell whether the loss sends
/// the player back to the first level.
class BlimkMinimapLosePopup : public ConfirmCancelPopup {
public:
    static void Describe(Fields<BlimkMinimapLosePopup>& fields);

    /// The level flow's replay, which leaves the level instead for a roguelike event.
    void RetryButtonClick();

protected:
    void OnIntroStart() override;

private:
    AudioClip m_loseMusic;
    Ref<Node> roguelikeContent;
    Ref<Node> noRoguelikeContent;
};

/// Before the player quits a level of a roguelike event: the message tells how many levels are still to go, "[x]".
class MinimapLoseProgressWarningPopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<MinimapLoseProgressWarningPopup>& fields);

    void SetNumberOfLevelsToGo(int levelsToGo) { m_levelsToGo = levelsToGo; }
    [[nodiscard]] std::string MessageText() const;
    /// Level 4 of ten.
    void FillWithSampleData() override { m_levelsToGo = 6; }

protected:
    void OnIntroStart() override;

private:
    Ref<Text> m_messageText;
    std::string m_messageId;
    int m_levelsToGo = 0;
};

/// How a level of a minimap event ends, whichever hub's flow runs it.
namespace MinimapLevelFlow {

/// Counts the loss of an event level with the event, saved.
void RecordLoss();
/// The lose popup of an event level: replay, or back to the event's map. The loss is not recorded here.
void ShowLosePopup(LevelController& game, const Object& owner);
/// Records the loss and shows the lose popup.
void OpenLosePopup(LevelController& game, const Object& owner);
/// On a level of a roguelike event, the warning of how many levels are still to go: leaving records the loss and
/// calls `quit`, staying calls `stay`. False, with nothing done, on any other level.
bool WarnBeforeQuitting(LevelController& game, const Object& owner, std::function<void()> quit,
                        std::function<void()> stay);

} // namespace MinimapLevelFlow

} // namespace Vektal
