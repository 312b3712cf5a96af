/*
 * Gives a minimap event the files of a theme, finds the theme of an event from its files, and
 * steps a date one part at a time. Both theme searches run from the end of the list, so a later
 * theme hides an earlier match. In the picker, changes go to m_changedDate;
 * UpdateDateTimeInInputFields then writes the part fields and copies it to m_currentDate, which is
 * what CurrentDate, DateText and Update read. A change that skips that last call stays unseen.
 */
#include "tools/EventsEditor/EventsEditorParts.h"

#include "Blimks/Minimap/MinimapEventData.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"

#include <algorithm>

namespace Vektal {
namespace {

// The order is the contract with the scene data: a theme's first file goes under "ContentAtlas",
// its seventh under "PostCard_Boosters.png". Moving a key here gives it another file in every
// theme.
constexpr std::array<std::string_view, MinimapEventThemes::FilesPerTheme> FileKeys{
    "ContentAtlas", "ContentTxt", "UIAtlas", "UITxt", "BGAtlas", "BGTxt", "PostCard_Boosters.png"};

} // namespace

void MinimapThemeData::Describe(Fields<MinimapThemeData>& fields) {
    fields.Add("name", &MinimapThemeData::name);
    fields.Add("filesToDownload", &MinimapThemeData::filesToDownload);
    fields.Add("facebookWinImageId", &MinimapThemeData::facebookWinImageId);
    fields.Add("loadFilesBeforeSceneLoad", &MinimapThemeData::loadFilesBeforeSceneLoad);
}

void MinimapEventThemes::Describe(Fields<MinimapEventThemes>& fields) {
    fields.Add("m_minimapThemes", &MinimapEventThemes::m_minimapThemes);
}

std::vector<std::string> MinimapEventThemes::GetAllThemeNames() const {
    std::vector<std::string> names;
    for (const MinimapThemeData& theme : m_minimapThemes) {
        names.push_back(theme.name);
    }
    return names;
}

bool MinimapEventThemes::ModifyEventDataBasedOnTheme(const std::string& themeName,
                                                     MinimapEventData& eventDataToUpdate) const {
    const auto found = std::ranges::find(m_minimapThemes | std::views::reverse, themeName, &MinimapThemeData::name);
    if (found == std::ranges::rend(m_minimapThemes)) {
        return false;
    }
    const MinimapThemeData& theme = *found;
    // Any count but seven is logged, but only a shorter list is refused. With six files the event
    // stays as it was; with eight the first seven are used.
    if (theme.filesToDownload.size() != FilesPerTheme) {
        Log::Error("The number of files to download for minimap theme : {} seems incorrect", themeName);
    }
    if (theme.filesToDownload.size() < FilesPerTheme) {
        return false;
    }
    std::map<std::string, std::string> files;
    for (size_t index = 0; index < FilesPerTheme; ++index) {
        files[std::string(FileKeys.at(index))] = theme.filesToDownload[index];
    }
    // The whole map is replaced, so no key of the former theme stays behind.
    eventDataToUpdate.filesToDownload = std::move(files);
    eventDataToUpdate.facebookWinImage_id = theme.facebookWinImageId;
    eventDataToUpdate.loadFilesBeforeSceneLoad = {{std::string(MinimapSceneName), theme.loadFilesBeforeSceneLoad}};
    return true;
}

// The map's keys play no part: both lists of file names are sorted and compared whole, so a theme
// with one file more or less does not match. The theme's own list is sorted as a copy, because its
// order decides the keys.
std::string MinimapEventThemes::GetThemeNameBasedOnEventData(const MinimapEventData& eventData) const {
    std::vector<std::string> eventFiles;
    for (const auto& [key, file] : eventData.filesToDownload) {
        eventFiles.push_back(file);
    }
    std::ranges::sort(eventFiles);
    for (const MinimapThemeData& theme : m_minimapThemes | std::views::reverse) {
        std::vector<std::string> themeFiles = theme.filesToDownload;
        std::ranges::sort(themeFiles);
        if (themeFiles == eventFiles && theme.facebookWinImageId == eventData.facebookWinImage_id) {
            return theme.name;
        }
    }
    return {};
}

void DatePickerHelper::Describe(Fields<DatePickerHelper>& fields) {
    fields.Add("currentFormat", &DatePickerHelper::currentFormat);
    fields.Add("customFormat", &DatePickerHelper::customFormat);
    fields.Add("day", &DatePickerHelper::m_day);
    fields.Add("month", &DatePickerHelper::m_month);
    fields.Add("year", &DatePickerHelper::m_year);
    fields.Add("hour", &DatePickerHelper::m_hour);
    fields.Add("minute", &DatePickerHelper::m_minute);
    fields.Add("second", &DatePickerHelper::m_second);
    fields.Add("dateText", &DatePickerHelper::m_dateText);
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (DatePickerHelper::*)()>>{
             {"IncreaseDay", &DatePickerHelper::IncreaseDay},
             {"DecreaseDay", &DatePickerHelper::DecreaseDay},
             {"IncreaseMonth", &DatePickerHelper::IncreaseMonth},
             {"DecreaseMonth", &DatePickerHelper::DecreaseMonth},
             {"IncreaseYear", &DatePickerHelper::IncreaseYear},
             {"DecreaseYear", &DatePickerHelper::DecreaseYear},
             {"IncreaseHour", &DatePickerHelper::IncreaseHour},
             {"DecreaseHour", &DatePickerHelper::DecreaseHour},
             {"IncreaseMinute", &DatePickerHelper::IncreaseMinute},
             {"DecreaseMinute", &DatePickerHelper::DecreaseMinute},
             {"IncreaseSeconds", &DatePickerHelper::IncreaseSeconds},
             {"DecreaseSeconds", &DatePickerHelper::DecreaseSeconds},
             {"MarkChangedDateToNow", &DatePickerHelper::MarkChangedDateToNow}}) {
        fields.Method(name, method);
    }
}

std::optional<DateTime> DatePickerHelper::Make(int year, int month, int day, int hour, int minute, int second) {
    // The day comes after the year and month, so DaysInMonth is asked about a real month only. 29
    // February passes for 2024 and gives nothing for 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

void DatePickerHelper::Step(int years, int months, int days, int hours, int minutes, int seconds,
                            std::string_view failure) {
    // A reference, not a copy: once m_changedDate is assigned, d reads the new date. The sums are
    // made before that.
    const DateTime& d = m_changedDate;
    // Sums are not normalized: a minute added to 10:59 asks for minute 60, which Make refuses, and
    // the date stays at 10:59.
    if (const auto next = Make(d.Year() + years, d.Month() + months, d.Day() + days, d.Hour() + hours,
                               d.Minute() + minutes, d.Second() + seconds)) {
        m_changedDate = *next;
    } else {
        Log::Error("{}", failure);
    }
    UpdateDateTimeInInputFields();
}

// From January the day is cut to 28, in leap years too: 30 January gives 28 February. Elsewhere a
// day that the next month lacks costs one press: 31 March asks for 31 April, falls back to 30
// March with an error logged, and the next press gives 30 April. December is refused with its day
// kept.
void DatePickerHelper::IncreaseMonth() {
    const DateTime& d = m_changedDate;
    int day = d.Day();
    if (day > 28 && d.Month() == 1) {
        day = 28;
    }
    if (const auto next = Make(d.Year(), d.Month() + 1, day, d.Hour(), d.Minute(), d.Second())) {
        m_changedDate = *next;
    } else {
        if (day > 1 && d.Month() <= 11) {
            // Dereferenced without a check, since the day before an existing date in the same
            // month exists when the day is above 1.
            m_changedDate = *Make(d.Year(), d.Month(), day - 1, d.Hour(), d.Minute(), d.Second());
        }
        Log::Error("Increase Month failed");
    }
    UpdateDateTimeInInputFields();
}

// Mirrors IncreaseMonth: 31 March gives 28 February, 31 May first falls back to 30 May, and
// January is refused with its day kept.
void DatePickerHelper::DecreaseMonth() {
    const DateTime& d = m_changedDate;
    int day = d.Day();
    if (day > 28 && d.Month() == 3) {
        day = 28;
    }
    if (const auto next = Make(d.Year(), d.Month() - 1, day, d.Hour(), d.Minute(), d.Second())) {
        m_changedDate = *next;
    } else {
        if (day > 1 && d.Month() > 1) {
            m_changedDate = *Make(d.Year(), d.Month(), day - 1, d.Hour(), d.Minute(), d.Second());
        }
        Log::Error("Decrease Month failed");
    }
    UpdateDateTimeInInputFields();
}

// 29 February 2024 steps to 28 February 2025. The error is logged in that case too, although the
// date has moved.
void DatePickerHelper::StepYear(int years) {
    const DateTime& d = m_changedDate;
    if (const auto next = Make(d.Year() + years, d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second())) {
        m_changedDate = *next;
    } else {
        // Only 29 February fails; the day before it exists in every year.
        const bool room = years > 0 ? d.Year() < 9999 : d.Year() > 1;
        if (room) {
            if (const auto earlier = Make(d.Year() + years, d.Month(), d.Day() - 1, d.Hour(), d.Minute(), d.Second())) {
                m_changedDate = *earlier;
            }
        }
        Log::Error("{}", years > 0 ? "Increase Year failed" : "Decrease Year failed");
    }
    UpdateDateTimeInInputFields();
}

void DatePickerHelper::MarkChangedDateToNow() {
    m_changedDate = Clock::Now();
    // Takes off the millisecond part, which no field shows and no step could change.
    m_changedDate = m_changedDate - TimeSpan::FromMilliseconds(m_changedDate.Millisecond());
    UpdateDateTimeInInputFields();
}

void DatePickerHelper::UpdateDateTime(DateTime date) {
    m_changedDate = date;
    UpdateDateTimeInInputFields();
}

void DatePickerHelper::UpdateDateTimeInInputFields() {
    const DateTime& d = m_changedDate;
    for (const auto& [field, value] :
         {std::pair{&m_day, d.Day()}, std::pair{&m_month, d.Month()}, std::pair{&m_year, d.Year()},
          std::pair{&m_hour, d.Hour()}, std::pair{&m_minute, d.Minute()}, std::pair{&m_second, d.Second()}}) {
        // Any of the six fields may be absent from the scene. Padding turns 7 into "07" and leaves
        // 2024 as it is.
        if (*field) {
            (*field)->SetText(fmt::format("{:02}", value));
        }
    }
    m_currentDate = m_changedDate;
}

std::string DatePickerHelper::DateText() const {
    if (currentFormat == DateFormats::custom && !customFormat.empty()) {
        return m_currentDate.ToString(customFormat);
    }
    if (currentFormat == DateFormats::Default || currentFormat == DateFormats::custom) {
        return m_currentDate.ToString();
    }
    // The enum's name doubles as the pattern: dd_MM_yyyy with the separator '/' becomes
    // "dd/MM/yyyy". Renaming a value therefore changes the text it produces.
    return m_currentDate.ToString(Strings::Replace(EnumName(currentFormat), "_", std::string(1, separator)));
}

void DatePickerHelper::Update() {
    // MinValue stands for no date picked; the text then keeps what it last showed. Otherwise it is
    // rewritten at each update, so a changed format or separator shows without a step.
    if (m_currentDate != DateTime::MinValue() && m_dateText) {
        m_dateText->SetText(DateText());
    }
}

} // namespace Vektal
