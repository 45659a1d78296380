/*
 * Binds one booster to its item on screen: the first frame looks the booster up by id, fills in
 * the icon and texts, and subscribes to the booster's events, which from then on show, hide and
 * refresh the item.
 */
#include "gameplay/boosters/ui_timed_booster_item.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "gameplay/boosters/timed_upgrade.h"

namespace QAL {

void UITimedBoosterItem::Describe(base::TypeBuilder<UITimedBoosterItem>& type) {
    type.Base<UIBaseScreen>();
    type.Field("timedUpgradeID", &UITimedBoosterItem::timedUpgradeID).Field("icon", &UITimedBoosterItem::icon);
    type.Field("time", &UITimedBoosterItem::time).Field("affect", &UITimedBoosterItem::affect);
}

void UITimedBoosterItem::OnFirstFrame() { Init(TimedUpgradeManager::Get(timedUpgradeID)); }

void UITimedBoosterItem::Init(base::Ref<TimedUpgrade> booster) {
    upgrade = booster;
    icon->sprite = upgrade->icon;
    if (affect) affect->text = upgrade->affectDescription;

    upgrade->onBegin.Add(this, [this] {
        base::LogInfo("{} started", upgrade->id);
        Show();
    });
    upgrade->onExpire.Add(this, [this] { Hide(); });
    upgrade->onValueChanged.Add(this, &UITimedBoosterItem::RefreshTime);
    RefreshTime();
    // For a booster already running, onBegin may have come before the subscription above, so the
    // item shows itself here.
    if (upgrade->isActive) Show();
}

void UITimedBoosterItem::RefreshTime() { time->text = upgrade->isPermament ? "" : upgrade->GetTimeLeftString(); }

}  // namespace QAL
