#include "rewards_ui/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screen_slots.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/sign_in/tavra_ui_login.h"

namespace TavraSDK::UI {

void RegisterTypes() {
    base::Register<BaseUIScreen, AnimatedUIScreen, BaseUIItem, BaseUIList, UIGridBuilder, GridScaler>();
    base::Register<TavraUIMessage, TavraUIHUD, TavraUIDashboard, TavraUITabs, TavraDashboardButton>();
    base::Register<TavraUIPlayerUI, TavraUIBalance, TavraUIAvatar, TavraUIDashboardAvatarController, PigRenderCanera>();
    base::Register<TavraUILogin, UILoginButton, TavraUIStartLogin>();
    FillScreenSlots();
}

}  // namespace TavraSDK::UI
