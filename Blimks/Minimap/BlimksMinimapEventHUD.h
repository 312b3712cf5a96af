#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"

#include <functional>

namespace Vektal {

class Button;
class Text;
struct MinimapEventData;

/// The minimap event's button on the village screen: it grows in while an event is current, counts down to the
/// event's start (coming soon) or end, turns to the alert colours in the last three hours, and opens the event's map.
class BlimksMinimapEventHUD : public Component, public Singleton<BlimksMinimapEventHUD> {
public:
    static void Describe(Fields<BlimksMinimapEventHUD>& fields);

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Shows the button when there is an event; `doneCallback` gets whether one is shown. It is always called.
    void Init(std::function<void(bool)> doneCallback);
    void OnClick();
    void HideHUD();

private:
    Ref<Node> m_visualElements;
    Ref<Node> m_mainIconObject;
    Ref<Node> m_comingSoonObject;
    Ref<Text> m_timerText;
    Ref<Text> m_completeText;
    Ref<Button> m_button;
    Color m_timerTextTopColor;
    Color m_timerTextOutColor;
    Color m_timerTextTopAlertColor;
    Color m_timerTextOutAlertColor;

    const MinimapEventData* m_currentMinimapEvent = nullptr;
    bool completed = false;
    bool finished = false;
};

} // namespace Vektal
