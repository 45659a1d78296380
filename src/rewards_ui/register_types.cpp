#include "rewards_ui/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards_ui/avatars/avatar_list.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/earn/earn_list.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/shop/shop_list.h"

namespace TavraSDK::UI {

void RegisterTypes() {
    base::Register<BaseUIScreen, AnimatedUIScreen, BaseUIItem, BaseUIList, UIGridBuilder, GridScaler>();
    base::Register<TavraUIMessage, TavraUIHUD, TavraUIDashboard, TavraUITabs, TavraDashboardButton>();
    base::Register<TavraUIPlayerUI, TavraUIBalance, TavraUIAvatar, TavraUIDashboardAvatarController, PigRenderCanera>();
    base::Register<TavraUIShopList, InstantPrizeList, RaffleRewardList, TavraUIShopItem>();
    base::Register<TavraUIEarnList, TavraUiEarnItem, TavraUIAdgemHelp, UIAvatarList, UIAvatarItem>();
}

}  // namespace TavraSDK::UI
