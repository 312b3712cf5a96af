#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Enum.h"
#include "engine/Util/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Text;
struct MinimapEventData;

/// One art theme of the minimap event: the seven files that it downloads, its win picture and what its scene loads
/// first.
struct MinimapThemeData {
    static void Describe(Fields<MinimapThemeData>& fields);

    std::string name;
    std::vector<std::string> filesToDownload;
    std::string facebookWinImageId;
    std::vector<std::string> loadFilesBeforeSceneLoad;
};

/// The themes that an event can be given, as scene data.
class MinimapEventThemes : public Component {
public:
    static constexpr size_t FilesPerTheme = 7;
    static constexpr std::string_view MinimapSceneName = "BlimksMiniMap";

    static void Describe(Fields<MinimapEventThemes>& fields);

    [[nodiscard]] std::vector<std::string> GetAllThemeNames() const;
    /// Gives the event the last theme of that name. A theme with fewer than seven files is refused, with the event
    /// kept as it was; false then, and for a name that no theme has.
    bool ModifyEventDataBasedOnTheme(const std::string& themeName, MinimapEventData& eventDataToUpdate) const;
    /// The last theme whose files are the event's, in any order, with its win picture; empty when none is.
    [[nodiscard]] std::string GetThemeNameBasedOnEventData(const MinimapEventData& eventData) const;

    std::vector<MinimapThemeData> m_minimapThemes;
};

enum class DateFormats { Default = 0, dd_MM_yyyy, MM_dd_yyyy, yyyy_MM_dd, yyyy_dd_MM, HH_mm, HH_mm_ss, custom };
DESCRIBE_ENUM(DateFormats, Default, dd_MM_yyyy, MM_dd_yyyy, yyyy_MM_dd, yyyy_dd_MM, HH_mm, HH_mm_ss, custom);

/// A date and time picked with a pair of buttons for each part. A step changes that part alone: nothing carries into
/// the next larger one, and a step that would make no date is refused and logged.
class DatePickerHelper : public Component {
public:
    static void Describe(Fields<DatePickerHelper>& fields);

    void Start() override { UpdateDateTimeInInputFields(); }
    void Update() override;

    void IncreaseDay() { Step(0, 0, 1, 0, 0, 0, "Increase Day failed"); }
    void DecreaseDay() { Step(0, 0, -1, 0, 0, 0, "Decrease Day failed"); }
    void IncreaseHour() { Step(0, 0, 0, 1, 0, 0, "Increase Hour failed"); }
    void DecreaseHour() { Step(0, 0, 0, -1, 0, 0, "Decrease Hour failed"); }
    void IncreaseMinute() { Step(0, 0, 0, 0, 1, 0, "Increase Minute failed"); }
    void DecreaseMinute() { Step(0, 0, 0, 0, -1, 0, "Decrease Minute failed"); }
    void IncreaseSeconds() { Step(0, 0, 0, 0, 0, 1, "Increase Seconds failed"); }
    void DecreaseSeconds() { Step(0, 0, 0, 0, 0, -1, "Decrease Seconds failed"); }
    void IncreaseMonth();
    void DecreaseMonth();
    void IncreaseYear() { StepYear(1); }
    void DecreaseYear() { StepYear(-1); }
    void MarkChangedDateToNow();
    void UpdateDateTime(DateTime date);

    [[nodiscard]] DateTime CurrentDate() const { return m_currentDate; }
    /// What the date text shows, or would show.
    [[nodiscard]] std::string DateText() const;

    DateFormats currentFormat = DateFormats::custom;
    std::string customFormat = std::string(DateTime::DefaultPattern);
    char separator = ':';

private:
    /// Writes the changed date into the fields, and makes it current.
    void UpdateDateTimeInInputFields();
    void Step(int years, int months, int days, int hours, int minutes, int seconds, std::string_view failure);
    void StepYear(int years);
    /// The date with these parts, if there is one.
    [[nodiscard]] static std::optional<DateTime> Make(int year, int month, int day, int hour, int minute, int second);

    Ref<Text> m_day, m_month, m_year, m_hour, m_minute, m_second;
    Ref<Text> m_dateText;
    DateTime m_currentDate = DateTime::MinValue();
    DateTime m_changedDate = DateTime::MinValue();
};

} // namespace Vektal
