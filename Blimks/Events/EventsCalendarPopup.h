#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Sprite.h"
#include "engine/Util/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Animator;
enum class MinimapEventType;
class Button;
class Image;
class Text;

/// The kinds of row in the events calendar. The numbers are those of the scene's lists.
enum class EventType {
    Minimap_default = 0,
    Minimap_winter = 1,
    Minimap_fall = 2,
    Minimap_Castle = 3,
    BlimkBerryHill_generic = 4,
    BlimkberryHill_Valentines = 5,
    BlimkberryHill_China = 6,
    LevelChallenge = 7,
    SteakEvent = 8,
    BruskChallenge = 9,
    ChooseOne = 10,
    AreaChallenge = 11,
    BlimkberryHill_Summer = 12,
    BlimkberryHill_Autumn = 13,
};
DESCRIBE_ENUM(EventType, Minimap_default, Minimap_winter, Minimap_fall, Minimap_Castle, BlimkBerryHill_generic,
              BlimkberryHill_Valentines, BlimkberryHill_China, LevelChallenge, SteakEvent, BruskChallenge, ChooseOne,
              AreaChallenge, BlimkberryHill_Summer, BlimkberryHill_Autumn);

/// One row of the calendar. Dates are UTC.
struct EventCalendarData {
    std::optional<std::string> id;
    Sprite backgroundSprite;
    DateTime endDate;
    DateTime startDate;
    EventType type = EventType::Minimap_default;
    /// The title's key when the row's template has none for its kind.
    std::string name;
    /// Held against the number of the next level that the player can play.
    int minLevelToUnlock = 0;
    bool showTimer = false;
    bool isTopEvent = false;
};

struct EventsTypeSprites {
    static void Describe(Fields<EventsTypeSprites>& fields);

    EventType type = EventType::Minimap_default;
    Sprite image;
};

struct EventTitleData {
    static void Describe(Fields<EventTitleData>& fields);

    EventType type = EventType::Minimap_default;
    std::string titleKey;
};

/// One row on the screen: art, title, days or time left, and a lock, a check or a play button.
class EventsCalendarUiElement : public Component {
public:
    static inline Event<> OnLevelEventClicked;
    static inline Event<> OnMinimapClicked;
    static inline Event<> OnChooseOneClicked;
    static inline Event<> OnAreaChallengeClicked;
    /// A running row's countdown has reached zero.
    static inline Event<> OnTimeRanOut;

    static void Describe(Fields<EventsCalendarUiElement>& fields);

    void SetData(EventCalendarData row) { eventData = std::move(row); }
    void Init(int index);
    /// The row's play button.
    void GoToEvent();
    void Update() override;

    /// "12:03:09" for what is left, all the hours counted.
    [[nodiscard]] static std::string TimeLeftText(TimeSpan left);

    EventCalendarData eventData;
    bool eventActive = false;
    bool eventCompleted = false;

private:
    void RefreshTimer();

    Ref<Button> m_playButton;
    Ref<Node> m_completedContent;
    Ref<Node> m_activeTimeElement;
    Ref<Text> m_timeLeftText;
    Ref<Text> m_titleText;
    Ref<Text> m_daysText;
    Ref<Image> m_backgroundImage;
    Ref<Node> m_lockContent;
    Ref<Text> m_lockText;
    Ref<Node> m_notActiveContent;
    Ref<Animator> m_animator;
    std::vector<EventTitleData> eventTitles;
    bool m_runTimer = false;
    float m_sinceTick = 0;
};

/// The village's list of the timed events that run now or start within the next eight days. It keeps nothing of
/// its own: each opening asks the events for their rows.
class EventsCalendarPopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "EventsCalendarPopup";
    static constexpr int MaxDays = 8;

    static void Describe(Fields<EventsCalendarPopup>& fields);

    /// Builds the row list.
    void Init();
    [[nodiscard]] const std::vector<EventCalendarData>& Rows() const { return activeEvents; }
    /// The rows on the screen, in order.
    [[nodiscard]] const std::vector<Ref<Node>>& RowNodes() const { return m_rows; }
    void FillWithSampleData() override {}

    [[nodiscard]] static bool IsValidDateTime(std::optional<DateTime> start, std::optional<DateTime> end, int maxDays);
    [[nodiscard]] static bool IsEventUnlocked(const EventCalendarData& row);
    [[nodiscard]] static bool IsEventCompleted(const EventCalendarData& row);
    /// Top rows, running, completed, the rest, and the locked ones last, lowest level first.
    [[nodiscard]] static std::vector<EventCalendarData> Order(std::vector<EventCalendarData> rows, DateTime utcNow);
    /// The choose-one event's row: today from the last local midnight to the next, held as moments of UTC like the
    /// other rows, so that its play button and countdown follow the device's own day in any zone.
    [[nodiscard]] static EventCalendarData ChooseOneRow(int minLevel);

protected:
    void OnIntroStart() override;
    void OnOutroEnd() override;

private:
    [[nodiscard]] Sprite SpriteOf(EventType type) const;
    /// The calendar's row kind of a minimap event's theme; none for a theme the calendar does not list.
    [[nodiscard]] static std::optional<EventType> RowKindOf(MinimapEventType type);
    /// One row for each kind of minimap event within the calendar's days, the first of each kind.
    void AddMinimapRows(std::vector<EventCalendarData>& rows) const;
    void ClearRows();
    /// Asks the events for their rows again and shows them in place of the old ones.
    void ShowRows();
    void CloseOnEvent();

    Prefab m_rowTemplate;
    Ref<Node> m_rowParent;
    std::vector<EventsTypeSprites> eventsSprites;
    std::vector<EventCalendarData> activeEvents;
    std::vector<Ref<Node>> m_rows;
};

} // namespace Vektal
