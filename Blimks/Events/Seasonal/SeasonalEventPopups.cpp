/*
 * Fills and animates the seasonal event's popups: introduction, progress, buying the rest,
 * failure, completion and the count after a level. The goal, texts and icons come from the shared
 * static definition, while progress comes from a state or number captured when a popup is filled,
 * so it does not change while the popup is open. A popup therefore has to be filled before its
 * intro, and the definition must be set by then. Widgets are mostly optional and tested before
 * use. FillWithSampleData gives the same popups something to show when no event is active.
 */
#include "Blimks/Events/Seasonal/SeasonalEventPopups.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Strings.h"
#include "model/Events/EventGoal.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"

#include <algorithm>

namespace Vektal {

namespace {

constexpr float HopUnits = 3;

// Tells only that a definition is set; neither the time window nor the saved record is checked.
const SeasonalEventData* RunningEvent() {
    return ActiveSeasonalEvent::seasonalEventData ? &*ActiveSeasonalEvent::seasonalEventData : nullptr;
}

void SetIcon(Image* image, const SeasonalEventData* event) {
    if (image == nullptr || event == nullptr) {
        return;
    }
    // An icon that cannot be found leaves the image's present sprite in place instead of blanking
    // it.
    if (const Sprite icon = SeasonalObjectiveIcon(*event)) {
        image->SetSprite(icon);
    }
}

// Progress may exceed the goal, so both ends are clamped: 60 of 50 is a ratio of 1.2 and fills the
// meter to 1. Passing the same value twice gives a meter without movement.
void SetMeter(ImageFillMeter* meter, float from, float to) {
    if (meter != nullptr) {
        meter->SetInitialValue(std::clamp(from, 0.0F, 1.0F));
        meter->SetFillAmount(std::clamp(to, 0.0F, 1.0F));
    }
}

/// The header, the description with the goal in it, and the goal's icon, each where the table names one.
void SetTexts(Text* header, Text* blurb, Image* icon) {
    const SeasonalEventData* event = RunningEvent();
    if (event == nullptr) {
        return;
    }
    if (header != nullptr && !event->headerLocID.empty()) {
        header->SetText(Localization::GetText(event->headerLocID));
    }
    if (blurb != nullptr && !event->blurbID.empty()) {
        // The goal is inserted after translation, so each language can place {0} where it likes:
        // "Pop {0} bubbles" with a goal of 50 becomes "Pop 50 bubbles".
        blurb->SetText(Strings::Replace(Localization::GetText(event->blurbID), "{0}", std::to_string(event->amount)));
    }
    SetIcon(icon, event);
}

} // namespace

// The player's real event wins over a made-up one. Otherwise the first event of the first cohort
// that has any is used, and nothing is written to the record.
std::optional<ActiveSeasonalEvent> SampleSeasonalEvent() {
    if (auto state = SeasonalEventManager::GetCurrentSeasonalEventState()) {
        return state;
    }
    SeasonalEventManager* manager = SeasonalEventManager::Instance();
    if (manager == nullptr) {
        return std::nullopt;
    }
    for (const SeasonalEventCohort& cohort : manager->Database().cohorts) {
        for (const SeasonalEventData& event : cohort.seasonalEvents) {
            // Published because the popups read goal, texts and icon from the static, not from the
            // returned state.
            ActiveSeasonalEvent::seasonalEventData = event;
            // Multiplying before dividing keeps the integer arithmetic useful: a goal of 50 gives
            // 15 and a goal of 5 gives 1, whereas 3 / 10 on its own would be 0.
            return ActiveSeasonalEvent(event.ID, cohort.name, event.amount * 3 / 10, true, false);
        }
    }
    return std::nullopt;
}

// Gives an empty sprite when there is no icon database or the event names no icon; SetIcon relies
// on that to leave the image alone.
Sprite SeasonalObjectiveIcon(const SeasonalEventData& event) {
    const IconDatabase* icons = IconDatabase::Instance();
    return icons != nullptr && !event.objectiveIcon.empty() ? icons->GetIcon(event.objectiveIcon) : Sprite();
}

std::string SeasonalProgressText(int progress, int amount) {
    return std::to_string(progress) + "/" + std::to_string(amount);
}

// The quoted names are separate from the C++ identifiers, so renaming a member does not rename its
// entry.
void SeasonalEventRawImageLoadFromAssetBundle::Describe(Fields<SeasonalEventRawImageLoadFromAssetBundle>& fields) {
    fields.Add("m_textureNameInBundle", &SeasonalEventRawImageLoadFromAssetBundle::m_textureNameInBundle);
    fields.Add("m_imageComponent", &SeasonalEventRawImageLoadFromAssetBundle::m_imageComponent);
}

// No separator is put between the bundle and the texture name, so the texture name has to bring
// its own: "spring" and "/header" give "Events/Seasonal/spring/header". An empty id means that
// there is nothing to load.
std::string SeasonalEventRawImageLoadFromAssetBundle::PictureId() const {
    const SeasonalEventData* event = RunningEvent();
    return event != nullptr && !event->assetBundleName.empty()
               ? "Events/Seasonal/" + event->assetBundleName + m_textureNameInBundle
               : std::string();
}

// Runs on every enable, so the picture follows the definition current at that moment. Without an
// assigned image, the one on the same node is used.
void SeasonalEventRawImageLoadFromAssetBundle::OnEnable() {
    if (!m_imageComponent) {
        m_imageComponent = GetComponent<Image>();
    }
    const std::string id = PictureId();
    // An empty id skips the lookup, and a picture that is not found leaves the existing sprite
    // showing.
    if (const Sprite picture = id.empty() ? Sprite() : Sprite::Find(id); picture && m_imageComponent) {
        m_imageComponent->SetSprite(picture);
    }
}

// An unknown time is no alert. The comparison is strict, so exactly AlertHours left still gets the
// normal colour.
bool SeasonalTimerColors::IsAlert(const std::optional<TimeSpan>& left) {
    return left && *left < TimeSpan::FromHours(AlertHours);
}

void SeasonalTimerColors::Apply(Text& text, bool alert, Color normal, Color alertColor) {
    // Sets the colour in both cases, so text that was once in the alert colour can return to
    // normal.
    text.SetColor(alert ? alertColor : normal);
}

// The first-time popup

void SeasonalEventFTUEPopup::Describe(Fields<SeasonalEventFTUEPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_OKButton", &SeasonalEventFTUEPopup::m_OKButton);
    fields.Add("m_headerText", &SeasonalEventFTUEPopup::m_headerText);
}

void SeasonalEventFTUEPopup::OnEnable() {
    ClosePopup::OnEnable();
    // Paired with the StopListening in OnDisable, so the button is listened to only while the
    // popup is enabled. A change to one needs the same change in the other.
    Listen(m_OKButton, &SeasonalEventFTUEPopup::OnCloseClicked);
}

void SeasonalEventFTUEPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_OKButton, &SeasonalEventFTUEPopup::OnCloseClicked);
}

void SeasonalEventFTUEPopup::FillWithSampleData() {
    // Only the side effect is wanted: it sets the definition from which OnIntroStart takes the
    // header.
    std::ignore = SampleSeasonalEvent();
}

void SeasonalEventFTUEPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // This popup has no description or icon, so those two are passed as null.
    SetTexts(m_headerText.Get(), nullptr, nullptr);
}

// The event popup

void SeasonalEventPopup::Describe(Fields<SeasonalEventPopup>& fields) {
    using P = SeasonalEventPopup;
    fields.Base<ClosePopup>();
    fields.Add("m_OKButton", &P::m_OKButton);
    fields.Add("m_PayToWinButton", &P::m_PayToWinButton);
    fields.Add("m_timerBar", &P::m_timerBar);
    fields.Add("m_timerText", &P::m_timerText);
    fields.Add("m_timerTextColor", &P::m_timerTextColor);
    fields.Add("m_timerTextAlertColor", &P::m_timerTextAlertColor);
    fields.Add("m_progressText", &P::m_progressText);
    fields.Add("m_objectiveIcon", &P::m_objectiveIcon);
    fields.Add("m_blurbText", &P::m_blurbText);
    fields.Add("m_progressMeter", &P::m_progressMeter);
    fields.Add("m_headerText", &P::m_headerText);
    fields.Add("movementTarget", &P::movementTarget);
    fields.Add("popupSpeed", &P::popupSpeed);
}

void SeasonalEventPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_OKButton, &SeasonalEventPopup::OnCloseClicked);
    Listen(m_PayToWinButton, &SeasonalEventPopup::OnPayToWinClicked);
}

void SeasonalEventPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_OKButton, &SeasonalEventPopup::OnCloseClicked);
    StopListening(m_PayToWinButton, &SeasonalEventPopup::OnPayToWinClicked);
}

void SeasonalEventPopup::Init() {
    // Update does nothing until this is false, which keeps it from refreshing a popup that has not
    // been filled.
    firstLoad = false;
    m_seasonalEvent = SeasonalEventManager::GetCurrentSeasonalEventState();
    // The seen progress must be read before UpdateUserViewedProgress overwrites it. With 10 seen,
    // 25 reached and a goal of 50, the meter goes from 0.2 to 0.5; the next opening then starts at
    // 0.5.
    SetMeter(m_progressMeter.Get(), SeasonalEventManager::GetUserViewedProgress(),
             m_seasonalEvent ? m_seasonalEvent->GetProgressRatio() : 0.0F);
    SeasonalEventManager::UpdateUserViewedProgress();
    // Decided once per filling. Refresh only reads it, so the popup does not switch to its
    // completed look while open.
    completed = SeasonalEventManager::HasCompletedSeasonalEvent();
    // Timer and button are switched on first because Refresh returns early without an event; with
    // one, it sets them again according to completed.
    if (m_timerBar) {
        m_timerBar->SetActive(true);
    }
    if (m_PayToWinButton) {
        m_PayToWinButton->GetNode()->SetActive(true);
    }
    Refresh();
}

void SeasonalEventPopup::FillWithSampleData() {
    m_seasonalEvent = SampleSeasonalEvent();
    firstLoad = false;
    // The sample is shown as unfinished, so the timer and the buy button appear. The seen progress
    // in the record is not touched.
    completed = false;
    SetMeter(m_progressMeter.Get(), 0, m_seasonalEvent ? m_seasonalEvent->GetProgressRatio() : 0.0F);
    Refresh();
}

// Must be called before the intro starts. Without a position there is no flight in either
// direction.
void SeasonalEventPopup::FlyFrom(Vec2 worldPosition) {
    m_flyFrom = worldPosition;
}

void SeasonalEventPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    SetTexts(m_headerText.Get(), m_blurbText.Get(), m_objectiveIcon.Get());
    Fly(true);
}

void SeasonalEventPopup::OnOutroStart() {
    ClosePopup::OnOutroStart();
    Fly(false);
}

void SeasonalEventPopup::Fly(bool in) {
    if (!movementTarget || !m_flyFrom) {
        return;
    }
    Node* content = movementTarget.Get();
    // Home is the popup's own node, not the content's present position, so a flight interrupted
    // halfway cannot shift the resting place.
    const Vec2 home = GetNode()->Position();
    m_fly.Kill();
    // Out of the HUD's button and into the middle, with a hop on the way; back the same way when it closes.
    content->SetPosition(in ? *m_flyFrom : home);
    // Nearly zero rather than zero, as a scale of exactly zero would leave the node's transform
    // without an inverse.
    content->SetLocalScale(in ? 0.0001F : 1.0F);
    // popupSpeed is a length of time, so a larger value is slower. At 0.25 the flight takes 0.5,
    // and the two halves of the hop take 0.25 each, the second delayed until the first has ended.
    m_fly = Tweens::Scale(content, in ? 1.0F : 0.0001F, 2 * popupSpeed);
    Tweens::Move(content, in ? home : *m_flyFrom, 2 * popupSpeed).SetEase(in ? Ease::OutCirc : Ease::InCirc);
    // The two relative moves cancel out, 3 up and 3 down on the way in, so they bend the path
    // without changing where it ends.
    Tweens::MoveBy(content, Vec2(0, in ? HopUnits : -HopUnits), popupSpeed).SetEase(Ease::OutCirc);
    Tweens::MoveBy(content, Vec2(0, in ? -HopUnits : HopUnits), popupSpeed).SetDelay(popupSpeed).SetEase(Ease::InCirc);
    if (!in) {
        // After closing, the content is put back at full size in its resting place, so a later
        // opening without a flight does not find it shrunken at the button. It hangs on the scale
        // tween, the one kept in m_fly.
        m_fly.OnComplete(this, [content, home] {
            content->SetPosition(home);
            content->SetLocalScale(1.0F);
        });
    }
}

// Called on filling and then from every Update, mainly for the countdown. Progress comes from the
// captured state, while the time left is worked out anew on each call.
void SeasonalEventPopup::Refresh() {
    const SeasonalEventData* event = RunningEvent();
    if (!m_seasonalEvent || event == nullptr) {
        return;
    }
    if (m_timerBar) {
        m_timerBar->SetActive(!completed);
    }
    if (m_progressText) {
        // The raw count, even beyond the goal.
        m_progressText->SetText(completed ? std::string(CompleteText)
                                          : SeasonalProgressText(m_seasonalEvent->progress, event->amount));
    }
    if (m_PayToWinButton) {
        m_PayToWinButton->GetNode()->SetActive(!completed);
    }
    // A completed event hides the timer bar, so its text is no longer updated.
    if (!completed && m_timerText) {
        m_timerText->SetText(m_seasonalEvent->TimeRemainingText());
        SeasonalTimerColors::Apply(*m_timerText, SeasonalTimerColors::IsAlert(m_seasonalEvent->timeRemaining()),
                                   m_timerTextColor, m_timerTextAlertColor);
    }
}

void SeasonalEventPopup::Update() {
    ClosePopup::Update();
    if (firstLoad) {
        return;
    }
    Refresh();
}

// The pay-to-win popup

void SeasonalEventPayToWinPopup::Describe(Fields<SeasonalEventPayToWinPopup>& fields) {
    using P = SeasonalEventPayToWinPopup;
    fields.Base<ClosePopup>();
    fields.Add("m_PayToWinButton", &P::m_PayToWinButton);
    fields.Add("m_progressText", &P::m_progressText);
    fields.Add("m_objectiveIcon", &P::m_objectiveIcon);
    fields.Add("m_buttonAmountText", &P::m_buttonAmountText);
    fields.Add("m_timerText", &P::m_timerText);
    fields.Add("m_timerTextColor", &P::m_timerTextColor);
    fields.Add("m_timerTextAlertColor", &P::m_timerTextAlertColor);
    fields.Add("m_progressMeter", &P::m_progressMeter);
}

void SeasonalEventPayToWinPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_PayToWinButton, &SeasonalEventPayToWinPopup::OnPayToWinClicked);
}

void SeasonalEventPayToWinPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_PayToWinButton, &SeasonalEventPayToWinPopup::OnPayToWinClicked);
}

void SeasonalEventPayToWinPopup::Init() {
    // Comes first because it also sets the definition that the price, the ratio and the icon below
    // depend on.
    m_activeSeasonalEvent = SeasonalEventManager::GetCurrentSeasonalEventState();
    const float viewed = SeasonalEventManager::GetUserViewedProgress();
    // Start and end are the same, so the meter stands still. The seen progress is not updated
    // here, which leaves the rise to be shown by SeasonalEventPopup.
    SetMeter(m_progressMeter.Get(), viewed, viewed);
    SetIcon(m_objectiveIcon.Get(), RunningEvent());
    if (m_buttonAmountText && m_activeSeasonalEvent) {
        // The price is set on filling and not in Update, so it stays fixed while the popup is
        // open.
        m_buttonAmountText->SetText(Localization::ConvertInt(m_activeSeasonalEvent->PayToWinCost()));
    }
}

void SeasonalEventPayToWinPopup::FillWithSampleData() {
    m_activeSeasonalEvent = SampleSeasonalEvent();
    if (m_activeSeasonalEvent) {
        // Uses the sample's own ratio, since the seen progress in the record does not belong to a
        // made-up event.
        const float ratio = m_activeSeasonalEvent->GetProgressRatio();
        SetMeter(m_progressMeter.Get(), ratio, ratio);
        SetIcon(m_objectiveIcon.Get(), RunningEvent());
        if (m_buttonAmountText) {
            m_buttonAmountText->SetText(Localization::ConvertInt(m_activeSeasonalEvent->PayToWinCost()));
        }
    }
}

void SeasonalEventPayToWinPopup::Update() {
    ClosePopup::Update();
    const SeasonalEventData* event = RunningEvent();
    if (!m_activeSeasonalEvent || event == nullptr) {
        return;
    }
    if (m_PayToWinButton) {
        // Repeated on each update, so the button cannot stay hidden while an event is shown.
        m_PayToWinButton->GetNode()->SetActive(true);
    }
    if (m_progressText) {
        m_progressText->SetText(SeasonalProgressText(m_activeSeasonalEvent->progress, event->amount));
    }
    if (m_timerText) {
        // The countdown follows a translated label and a colon, and is worked out again on each
        // update.
        m_timerText->SetText(Localization::GetText(EndsKey) + ": " + m_activeSeasonalEvent->TimeRemainingText());
        SeasonalTimerColors::Apply(*m_timerText, SeasonalTimerColors::IsAlert(m_activeSeasonalEvent->timeRemaining()),
                                   m_timerTextColor, m_timerTextAlertColor);
    }
}

// The failed popup

void SeasonalEventFailedPopup::Describe(Fields<SeasonalEventFailedPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_objectiveIcon", &SeasonalEventFailedPopup::m_objectiveIcon);
    fields.Add("m_progressMeter", &SeasonalEventFailedPopup::m_progressMeter);
    fields.Add("m_progressText", &SeasonalEventFailedPopup::m_progressText);
}

void SeasonalEventFailedPopup::FillWithSampleData() {
    if (const auto sample = SampleSeasonalEvent()) {
        Init(static_cast<float>(sample->progress));
    }
}

// Progress is passed in, while the starting point of the meter is read from the record. If
// ResetSeasonalEventData has already run, the seen progress is 0 and the meter rises from empty.
void SeasonalEventFailedPopup::Init(float seasonalEventProgress) {
    const SeasonalEventData* event = RunningEvent();
    const int amount = event != nullptr ? event->amount : 0;
    // The fraction is cut off, not rounded: 12.9 is shown as 12.
    const int progress = static_cast<int>(seasonalEventProgress);
    SetMeter(m_progressMeter.Get(), SeasonalEventManager::GetUserViewedProgress(),
             EventGoal::ProgressRatio(progress, amount));
    if (m_progressText) {
        m_progressText->SetText(SeasonalProgressText(progress, amount));
    }
    SetIcon(m_objectiveIcon.Get(), event);
}

// The completed popup

void SeasonalEventCompletedPopup::Describe(Fields<SeasonalEventCompletedPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_OKButton", &SeasonalEventCompletedPopup::m_OKButton);
}

void SeasonalEventCompletedPopup::OnEnable() {
    ClosePopup::OnEnable();
    // Removed again in OnDisable, so a popup that is shown repeatedly does not gather listeners.
    Listen(m_OKButton, &SeasonalEventCompletedPopup::OnCloseClicked);
}

void SeasonalEventCompletedPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_OKButton, &SeasonalEventCompletedPopup::OnCloseClicked);
}

// The level-end popup

void SeasonalEventVictoryFlowPopup::Describe(Fields<SeasonalEventVictoryFlowPopup>& fields) {
    using P = SeasonalEventVictoryFlowPopup;
    fields.Base<ClosePopup>();
    fields.Add("m_rewardIcon", &P::m_rewardIcon);
    fields.Add("m_rewardIconAnimation", &P::m_rewardIconAnimation);
    fields.Add("m_rewardIconIdleAnimationClip", &P::m_rewardIconIdleAnimationClip);
    fields.Add("m_rewardIconReachedAnimationClip", &P::m_rewardIconReachedAnimationClip);
    fields.Add("m_reachedClipSeconds", &P::m_reachedClipSeconds);
    fields.Add("m_progressText", &P::m_progressText);
    fields.Add("m_objectiveIconImage", &P::m_objectiveIconImage);
    fields.Add("m_progressMeter", &P::m_progressMeter);
    fields.Add("m_meterFillingSFX", &P::m_meterFillingSFX);
}

// Call before the intro, with the definition already set, as the clamp needs the goal. With a goal
// of 50, an earlier progress of 60 becomes 50, so the count never starts beyond the end.
void SeasonalEventVictoryFlowPopup::PopulateData(const ActiveSeasonalEvent& currentSeasonalEvent,
                                                 int questProgressBeforeLevel, bool seasonalQuestAlreadyCompleted) {
    m_currentSeasonalEvent = currentSeasonalEvent;
    m_questAlreadyCompleted = seasonalQuestAlreadyCompleted;
    m_qProgressBeforeLevel = std::clamp(questProgressBeforeLevel, 0, Amount());
}

void SeasonalEventVictoryFlowPopup::FillWithSampleData() {
    if (const auto sample = SampleSeasonalEvent()) {
        // With a goal of 50 the sample has 15, so it counts from 5 to 15. With a goal of 20 it has
        // 6, and the start is held at 0 instead of -4.
        PopulateData(*sample, std::max(sample->progress - 10, 0), false);
    }
}

int SeasonalEventVictoryFlowPopup::Amount() const {
    const SeasonalEventData* event = RunningEvent();
    // Never negative, because the result is the upper bound of std::clamp calls whose lower bound
    // is 0, and std::clamp is undefined when the bounds are reversed.
    return event != nullptr ? std::max(event->amount, 0) : 0;
}

// Sets the meter directly with no animation of its own; the movement comes from CountUp calling
// this once per step.
void SeasonalEventVictoryFlowPopup::ShowProgress(int value) {
    if (m_progressMeter) {
        m_progressMeter->SetInitialValue(std::clamp(EventGoal::ProgressRatio(value, Amount()), 0.0F, 1.0F));
    }
    if (m_progressText) {
        m_progressText->SetText(SeasonalProgressText(value, Amount()));
    }
}

void SeasonalEventVictoryFlowPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // Shows the standing before the level, so the player sees the old value during the intro and
    // the rise only afterwards.
    ShowProgress(m_qProgressBeforeLevel);
    SetIcon(m_objectiveIconImage.Get(), RunningEvent());
    if (m_rewardIconAnimation) {
        m_rewardIconAnimation->Play(m_rewardIconIdleAnimationClip);
    }
}

void SeasonalEventVictoryFlowPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    // Clamped like the starting value, so a level that overshoots the goal counts up to the goal
    // and stops there.
    const int after = m_currentSeasonalEvent ? std::clamp(m_currentSeasonalEvent->progress, 0, Amount()) : 0;
    if (after > m_qProgressBeforeLevel && m_meterFillingSFX) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(m_meterFillingSFX);
        }
    }
    // Started even when nothing was gained, because the routine is also what closes the popup.
    StartRoutine(CountUp(m_qProgressBeforeLevel, after));
}

// The rise takes CountSeconds in total however large it is: a gain of 10 waits a tenth of it per
// step, a gain of 100 a hundredth.
Routine SeasonalEventVictoryFlowPopup::CountUp(int before, int after) {
    const int steps = std::max(after - before, 0);
    for (int step = 1; step <= steps; ++step) {
        // The division is reached only inside the loop, where steps is at least 1, so a level
        // without gain does not divide by zero.
        co_await Seconds(CountSeconds / static_cast<float>(steps));
        ShowProgress(before + step);
    }
    // Settles the final value also when the loop did not run.
    ShowProgress(after);
    if (after >= Amount()) {
        // The pause comes before the clip, between the last count and the reward's reaction. The
        // clip then has WaitSeconds to play before the popup closes.
        co_await Seconds(m_reachedClipSeconds);
        if (m_rewardIconAnimation) {
            m_rewardIconAnimation->Play(m_rewardIconReachedAnimationClip);
        }
        // Reported only by the level that reached the goal. Going from 48 to 50 sends it; a later
        // level, with the flag set by the caller, shows the same clip but sends nothing.
        if (!m_questAlreadyCompleted && m_currentSeasonalEvent) {
            Halvex::Analytics::LevelsChallenge_Event(QuestEffector::WIN, m_currentSeasonalEvent->seasonalEventId);
        }
    }
    co_await Seconds(WaitSeconds);
    // The popup closes itself here, with no button needed, whether or not the goal was reached.
    DispatchCloseEvent();
}

} // namespace Vektal
