#include "rewards/rewards_test.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

class FullAccountTest : public ::TavraSDK::test::RewardsTest {};

TEST_F(FullAccountTest, TheScreensAskTheSignInWhetherThePlayerHoldsAnAccount) {
    GoOnline(false);
    On("Users/Me", {.body = R"({"id":"u1","role":"USER"})"});
    // A record of a full account that no sign-in has taken.
    API::UserDataManager::RefreshData<User>(0, nullptr, nullptr, false);
    Pump(1);
    ASSERT_TRUE(API::UserDataManager::HasData<User>());
    EXPECT_FALSE(Auth::PlayerAPI::hasTavraID());
    EXPECT_FALSE(SignIn::hasTavraID());
}

}  // namespace
}  // namespace TavraSDK::UI
