#pragma once

#include "engine/Util/DateTime.h"

#include <string>
#include <vector>

namespace Vektal {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// A reminder that the device shows at `fireTime` while the game is away.
struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
};

/// The device's notification tray. A notification sent with the id of a scheduled one replaces it.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// False, with nothing sent, for a channel that was never registered.
    virtual bool Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Those waiting to fire, by id.
    [[nodiscard]] virtual std::vector<LocalNotification> Scheduled() const = 0;
};

} // namespace Vektal
