/*
 * Gathers events from the minimap, streak, seasonal, area-challenge and choose-one managers into
 * one ordered list and shows a row for each. ShowRows drives it: Init collects and orders the
 * data, then each row instance receives its data and works out its own state. Rows talk back
 * through static events, which the popup listens to from intro start to outro end. When a row's
 * time runs out, the whole list is built again from the managers. Dates are compared in UTC and
 * turned into local time only for day names.
 */
#include "Blimks/Events/EventsCalendarPopup.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Events/ChooseOne/ChooseOneEventManager.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "model/Events/EventTime.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

// Localization keys, indexed by the number of DayOfWeek(), so their order must stay Sunday first.
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string DayName(DateTime utc) {
    // The day is the player's own: an event that starts on Friday at 23:00 UTC reads as Saturday
    // for a player two hours ahead.
    return Localization::GetText(DayNames[static_cast<int>(utc.ToLocalTime().DayOfWeek())]);
}

} // namespace

void EventsTypeSprites::Describe(Fields<EventsTypeSprites>& fields) {
    fields.Add("type", &EventsTypeSprites::type);
    fields.Add("image", &EventsTypeSprites::image);
}

void EventTitleData::Describe(Fields<EventTitleData>& fields) {
    fields.Add("type", &EventTitleData::type);
    fields.Add("titleKey", &EventTitleData::titleKey);
}

// A row

void EventsCalendarUiElement::Describe(Fields<EventsCalendarUiElement>& fields) {
    fields.Add("m_playButton", &EventsCalendarUiElement::m_playButton);
    fields.Add("m_completedContent", &EventsCalendarUiElement::m_completedContent);
    fields.Add("m_activeTimeElement", &EventsCalendarUiElement::m_activeTimeElement);
    fields.Add("m_timeLeftText", &EventsCalendarUiElement::m_timeLeftText);
    fields.Add("m_titleText", &EventsCalendarUiElement::m_titleText);
    fields.Add("m_daysText", &EventsCalendarUiElement::m_daysText);
    fields.Add("m_backgroundImage", &EventsCalendarUiElement::m_backgroundImage);
    fields.Add("m_lockContent", &EventsCalendarUiElement::m_lockContent);
    fields.Add("m_lockText", &EventsCalendarUiElement::m_lockText);
    fields.Add("m_notActiveContent", &EventsCalendarUiElement::m_notActiveContent);
    fields.Add("m_animator", &EventsCalendarUiElement::m_animator);
    fields.Add("eventTitles", &EventsCalendarUiElement::eventTitles);
}

std::string EventsCalendarUiElement::TimeLeftText(TimeSpan left) {
    return EventTime::CountdownText(left);
}

// Works out the row's state from eventData, so SetData has to come first. A locked row shows the
// lock; an unlocked one outside its window shows the not-active content; a running one shows
// either the play button or, once completed, the completed content. `index` is only passed to the
// animation.
void EventsCalendarUiElement::Init(int index) {
    if (m_backgroundImage && eventData.backgroundSprite) {
        m_backgroundImage->SetSprite(eventData.backgroundSprite);
    }
    const DateTime now = Clock::UtcNow();
    eventActive = eventData.startDate < now && eventData.endDate > now;
    eventCompleted = EventsCalendarPopup::IsEventCompleted(eventData);
    const bool unlocked = EventsCalendarPopup::IsEventUnlocked(eventData);
    if (m_lockContent) {
        m_lockContent->SetActive(!unlocked);
    }
    if (!unlocked) {
        // Clearing this for a locked row also hides the play button, timer and completed content
        // below, and makes the row show its days even while the event is running.
        eventActive = false;
        if (m_lockText) {
            m_lockText->SetText(Strings::Replace(Localization::GetText("Unlocked_Level"), "{0}",
                                                 std::to_string(eventData.minLevelToUnlock)));
        }
    }
    if (m_notActiveContent) {
        m_notActiveContent->SetActive(unlocked && !eventActive);
    }
    if (m_playButton) {
        m_playButton->GetNode()->SetActive(eventActive && !eventCompleted);
        // Init may run again on the same row; without the removal one click would call GoToEvent
        // twice.
        m_playButton->ClickEvent.RemoveAll(this);
        m_playButton->ClickEvent.Add(this, &EventsCalendarUiElement::GoToEvent);
    }
    if (m_activeTimeElement) {
        m_activeTimeElement->SetActive(eventActive && !eventCompleted && eventData.showTimer);
    }
    if (m_completedContent) {
        m_completedContent->SetActive(eventActive && eventCompleted);
    }
    // Includes the text itself, because RefreshTimer writes to m_timeLeftText without a check of
    // its own once this is true.
    m_runTimer = m_timeLeftText && eventActive && !eventCompleted && eventData.showTimer;
    // Fills in the time now, as Update would do so only after a second.
    RefreshTimer();

    std::string title;
    // The title set for the event's type wins. A type without an entry, an empty key or a blank
    // translation falls back to the translation of the event's own name.
    const auto entry = std::ranges::find(eventTitles, eventData.type, &EventTitleData::type);
    if (entry != eventTitles.end() && !entry->titleKey.empty()) {
        title = Localization::GetText(entry->titleKey);
    }
    if (m_titleText) {
        m_titleText->SetText(Strings::Trim(title).empty() ? Localization::GetText(eventData.name) : title);
    }
    if (m_daysText) {
        std::string days;
        if (!eventActive) {
            // Only rows that are not active name their days: Friday to Monday gives
            // "Friday/Monday", while a start and end on the same day give one name.
            days = DayName(eventData.startDate);
            if (const std::string end = DayName(eventData.endDate); end != days) {
                days += "/" + end;
            }
        }
        m_daysText->SetText(days);
    }
    if (m_animator) {
        m_animator->SetEnabled(true);
        // Set before the trigger, so that the animation already has the row's position when it
        // starts.
        m_animator->SetInteger("inNumber", index);
        m_animator->SetTrigger("in");
    }
}

void EventsCalendarUiElement::Update() {
    if (!m_runTimer) {
        return;
    }
    // Unscaled time keeps the countdown going when game time is slowed or stopped. The interval
    // only paces the refresh; the remaining time is read from the clock, so dropping the part over
    // a second causes no drift.
    m_sinceTick += Time::UnscaledDelta();
    if (m_sinceTick >= 1) {
        m_sinceTick = 0;
        RefreshTimer();
    }
}

void EventsCalendarUiElement::RefreshTimer() {
    if (!m_runTimer) {
        return;
    }
    const TimeSpan left = eventData.endDate - Clock::UtcNow();
    if (left <= TimeSpan()) {
        // Cleared before the event is raised, so that a row reports its end once and Update leaves
        // it alone afterwards.
        m_runTimer = false;
        eventActive = false;
        if (m_activeTimeElement) {
            m_activeTimeElement->SetActive(false);
        }
        // Nothing runs here any more; the calendar lists what comes after it (the next day's choose-one, say).
        if (m_playButton) {
            m_playButton->GetNode()->SetActive(false);
        }
        // Must stay the last step: the calendar answers with ShowRows, which destroys this row
        // along with the others.
        OnTimeRanOut.Invoke();
        return;
    }
    m_timeLeftText->SetText(TimeLeftText(left));
}

// Turns a click into one of the static events by the row's type. The default branch serves the
// minimap kinds, so a new type that is not a minimap needs a case of its own.
void EventsCalendarUiElement::GoToEvent() {
    switch (eventData.type) {
    case EventType::LevelChallenge:
    case EventType::SteakEvent:
        OnLevelEventClicked.Invoke();
        break;
    case EventType::BruskChallenge:
        break;
    case EventType::ChooseOne:
        OnChooseOneClicked.Invoke();
        break;
    case EventType::AreaChallenge:
        OnAreaChallengeClicked.Invoke();
        break;
    default:
        OnMinimapClicked.Invoke();
        break;
    }
}

// The popup

void EventsCalendarPopup::Describe(Fields<EventsCalendarPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_rowTemplate", &EventsCalendarPopup::m_rowTemplate);
    fields.Add("m_rowParent", &EventsCalendarPopup::m_rowParent);
    fields.Add("eventsSprites", &EventsCalendarPopup::eventsSprites);
}

bool EventsCalendarPopup::IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays) {
    return EventTime::IsValidDateTime(start, end, maxDays);
}

bool EventsCalendarPopup::IsEventUnlocked(const EventCalendarData& row) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // The number of the next level to play: an index of 8 gives 10, which unlocks a row that needs
    // level 10 but not one that needs 11. Without a save, only rows that need level 1 or less are
    // unlocked.
    const int next = saves != nullptr ? saves->GetPlayerData().highestLevelCompletedIndex + 2 : 1;
    return next >= row.minLevelToUnlock;
}

// What counts as completed depends on the type: progress for the seasonal event, the lack of a
// current state for challenges, and the list of played ids for the minimap kinds.
bool EventsCalendarPopup::IsEventCompleted(const EventCalendarData& row) {
    switch (row.type) {
    case EventType::LevelChallenge: {
        const auto seasonal = SeasonalEventManager::GetCurrentSeasonalEventState();
        // No current seasonal state means not completed.
        return seasonal && seasonal->GetProgressRatio() >= 1;
    }
    case EventType::BruskChallenge:
    case EventType::AreaChallenge: {
        // The two managers have different types, so one side is cast to the shared base to give
        // the conditional a common type.
        ChallengeManagerBase* manager = row.type == EventType::AreaChallenge
                                            ? static_cast<ChallengeManagerBase*>(AreaChallengeManager::Instance())
                                            : ChallengeManager::Instance();
        // A missing manager counts as completed too, so the row then offers no play button.
        return manager == nullptr || !manager->GetCurrentChallengeState();
    }
    case EventType::SteakEvent:
    case EventType::ChooseOne:
        // These have no completed state here, so their rows stay playable for the whole window.
        return false;
    default: {
        BlimksSaveService* saves = BlimksSaveService::Instance();
        // The played list is searched by id, so a row without one cannot be found in it.
        if (saves == nullptr || !row.id) {
            return false;
        }
        const auto& played = saves->GetPlayerData().minimapEventsPlayed;
        return std::ranges::find(played, *row.id) != played.end();
    }
    }
}

Sprite EventsCalendarPopup::SpriteOf(EventType type) const {
    const auto entry = std::ranges::find(eventsSprites, type, &EventsTypeSprites::type);
    // A type without an entry gets a default Sprite; the row checks its sprite before replacing
    // the background.
    return entry != eventsSprites.end() ? entry->image : Sprite();
}

std::optional<EventType> EventsCalendarPopup::RowKindOf(MinimapEventType type) {
    switch (type) {
    case MinimapEventType::Generic:
        return EventType::Minimap_default;
    case MinimapEventType::Fall:
        return EventType::Minimap_fall;
    case MinimapEventType::Winter:
        return EventType::Minimap_winter;
    case MinimapEventType::Halloween:
        return EventType::Minimap_Castle;
    case MinimapEventType::Long:
        return EventType::BlimkBerryHill_generic;
    case MinimapEventType::LongSeasonal:
        return EventType::BlimkberryHill_China;
    case MinimapEventType::LongSeasonalValentines:
        return EventType::BlimkberryHill_Valentines;
    case MinimapEventType::LongSummer:
        return EventType::BlimkberryHill_Summer;
    case MinimapEventType::LongAutumn:
        return EventType::BlimkberryHill_Autumn;
    default:
        // A type without a row of its own is left out of the calendar by AddMinimapRows.
        return std::nullopt;
    }
}

void EventsCalendarPopup::AddMinimapRows(std::vector<EventCalendarData>& rows) const {
    const MinimapEventManager* minimap = MinimapEventManager::Instance();
    if (minimap == nullptr) {
        return;
    }
    // Adds at most one row for each kind, the first acceptable event in the manager's order. With
    // two Fall events in range, the second is skipped whatever its dates are.
    for (const MinimapEventData* event : minimap->GetAllMinimapEvents()) {
        const auto start = event->parsedStartTime();
        const auto end = event->parsedEndTime();
        const auto kind = RowKindOf(event->type);
        // Both dates are dereferenced below, so this test has to stay ahead of that and has to
        // refuse missing dates.
        if (!kind || !IsValidDateTime(start, end, MaxDays) ||
            std::ranges::find(rows, *kind, &EventCalendarData::type) != rows.end()) {
            continue;
        }
        EventCalendarData row;
        row.type = *kind;
        row.backgroundSprite = SpriteOf(row.type);
        row.startDate = *start;
        row.endDate = *end;
        row.id = event->ID;
        row.name = event->header_id;
        row.showTimer = true;
        row.minLevelToUnlock = event->requiredLevel;
        rows.push_back(std::move(row));
    }
}

// Collects at most one row from each source besides the minimap and replaces activeEvents. A
// source with nothing to offer is told by an empty id, a missing manager or, for choose-one, no
// current event.
void EventsCalendarPopup::Init() {
    std::vector<EventCalendarData> rows;
    AddMinimapRows(rows);
    const StreakEventData streak = StreakEventsManager::GetNextStreakEventsData(MaxDays);
    if (const auto start = streak.ParsedStartDate(); !streak.id.empty() && start) {
        EventCalendarData row;
        row.type = EventType::SteakEvent;
        row.backgroundSprite = SpriteOf(row.type);
        row.startDate = *start;
        // The streak data holds a length instead of an end: 48 hours from Friday 10:00 end on
        // Sunday 10:00.
        row.endDate = start->AddHours(streak.hourDuration);
        row.id = streak.id;
        row.name = "SteakEvent";
        row.showTimer = true;
        row.minLevelToUnlock = streak.requiredLevel;
        rows.push_back(std::move(row));
    }
    if (const SeasonalEventData seasonal = SeasonalEventManager::GetNextSeasonalEventInDays(MaxDays);
        !seasonal.ID.empty()) {
        EventCalendarData row;
        row.type = EventType::LevelChallenge;
        row.backgroundSprite = SpriteOf(row.type);
        row.startDate = seasonal.parsedStartTime;
        row.endDate = seasonal.parsedEndTime;
        row.id = seasonal.ID;
        row.name = "LevelChallenge";
        row.showTimer = true;
        row.minLevelToUnlock = seasonal.requiredLevel;
        rows.push_back(std::move(row));
    }
    if (const AreaChallengeManager* area = AreaChallengeManager::Instance()) {
        const ChallengeModeData challenge = area->GetChallengeModeDataBaseByDay(MaxDays);
        if (!challenge.ID.empty()) {
            // No id is set, as the completion of an area challenge comes from its manager and not
            // from the played list.
            EventCalendarData row;
            row.type = EventType::AreaChallenge;
            row.backgroundSprite = SpriteOf(row.type);
            row.startDate = challenge.parsedStartTime;
            row.endDate = challenge.parsedEndTime;
            row.name = "AreaChallenge";
            row.minLevelToUnlock = challenge.minLevelToApply;
            rows.push_back(std::move(row));
        }
    }
    if (const ChooseOneEventManager* chooseOne = ChooseOneEventManager::Instance();
        chooseOne != nullptr && chooseOne->GetCurrentEvent() != nullptr && ChooseOneEventManager::IsEnable()) {
        EventCalendarData row = ChooseOneRow(chooseOne->GetCurrentEvent()->minLevel);
        row.backgroundSprite = SpriteOf(row.type);
        rows.push_back(std::move(row));
    }
    activeEvents = Order(std::move(rows), Clock::UtcNow());
}

// Builds a row that covers the player's current local day, so it runs out at local midnight and
// the rebuilt list then holds the next day's row.
EventCalendarData EventsCalendarPopup::ChooseOneRow(int minLevel) {
    EventCalendarData row;
    row.type = EventType::ChooseOne;
    const DateTime today = Clock::Today();
    row.startDate = today.ToUniversalTime();
    // The day is added in local time and converted afterwards, so the end is the next local
    // midnight even when the clocks change. Two hours ahead of UTC, 5 June runs from 22:00 UTC on
    // the 4th to 22:00 UTC on the 5th.
    row.endDate = today.AddDays(1).ToUniversalTime();
    row.name = "ChooseOne";
    row.showTimer = true;
    row.isTopEvent = true;
    row.minLevelToUnlock = minLevel;
    return row;
}

std::vector<EventCalendarData> EventsCalendarPopup::Order(std::vector<EventCalendarData> rows, DateTime utcNow) {
    // Sorting by start before splitting leaves each group in start order, since rows are appended
    // in turn. Rows with equal starts keep the order in which Init added them.
    std::ranges::stable_sort(rows, {}, &EventCalendarData::startDate);
    std::vector<EventCalendarData> locked, top, completed, running, others;
    for (EventCalendarData& row : rows) {
        // The order of the tests decides the group: a locked row never goes to the top, even if
        // marked as a top event, and a completed row is kept out of the running ones although its
        // window is still open.
        if (!IsEventUnlocked(row)) {
            locked.push_back(std::move(row));
        } else if (row.isTopEvent) {
            top.push_back(std::move(row));
        } else if (IsEventCompleted(row)) {
            completed.push_back(std::move(row));
        } else if (row.endDate > utcNow && row.startDate < utcNow) {
            running.push_back(std::move(row));
        } else {
            others.push_back(std::move(row));
        }
    }
    // Locked rows are sorted again, by the level that they need; those with the same level stay in
    // start order.
    std::ranges::stable_sort(locked, {}, &EventCalendarData::minLevelToUnlock);
    std::vector<EventCalendarData> ordered = std::move(top);
    // For example, a running event, a completed one, one that starts on Friday and two locked at
    // levels 50 and 20 come out as running, completed, Friday's, level 20, level 50, all after any
    // top event.
    for (auto* group : {&running, &completed, &others, &locked}) {
        std::ranges::move(*group, std::back_inserter(ordered));
    }
    return ordered;
}

void EventsCalendarPopup::ClearRows() {
    for (const Ref<Node>& row : m_rows) {
        // A Ref is empty when its node is already gone, and then there is nothing to destroy.
        if (row) {
            Destroy(row.Get());
        }
    }
    m_rows.clear();
}

void EventsCalendarPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    ShowRows();
    // The events are static and shared by all rows, so subscriptions from an earlier opening are
    // dropped first; otherwise one click could be handled twice.
    EventsCalendarUiElement::OnMinimapClicked.RemoveAll(this);
    EventsCalendarUiElement::OnLevelEventClicked.RemoveAll(this);
    EventsCalendarUiElement::OnTimeRanOut.RemoveAll(this);
    EventsCalendarUiElement::OnMinimapClicked.Add(this, &EventsCalendarPopup::CloseOnEvent);
    EventsCalendarUiElement::OnLevelEventClicked.Add(this, &EventsCalendarPopup::CloseOnEvent);
    // A row whose time runs out while the calendar stays open, as over midnight, gives way to what follows it.
    EventsCalendarUiElement::OnTimeRanOut.Add(this, &EventsCalendarPopup::ShowRows);
}

// Builds the list from nothing each time, both at the intro and when a row runs out, so that
// unlocks, completions and new events since the last build are taken in.
void EventsCalendarPopup::ShowRows() {
    ClearRows();
    Init();
    if (m_rowTemplate && m_rowParent) {
        for (int index = 0; index < static_cast<int>(activeEvents.size()); ++index) {
            auto* element = Instantiate<EventsCalendarUiElement>(m_rowTemplate, m_rowParent.Get());
            if (element == nullptr) {
                continue;
            }
            // Init reads the data set here, so the two calls cannot change places.
            element->SetData(activeEvents[index]);
            element->Init(index);
            // Kept so that the next ClearRows can destroy the node; a row left out of m_rows would
            // remain on screen beside the new ones.
            m_rows.emplace_back(element->GetNode());
        }
    }
}

void EventsCalendarPopup::OnOutroEnd() {
    ClosePopup::OnOutroEnd();
    // The static events outlive this popup, so a closed calendar would otherwise still react to
    // rows and rebuild itself.
    EventsCalendarUiElement::OnMinimapClicked.RemoveAll(this);
    EventsCalendarUiElement::OnLevelEventClicked.RemoveAll(this);
    EventsCalendarUiElement::OnTimeRanOut.RemoveAll(this);
}

// Answers minimap, streak and seasonal clicks by closing the calendar; starting the chosen event
// is not done here.
void EventsCalendarPopup::CloseOnEvent() {
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->ClosePopup(this);
    }
}

} // namespace Vektal
