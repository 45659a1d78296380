/*
 * Registers the component types of the rewards screens in groups, then connects the hooks through
 * which the rewards client reaches those screens. It is start-up work meant to run once:
 * FillScreenSlots adds its sign-in handlers with Add, so a second run would add them again.
 */
#include "rewards_ui/register_types.h"

#include "base/reflection/type_builder.h"
#include "rewards_ui/avatars/avatar_list.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/discord/discord_screen.h"
#include "rewards_ui/earn/earn_list.h"
#include "rewards_ui/leaderboard/rank_section.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/onboarding/onboarding_canvas.h"
#include "rewards_ui/onboarding/onboarding_manager.h"
#include "rewards_ui/piggy/piggy_bank.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/promo/cross_promo.h"
#include "rewards_ui/quests/quest_page.h"
#include "rewards_ui/screen_slots.h"
#include "rewards_ui/screens/back_key.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/shop/shop_list.h"
#include "rewards_ui/sign_in/tavra_ui_login.h"
#include "rewards_ui/streak/daily_streak.h"
#include "rewards_ui/treasure/treasure_screens.h"

namespace TavraSDK::UI {

void RegisterTypes() {
    // The screen, item and list bases and GridScaler belong to the outer TavraSDK namespace; their
    // short names resolve here because UI is nested in it.
    base::Register<BaseUIScreen, AnimatedUIScreen, BaseUIItem, BaseUIList, UIGridBuilder, GridScaler, BackKey>();
    base::Register<TavraUIMessage, TavraUIHUD, TavraUIDashboard, TavraUITabs, TavraDashboardButton>();
    base::Register<TavraUIPlayerUI, TavraUIBalance, TavraUIAvatar, TavraUIDashboardAvatarController, PigRenderCanera>();
    base::Register<TavraUILogin, UILoginButton, TavraUIStartLogin>();
    base::Register<OnboardingStep, OnBoardingStepButtonClick, OnBoardingTimed, onBoardingCanvas, onBoardingManager,
                   TavraUIOnboardPrompt>();
    // TavraUIQuests names its listener base in its own Describe, so that base is not listed here.
    base::Register<TavraUIQuestCard, TavraUIQuestTasks, TavraUIQuests>();
    base::Register<TavraUIRankSection, UICommunity, TavraUILeaderboard, TavraUILeaderboardEntry>();
    base::Register<ScreenDiscordSignIn, UIDiscordTaskItem, TavraUICrossPromo>();
    base::Register<UITreasureReward, TavraUITreasureFound, TavraUINoTreasure, TavraUITreasureRewards>();
    base::Register<TavraUIShopList, InstantPrizeList, RaffleRewardList, TavraUIShopItem>();
    base::Register<TavraUIEarnList, TavraUiEarnItem, TavraUIAdgemHelp, UIAvatarList, UIAvatarItem>();
    base::Register<PiggyBankBreaker, PiggyBankProgress, UIPiggyFill, UIPiggyReward, TavraUIPiggyBank>();
    base::Register<TavraUIDailyStreakAll, TavraUiDailyStreakHistory, TavraUIDailyStreak, DailyRewardItem>();
    // No screen has to exist yet: the hooks look for theirs when they are called, not when they
    // are set.
    FillScreenSlots();
}

}  // namespace TavraSDK::UI
