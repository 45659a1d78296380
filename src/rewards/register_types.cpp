#include "rewards/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards/data/records/account_records.h"
#include "rewards/data/records/user_record.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK {

void RegisterTypes() {
    base::Register<Settings::TavraSettings, InGameCurrencySettings, YumoraCurrencySettings>();
    base::Register<OV_Login_Post, OV_Login_Response, UserTokens_Response, RefreshAccessToken_Post, GooglePlayGet,
                   GooglePlayTestGet, LinkAccountFacebook, LinkAccountGmail, FirebaseAuth_Post, LinkEmail_Post,
                   RequestWalletLink_Post, RedeemCode_Post, GooglePlayQuery, RedirectLinkQuery>();
    base::Register<User>();
}

}  // namespace TavraSDK
