#include "rewards_ui/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/piggy/piggy_bank.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/streak/daily_streak.h"

namespace TavraSDK::UI {

void RegisterTypes() {
    base::Register<BaseUIScreen, AnimatedUIScreen, BaseUIItem, BaseUIList, UIGridBuilder, GridScaler>();
    base::Register<TavraUIMessage, TavraUIHUD, TavraUIDashboard, TavraUITabs, TavraDashboardButton>();
    base::Register<TavraUIPlayerUI, TavraUIBalance, TavraUIAvatar, TavraUIDashboardAvatarController, PigRenderCanera>();
    base::Register<PiggyBankBreaker, PiggyBankProgress, UIPiggyFill, UIPiggyReward, TavraUIPiggyBank>();
    base::Register<TavraUIDailyStreakAll, TavraUiDailyStreakHistory, TavraUIDailyStreak, DailyRewardItem>();
}

}  // namespace TavraSDK::UI
