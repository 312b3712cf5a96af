#pragma once

#include "platform/Notifications/INotifications.h"

#include <filesystem>
#include <map>

namespace Vektal {

/// Keeps the schedule for the run, and writes each change to "notifications.log" in the log folder. A notification
/// whose time has come is written there as fired, and leaves the schedule, whenever the schedule is looked at.
class StandInNotifications : public INotifications {
public:
    static std::filesystem::path LogFile();

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Send(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    [[nodiscard]] std::vector<LocalNotification> Scheduled() const override;

    /// Those that fired in this run, oldest first.
    [[nodiscard]] const std::vector<LocalNotification>& Fired() const;

private:
    void FireDue() const;

    std::map<std::string, NotificationChannel> m_channels;
    mutable std::map<int, LocalNotification> m_scheduled;
    mutable std::vector<LocalNotification> m_fired;
};

} // namespace Vektal
