#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/Analytics/StandInAnalytics.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

std::string CountEvents(const std::string& name) {
    const auto lines = Strings::Split(Files::Read(AnalyticsLog::File()).value_or(""), '\n');
    return std::to_string(std::ranges::count_if(
        lines, [&](const std::string& line) { return Member(ParseJson(line).value_or(Json()), "event") == name; }));
}

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.readings["events"] = CountEvents; });

} // namespace
} // namespace Vektal
