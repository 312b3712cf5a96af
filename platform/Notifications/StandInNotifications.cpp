/*
 * Keeps a schedule by notification id in memory and appends a line to a log for each change. No
 * timer runs: `Scheduled` and `Fired` first call `FireDue`, which moves whatever is due from the
 * schedule to the fired list. Until then an overdue notification can still be replaced or
 * cancelled. A channel has to be registered before `Send` accepts anything for it.
 */
#include "platform/Notifications/StandInNotifications.h"

#include "engine/Core/Engine.h"
#include "engine/Util/Clock.h"

#include <fstream>

namespace Vektal {
namespace {

void WriteLine(std::string_view what, const LocalNotification& notification) {
    const auto file = StandInNotifications::LogFile();
    std::error_code error;
    // The error is not looked at: if the folder cannot be made, the stream does not open and the
    // line is dropped without an exception.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::app);
    stream << Clock::UtcNow().ToString() << ' ' << what << ' ' << notification.id << " at "
           << notification.fireTime.ToString() << " \"" << notification.title << "\" \"" << notification.text << "\"\n";
}

} // namespace

std::filesystem::path StandInNotifications::LogFile() {
    return Engine::Options().logFolder / "notifications.log";
}

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) {
    m_channels[channel.id] = channel;
}

bool StandInNotifications::Send(const LocalNotification& notification) {
    if (!m_channels.contains(notification.channel)) {
        return false;
    }
    // An earlier notification with this id is overwritten, with no "cancelled" line for it.
    m_scheduled[notification.id] = notification;
    WriteLine("scheduled", notification);
    return true;
}

void StandInNotifications::Cancel(int id) {
    if (const auto found = m_scheduled.find(id); found != m_scheduled.end()) {
        // Written before the erase, which destroys the notification that `found` points to.
        WriteLine("cancelled", found->second);
        m_scheduled.erase(found);
    }
}

void StandInNotifications::CancelAll() {
    // Ends because `Cancel` erases the id it is given; `begin` is taken afresh each time, as that
    // erase invalidates the old iterator.
    while (!m_scheduled.empty()) {
        Cancel(m_scheduled.begin()->first);
    }
}

std::vector<LocalNotification> StandInNotifications::Scheduled() const {
    FireDue();
    std::vector<LocalNotification> scheduled;
    for (const auto& [id, notification] : m_scheduled) {
        scheduled.push_back(notification);
    }
    return scheduled;
}

const std::vector<LocalNotification>& StandInNotifications::Fired() const {
    FireDue();
    return m_fired;
}

void StandInNotifications::FireDue() const {
    // Read once, so that the whole pass is measured against the same moment; a `fireTime` equal to
    // it counts as due.
    const DateTime now = Clock::UtcNow();
    for (auto next = m_scheduled.begin(); next != m_scheduled.end();) {
        if (next->second.fireTime <= now) {
            WriteLine("fired", next->second);
            m_fired.push_back(next->second);
            // `erase` gives the following entry, so only the other branch steps forward.
            next = m_scheduled.erase(next);
        } else {
            ++next;
        }
    }
}

} // namespace Vektal
