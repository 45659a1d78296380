#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

/// Schedules two reminders, one and two days after the very first launch.
class NotificationManager : public engine::Component {
public:
    void ScheduleNotifications();

private:
    void OnFirstFrame() override;
    /// Gives the notification's id, or 0 when its time has passed.
    int Schedule(int hoursAfterOpening, std::string title, std::string text) const;

    base::DateTime m_AppOpenedTimestamp;
    int m_Notification24hId = 0;
    int m_Notification48hId = 0;
};
