/*
 * Writes each notification call to the journal and keeps granted permissions in the preferences.
 * Nothing is scheduled or remembered here apart from the last id, so cancelling is only another
 * journal line.
 */
#include "device/notifications.h"

#include "base/enum_names.h"
#include "device/journal.h"
#include "device/preferences.h"

namespace device {
namespace {

constexpr std::string_view SERVICE = "notifications";

// Begins again at each launch: the first notification sent gets id 1, and ids repeat between runs.
int lastId = 0;

// The prefix keeps permissions apart from other preferences.
std::string PermissionKey(std::string_view permission) { return "device.granted." + std::string(permission); }

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Journal::Record(SERVICE, "registerChannel",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", base::EnumName(channel.importance)}});
}

int Notifications::Send(const Notification& notification, std::string_view channelId) {
    // The id is raised while the arguments are built, so the value returned below is the one
    // journalled.
    Journal::Record(SERVICE, "send",
                    {{"id", ++lastId},
                     {"channel", channelId},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"fireTime", notification.fireTime.Format(base::DateTime::SORTABLE_PATTERN)},
                     {"smallIcon", notification.smallIcon},
                     {"largeIcon", notification.largeIcon}});
    return lastId;
}

void Notifications::Cancel(int id) { Journal::Record(SERVICE, "cancel", {{"id", id}}); }

void Notifications::CancelAll() { Journal::Record(SERVICE, "cancelAll"); }

// The key's presence is the grant; its value is not read.
bool Permissions::IsGranted(std::string_view permission) { return Preferences::HasKey(PermissionKey(permission)); }

void Permissions::Request(std::string_view permission) {
    Journal::Record("permissions", "request", {{"permission", permission}});
    // Granted at once, without asking, so IsGranted is true as soon as this returns.
    Preferences::SetInt(PermissionKey(permission), 1);
}

}  // namespace device
