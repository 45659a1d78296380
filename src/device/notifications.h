#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace device {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    base::DateTime fireTime;  ///< Local time.
    std::string smallIcon;
    std::string largeIcon;
};

/// Local notifications. The desktop shows none: each call is a line of the journal.
class Notifications {
public:
    /// Registering an id again replaces its channel.
    static void RegisterChannel(const NotificationChannel& channel);
    /// Schedules a notification and gives its id.
    static int Send(const Notification& notification, std::string_view channelId);
    static void Cancel(int id);
    static void CancelAll();
};

/// Run-time permissions, named like "android.permission.POST_NOTIFICATIONS". The desktop grants what is asked for.
class Permissions {
public:
    static bool IsGranted(std::string_view permission);
    static void Request(std::string_view permission);
};

}  // namespace device
