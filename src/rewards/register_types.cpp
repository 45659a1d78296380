#include "rewards/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards/bridge/ad_handlers.h"
#include "rewards/bridge/dummy_handlers.h"
#include "rewards/bridge/host_handlers.h"
#include "rewards/data/event_posts.h"
#include "rewards/data/records/account_records.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"

namespace TavraSDK {

void RegisterTypes() {
    base::Register<Settings::TavraSettings, InGameCurrencySettings, YumoraCurrencySettings>();
    base::Register<OV_Login_Post, OV_Login_Response, UserTokens_Response, RefreshAccessToken_Post, GooglePlayGet,
                   GooglePlayTestGet, LinkAccountFacebook, LinkAccountGmail, FirebaseAuth_Post, LinkEmail_Post,
                   RequestWalletLink_Post, RedeemCode_Post, GooglePlayQuery, RedirectLinkQuery>();
    base::Register<TavraStarter, TavraDevButtons>();
    base::Register<QZAdHandler, QZAdTrackerIS, QZAdTrackerAL, QZRemoteConfigsHandler, TavraHapticHandler,
                   GoogleAppCheckHandler, PlayGamesManager, LocalNotifManager, DummyAdHandler, DummyAppCheckHandler,
                   DummyHapticsHandler, DummyNotificationsHandler, DummyPlayGamesManager>();
    base::Register<FireEvent_Post, UpdateGameTime_Post, UserSession_Post, UserSessionStart_Response,
                   UserSessionEnd_Response, EarnCoins_Post, ServerGetSigner<EarnCoins_Post>, OfferwallReward_Post,
                   ServerPostPublicFieldsTests>();
}

}  // namespace TavraSDK
