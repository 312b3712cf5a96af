#pragma once

#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Math.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Tween.h"

#include <functional>
#include <optional>

namespace Vektal {

class Animator;
class Button;
class IconDatabase;
class Image;
class ImageFillMeter;
class Text;

/// The colours of a seasonal countdown, and their alert forms for the last hours.
struct SeasonalTimerColors {
    static constexpr double AlertHours = 5;

    /// Whether what is left calls for the alert colours.
    [[nodiscard]] static bool IsAlert(const std::optional<TimeSpan>& left);
    static void Apply(Text& text, bool alert, Color normal, Color alertColor);
};

/// The first-time explanation of the event; OK closes it.
class SeasonalEventFTUEPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventFTUEPopup";
    static void Describe(Fields<SeasonalEventFTUEPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;

private:
    Ref<Button> m_OKButton;
    Ref<Text> m_headerText;
};

/// The event: its goal, the time left, the progress, and the way to buy the rest of it.
class SeasonalEventPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventPopup";
    static constexpr std::string_view CompleteText = "Complete!";
    static void Describe(Fields<SeasonalEventPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FillWithSampleData() override;

    /// Takes the event's state, and glides the meter from what the player last saw to where it stands.
    void Init();
    /// Grows the content out of that point of the screen, and back into it when it closes.
    void FlyFrom(Vec2 worldPosition);

    /// The player asks to buy the rest of the goal.
    Event<> PayToWin;

protected:
    virtual void OnPayToWinClicked() { PayToWin.Invoke(); }
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    void Refresh();
    void Fly(bool in);

    Ref<Button> m_OKButton;
    Ref<Button> m_PayToWinButton;
    Ref<Node> m_timerBar;
    Ref<Text> m_timerText;
    Color m_timerTextColor;
    Color m_timerTextAlertColor;
    Ref<Text> m_progressText;
    Ref<Image> m_objectiveIcon;
    Ref<Text> m_blurbText;
    Ref<ImageFillMeter> m_progressMeter;
    Ref<Text> m_headerText;
    Ref<Node> movementTarget;
    float popupSpeed = 0.2f;

    std::optional<ActiveSeasonalEvent> m_seasonalEvent;
    std::optional<Vec2> m_flyFrom;
    bool completed = false;
    bool firstLoad = true;
    Tween m_fly;
};

/// The price of the rest of the goal, and the time left; its button pays.
class SeasonalEventPayToWinPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventPayToWinPopup";
    static constexpr std::string_view EndsKey = "EndsBrusk";
    static void Describe(Fields<SeasonalEventPayToWinPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FillWithSampleData() override;

    void Init();

    Event<> WinFill;

protected:
    virtual void OnPayToWinClicked() { WinFill.Invoke(); }

private:
    Ref<Button> m_PayToWinButton;
    Ref<Text> m_progressText;
    Ref<Image> m_objectiveIcon;
    Ref<Text> m_buttonAmountText;
    Ref<Text> m_timerText;
    Color m_timerTextColor;
    Color m_timerTextAlertColor;
    Ref<ImageFillMeter> m_progressMeter;

    std::optional<ActiveSeasonalEvent> m_activeSeasonalEvent;
};

/// The time ran out before the goal was reached.
class SeasonalEventFailedPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventFailedPopup";
    static void Describe(Fields<SeasonalEventFailedPopup>& fields);

    void FillWithSampleData() override;
    void Init(float seasonalEventProgress);

private:
    Ref<Image> m_objectiveIcon;
    Ref<ImageFillMeter> m_progressMeter;
    Ref<Text> m_progressText;
};

/// After the jeweled chest; OK closes it.
class SeasonalEventCompletedPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventCompletedPopup";
    static void Describe(Fields<SeasonalEventCompletedPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override {}

private:
    Ref<Button> m_OKButton;
};

/// At a won level's end: the progress that the level added, counted up on the meter.
class SeasonalEventVictoryFlowPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "SeasonalEventVictoryFlowPopup";
    static constexpr float CountSeconds = 0.5f;
    static constexpr float WaitSeconds = 0.78f;
    static void Describe(Fields<SeasonalEventVictoryFlowPopup>& fields);

    void PopulateData(const ActiveSeasonalEvent& currentSeasonalEvent, int questProgressBeforeLevel,
                      bool seasonalQuestAlreadyCompleted);
    void FillWithSampleData() override;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;

private:
    [[nodiscard]] int Amount() const;
    void ShowProgress(int value);
    Routine CountUp(int before, int after);

    Ref<Image> m_rewardIcon;
    Ref<Animator> m_rewardIconAnimation;
    std::string m_rewardIconIdleAnimationClip = "Idle";
    std::string m_rewardIconReachedAnimationClip = "Reached";
    float m_reachedClipSeconds = 1;
    Ref<Text> m_progressText;
    Ref<Image> m_objectiveIconImage;
    Ref<ImageFillMeter> m_progressMeter;
    AudioClip m_meterFillingSFX;

    std::optional<ActiveSeasonalEvent> m_currentSeasonalEvent;
    int m_qProgressBeforeLevel = 0;
    bool m_questAlreadyCompleted = false;
};

/// The current event's season on an image: the built-in picture "Events/Seasonal/" + the event's `assetBundleName` +
/// `m_textureNameInBundle`, taken each time it is shown. An event without such a picture leaves the image as it is.
class SeasonalEventRawImageLoadFromAssetBundle : public Component {
public:
    static void Describe(Fields<SeasonalEventRawImageLoadFromAssetBundle>& fields);

    void OnEnable() override;
    /// The picture's id for the current event, or empty without one.
    [[nodiscard]] std::string PictureId() const;

private:
    std::string m_textureNameInBundle = "Banner";
    Ref<Image> m_imageComponent;
};

/// For the popup browser, which opens the popups without an event: the player's event when there is one, else the
/// table's first at 30 % of its goal, which becomes the current definition.
[[nodiscard]] std::optional<ActiveSeasonalEvent> SampleSeasonalEvent();

/// The sprite of an event's goal icon, or none for an empty id.
[[nodiscard]] Sprite SeasonalObjectiveIcon(const SeasonalEventData& event);
/// "30/100".
[[nodiscard]] std::string SeasonalProgressText(int progress, int amount);

} // namespace Vektal
