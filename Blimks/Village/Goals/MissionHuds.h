#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Animator;
class Button;
class Image;
class StringFormattedUITextLocalizer;

/// The village HUD's little sign of the next mission: the level at which it comes and what it gives. The HUD decides
/// when it shows, and hears its clicks.
class MissionGoalHud : public Component {
public:
    static void Describe(Fields<MissionGoalHud>& fields);

    void Start() override;
    void OnDestroy() override;

    /// The label, a blank and the level's number, beside the reward's picture.
    void SetUI(int rewardAtLevel, Sprite rewardIcon);

    Event<> ClickEvent;

private:
    Ref<Button> m_button;
    Ref<StringFormattedUITextLocalizer> m_stringFormattedLocalizer;
    Ref<Image> m_rewardIcon;
};

/// The button that says a mission is complete; a tap on it collects.
class MissionCompleteHud : public Component {
public:
    static constexpr std::string_view OPEN_TRIGGER = "Open";
    static constexpr std::string_view REST_TRIGGER = "Rest";

    static void Describe(Fields<MissionCompleteHud>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    Event<> ClickEvent;

private:
    void OnClick();

    Ref<Button> m_button;
    Ref<Animator> m_missionCompleteAnimator;
    Ref<Image> m_rewardIcon;
    AudioClip m_sfxClip;
};

} // namespace Vektal
