/*
 * Lets a driver script check what the game sent outwards, and set the locale it starts with. The
 * readings are worked out afresh at each call, from the analytics log, the list of opened URLs and
 * the age check.
 */
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/Analytics/StandInAnalytics.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

std::string CountEvents(const std::string& name) {
    // A log that cannot be read counts as empty text, so the count does not fail before the first
    // event.
    const auto lines = Strings::Split(Files::Read(AnalyticsLog::File()).value_or(""), '\n');
    return std::to_string(std::ranges::count_if(
        lines, [&](const std::string& line) { return Member(ParseJson(line).value_or(Json()), "event") == name; }));
}

std::string CountOpenedUrls(const std::string& part) {
    // Matches any part of the URL, so a script need not give the whole address.
    return std::to_string(std::ranges::count_if(Application::OpenedUrls(),
                                                [&](const std::string& url) { return Strings::Contains(url, part); }));
}

/// The device's locale is read as the game starts, so this comes before that; it holds over a restart.
void SetLocale(Driver& driver, const std::string& /*detail*/, const std::string& locale) {
    if (driver.HasBooted()) {
        throw DriverError("the locale is set before the game starts");
    }
    // The override serves the coming start; the entry in the next options carries the locale to a
    // later one.
    Settings::Override("device.locale", locale);
    driver.NextOptions().settings["device.locale"] = locale;
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["events"] = CountEvents;
    vocabulary.readings["opened"] = CountOpenedUrls;
    vocabulary.readings["minor"] = [](const std::string&) { return CoppaCompliance::IsMinor() ? "yes" : "no"; };
    vocabulary.settings["locale"] = SetLocale;
});

} // namespace
} // namespace Vektal
