#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class IHeartService;
class Text;

/// Shows the hearts, the time until the next one or until the unlimited period ends, and a button to get more.
class HeartCounter : public Component {
public:
    static void Describe(Fields<HeartCounter>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetTimerColor(bool isUnlimitedHearts);
    void SetHeartService(IHeartService* heartService);

    Event<> PlusClickEvent;

private:
    [[nodiscard]] std::string TimerText() const;

    Ref<IHeartService> m_heartService;
    Ref<Text> m_countText;
    Ref<Text> m_timerText;
    Ref<Button> m_plusButton;
    Ref<Node> m_unlimitedIcon;
    Color m_regularColor1;
    Color m_regularColor2;
    Color m_regularOutlineColor;
    Color m_eventColor1;
    Color m_eventColor2;
    Color m_eventOutlineColor;
    bool m_unlimitedHeartsFlag = false;
};

} // namespace Vektal
