/*
 * Hands the types of the rewards client to the reflection register, in one function made up of
 * calls to base::Register. The types travel as template arguments, so no objects of them are
 * passed in. Those such as UrlHandler and RawImageGIFHelper bring a static Describe that names
 * their fields and methods. To add a type, include its header above and put its name into one of
 * the groups.
 */
#include "rewards/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards/auth/auth_object.h"
#include "rewards/bridge/ad_handlers.h"
#include "rewards/bridge/dummy_handlers.h"
#include "rewards/bridge/host_handlers.h"
#include "rewards/data/event_posts.h"
#include "rewards/data/records/account_records.h"
#include "rewards/data/records/daily_records.h"
#include "rewards/data/records/daily_rv_records.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/quest_records.h"
#include "rewards/data/server_data_display.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/media/url_handler.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "rewards/treasure/treasure_collect.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards/treasure/treasure_spawner.h"

namespace TavraSDK {

// Names are looked up from TavraSDK outwards: global types such as UrlHandler need no prefix,
// while those in the nested namespaces Settings, API and Auth do. A name left out here still
// compiles, so the compiler will not point out a forgotten type.
void RegisterTypes() {
    base::Register<Settings::TavraSettings, InGameCurrencySettings, YumoraCurrencySettings>();
    base::Register<OV_Login_Post, OV_Login_Response, UserTokens_Response, RefreshAccessToken_Post, GooglePlayGet,
                   GooglePlayTestGet, LinkAccountFacebook, LinkAccountGmail, FirebaseAuth_Post, LinkEmail_Post,
                   RequestWalletLink_Post, RedeemCode_Post, GooglePlayQuery, RedirectLinkQuery>();
    base::Register<GamesData, GameData, GamePlayData, LootBoxData, Reward, LootBoxReward, NFTData>();
    base::Register<EarnItem, FAQData, FAQList, GamesListQuery, AllGamesList, UserGameplayDataList>();
    base::Register<VoucherData, ProductData, RewardUser, RewardParticipant, RewardData, RewardDataList,
                   EnterReward_Post, ShopVoucherData, ShopProductData, ShopDataList>();
    base::Register<User, RewardAmount, PublicSettingsData, AvatarItem, UserAvatarItem, AvatarGet, AvatarGetUser,
                   AvatarGetCurrent, DailyStreakHistoryObject, DailyStreakHistoryGET, PiggyBankAttribute,
                   PiggyBankRewardItem, PiggyBankReward, PiggyBankGet, ClaimPiggyBank, EarnList>();
    // This EventData is not the struct of the same name inside LeaderboardAPI, which is not
    // registered here; the leaderboard code reads its answers field by field instead.
    base::Register<EventParameters, EventCategoryParameters, EventData, EventStatus, UserMissionList, UserMission,
                   EventList>();
    base::Register<UserTask, CompleteFractionalTask_Post, ClaimFractionalPrize_Post, UnlockNextQuest_Put, UserQuest,
                   UserFractionalPrizeList, FractionaPrizeCard, FractionalPrizeTask, FractionalPrizeQuest,
                   FractionalPrizeData, FractionalPrizeList>();
    // Each use of the ServerGetSigner template with another argument is a type of its own, so it
    // is listed beside the message it is made for; registering the one does not name the other.
    // The same goes for DailySpinReward, which is nested in DoDailySpin_Post.
    base::Register<DailyStreakObject, DailyStreakData, ClaimDailyStreak_Post, ServerGetSigner<ClaimDailyStreak_Post>,
                   DailySpinCanSpin, DoDailySpin_Post, ServerGetSigner<DoDailySpin_Post>,
                   DoDailySpin_Post::DailySpinReward, DailySpinDetails, LootBoxList, ClaimLootRV_Post>();
    base::Register<DailyRv, DailyRvList, ClaimDailyReward_Post, ServerGetSigner<ClaimDailyReward_Post>>();
    // InternalURLFunction is no component but the element type of the router's
    // `internalFunctions`, with a Describe of its own for the name and the event.
    // RawImageGIFHelper is also added to scene objects at run time, when a picture is first shown
    // on an image.
    base::Register<UrlHandler, InternalURLFunction, RawImageGIFHelper>();
    base::Register<API::ServerDataDisplay>();
    base::Register<TavraStarter, TavraDevButtons>();
    base::Register<Auth::FirebaseParameters, Auth::DeeplinkParameters, Auth::UIParameters, Auth::AuthObject,
                   Auth::AuthObjectList>();
    // The dummy handlers are registered together with the others, with no build condition around
    // them, so this list does not choose which of them is used.
    base::Register<QZAdHandler, QZAdTrackerIS, QZAdTrackerAL, QZRemoteConfigsHandler, TavraHapticHandler,
                   GoogleAppCheckHandler, PlayGamesManager, LocalNotifManager, DummyAdHandler, DummyAppCheckHandler,
                   DummyHapticsHandler, DummyNotificationsHandler, DummyPlayGamesManager>();
    base::Register<FireEvent_Post, UpdateGameTime_Post, UserSession_Post, UserSessionStart_Response,
                   UserSessionEnd_Response, EarnCoins_Post, ServerGetSigner<EarnCoins_Post>, OfferwallReward_Post,
                   ServerPostPublicFieldsTests>();
    base::Register<TreasureSettings, TreasureStarter, TreasureDevButtons, TreasureReward, TreasureRewardsList,
                   TreasureSpawnerLocation, BaseTreasureSpawner, TreasureSpawnerPhysics, TreasureSpawnerStatic,
                   BaseTreasureCollect, ColliderTreasureCollect, TapTreasureCollect, TreasureOpenedLook>();
}

}  // namespace TavraSDK
