/*
 * Sets up the notification channel, asks for the permission and schedules two reminders. A saved
 * flag makes later launches return before any of this.
 */
#include "holegame/services/notification_manager.h"

#include "device/notifications.h"
#include "holegame/flow/saved_values.h"

namespace {

constexpr const char* CHANNEL = "my_channel_01";
constexpr std::string_view PERMISSION = "android.permission.POST_NOTIFICATIONS";

}  // namespace

void NotificationManager::OnFirstFrame() {
    if (ReadSaved<bool>("notifications", "set")) return;
    // Written before the request, so a refusal does not lead to another request on the next
    // launch.
    QAL::Database::Write("notifications", "set", true);

    device::Notifications::RegisterChannel({.id = CHANNEL, .name = "Yumora", .description = "Yumora"});
    if (!device::Permissions::IsGranted(PERMISSION)) device::Permissions::Request(PERMISSION);
    // Needed before `ScheduleNotifications`, which counts its hours from here.
    m_AppOpenedTimestamp = base::DateTime::Now();
    ScheduleNotifications();
}

void NotificationManager::ScheduleNotifications() {
    m_Notification24hId =
        Schedule(24, "Yumora: More Meals To Create!", "Customers are waiting for your delicious creations!");
    m_Notification48hId = Schedule(48, "Yumora: Lets Eat!", "Even more satisfying levels await!");
}

int NotificationManager::Schedule(int hoursAfterOpening, std::string title, std::string text) const {
    const base::DateTime fireTime = m_AppOpenedTimestamp + base::TimeSpan::FromHours(hoursAfterOpening);
    // A time that has already passed sends nothing and gives 0 in place of an id.
    if (fireTime <= base::DateTime::Now()) return 0;
    return device::Notifications::Send({std::move(title), std::move(text), fireTime}, CHANNEL);
}
