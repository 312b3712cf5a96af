#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"
#include "engine/Graph/GraphAction.h"

#include <functional>

namespace Vektal {

class Button;
class ClosePopup;
class ImageFillMeter;
class Text;
struct MinimapEventData;

/// The minimap event's button on the village screen: it grows in while an event is current, shows how far the player
/// has come, counts down to the event's start (coming soon) or end, turns to the alert colours in the last three hours,
/// and opens the event's map. The village's flow sets it up (the event's first-time popup) and then has it check the
/// event's time (the last-hours popup, or the ended popup, which ends the event).
class BlimksMinimapEventHUD : public Component, public Singleton<BlimksMinimapEventHUD> {
public:
    static void Describe(Fields<BlimksMinimapEventHUD>& fields);

    void Awake() override;
    void Update() override;

    /// Shows the button when there is an event; `doneCallback` gets whether one is shown, once the event's first-time
    /// popup (on the player's first sight of it) has closed. It is always called. While no event is known (before the
    /// server's time or the event's files have come), `LookForEvent` shows the button once there is one.
    void Init(std::function<void(bool)> doneCallback);
    /// Opens the ended popup when the time is up and the event is not won, or the last-hours popup once; then calls
    /// `doneCallback`, which is always called.
    void CheckState(std::function<void()> doneCallback);
    /// While `Init` found no event, looks again once a second, and shows the button once there is one. Hidden, the
    /// button has no frames of its own: the village's HUD calls this every frame.
    void LookForEvent();
    void OnClick();
    void HideHUD();
    /// Shakes the button in place for a second, ever less, and leaves it where it stood.
    void StartVibrating();

    /// The hours before the end from which the timer warns.
    static constexpr int AlertHours = 3;

private:
    /// Grows the button in with the event's progress, when there is an event and the server's time is known.
    bool Show();
    void OpenFtuePopup();
    void OpenTimeRunningOutPopup();
    /// Opens a popup with Play; `onClosed` runs when it closes, either way. False when there is no such popup.
    template <class PopupType>
    bool OpenPlayablePopup(const char* key, std::function<void()> onClosed);
    /// False when the popup service has no ended popup.
    bool OpenEndedPopup();
    void OnEndedPopupClosed();
    void CallInitBack(bool shown);
    void CallCheckBack();

    Ref<Node> m_visualElements;
    Ref<Node> m_mainIconObject;
    Ref<Node> m_comingSoonObject;
    Ref<Text> m_timerText;
    Ref<Text> m_completeText;
    Ref<Button> m_button;
    Ref<ImageFillMeter> m_progressMeter;
    Color m_timerTextTopColor;
    Color m_timerTextOutColor;
    Color m_timerTextTopAlertColor;
    Color m_timerTextOutAlertColor;

    const MinimapEventData* m_currentMinimapEvent = nullptr;
    bool completed = false;
    bool finished = false;
    bool popUpShowed = false;
    /// The village's entry has come to its check of the event, which tells of an end that came while the player was
    /// away.
    bool m_entryChecked = false;
    static constexpr float LookForEventSeconds = 1;
    bool m_waitingForEvent = false;
    float m_lookedForEvent = 0;
    Ref<ClosePopup> m_openPopup;
    std::function<void(bool)> m_minimapEventInitHudCompleteCallback;
    std::function<void()> m_minimapEventCheckHudCompleteCallback;
};

/// Village flow step: sets the minimap button up; with an event shown, asks for the in-app message of the event's
/// screen and goes on when that is dismissed.
class InitializeMinimapEventHUDAction : public GraphAction {
public:
    void OnEnter() override;
    /// A later request takes the place of this one and of its callback: the step goes on once no message is pending.
    void OnUpdate() override;

private:
    void Init();

    bool m_waitingForStory = false;
    bool m_waitingForMessage = false;
};

/// Village flow step: the minimap button checks the event's time, and the flow goes on when it is done.
class CheckStateMinimapEventHUDAction : public GraphAction {
public:
    void OnEnter() override;
};

} // namespace Vektal
