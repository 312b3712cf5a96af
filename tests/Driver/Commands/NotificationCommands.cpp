/*
 * Lets driver scripts read the game's local notifications as text, through the readings
 * `notification` and `notifications`. Both ask the platform afresh on every call and keep nothing,
 * and both answer `none` when nothing matches.
 */
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "platform/Notifications/StandInNotifications.h"
#include "platform/Platform.h"
#include "tests/Driver/Driver.h"

#include <cmath>

namespace Vektal {
namespace {

// The comma goes before each id but the first: ids 3 and 7 give "3,7".
std::string JoinIds(const std::vector<LocalNotification>& notifications) {
    std::string ids;
    for (const LocalNotification& notification : notifications) {
        ids += (ids.empty() ? "" : ",") + std::to_string(notification.id);
    }
    return ids.empty() ? "none" : ids;
}

/// `notification.ID`: whole minutes until it fires, or `none`; `notification.ID.text` and `.title`.
std::string ReadNotification(const std::string& detail) {
    const auto parts = Strings::Split(detail, '.');
    if (parts.empty()) {
        throw DriverError("notification.ID, notification.ID.text or notification.ID.title");
    }
    for (const LocalNotification& notification : Platform::Notifications().Scheduled()) {
        if (std::to_string(notification.id) != parts[0]) {
            continue;
        }
        if (parts.size() > 1) {
            return parts[1] == "text" ? notification.text : notification.title;
        }
        // Rounds to the nearest minute by the game's clock: 90 seconds ahead gives "2", and two
        // minutes past gives "-2".
        return std::to_string(std::lround((notification.fireTime - Clock::UtcNow()).TotalMinutes()));
    }
    return "none";
}

/// `notifications` lists the scheduled ids; `notifications.fired` those that fired in this run.
std::string ReadNotifications(const std::string& detail) {
    if (detail == "fired") {
        auto& tray = dynamic_cast<StandInNotifications&>(Platform::Notifications());
        return JoinIds(tray.Fired());
    }
    return JoinIds(Platform::Notifications().Scheduled());
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["notification"] = ReadNotification;
    vocabulary.readings["notifications"] = ReadNotifications;
});

} // namespace
} // namespace Vektal
