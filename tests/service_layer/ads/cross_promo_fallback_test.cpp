/*
 * Checks when cross-promotion's ads take the place of mediation's, using ads that exist only in
 * memory. The fake source makes itself the current one when the fixture is built, and hands the
 * facade a fake ad for each request. A test finds the ad on show through `visible()` and ends it
 * by hiding it, as a player would. Remote settings in the sandbox decide the turns and the caps.
 */
#include "ad_stack_test.h"
#include "service_layer/ads/cross_promo_ads.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {
namespace {

using namespace Tessel::CrossPromo;
using test::Texts;

// Raises the events of a real ad at once, from inside the call. Its state changes before the
// event, so a handler sees the new one. A banner that fails to show counts as destroyed, and using
// it again fails the test.
struct FakeAd : base::Object, IRewardedAd {
    void Show() override {
        EXPECT_FALSE(isDestroyed);
        isVisible = !failsToShow;
        isDestroyed = failsToShow && unit == AdUnit::Banner;
        (failsToShow ? ShowFailed : Shown).Raise();
    }
    void Hide() override {
        EXPECT_FALSE(isDestroyed);
        // The flag is cleared before the event, so a second hide, even from a handler, raises
        // nothing.
        if (std::exchange(isVisible, false)) Hidden.Raise();
    }
    void Destroy() override {
        isVisible = false;
        isDestroyed = true;
    }
    bool GrantReward() const override { return isEarned; }

    AdUnit unit = AdUnit::Banner;
    bool failsToShow = false;
    bool isEarned = false;
    bool isVisible = false;
    bool isDestroyed = false;
};

// Shares ownership of the ads it gave out, so a test can still look at one after the facade has
// let go of it.
struct FakeSource : base::Object, IAdSource {
    FakeSource() { current = this; }

    base::Shared<IAd> GetAd(AdUnit adUnit) override {
        const auto ad = ads.emplace_back(base::MakeShared<FakeAd>());
        ad->unit = adUnit;
        // Copied at creation: changing the source's flag later leaves the ads already made as they
        // were.
        ad->failsToShow = failsToShow;
        return ad;
    }

    FakeAd* visible() const {
        const auto found = std::ranges::find_if(ads, [](const auto& ad) { return ad->isVisible; });
        return found == ads.end() ? nullptr : found->get();
    }

    std::vector<base::Shared<FakeAd>> ads;
    bool failsToShow = false;
};

class CrossPromoFallback : public test::AdStackTest {
protected:
    /// A letter for each request: M for mediation, C for cross-promotion, and a dash for no ad.
    std::string ShowInterstitials(int count) {
        std::string sources;
        for (; count > 0; --count) {
            ZEVOV::ShowInterstitial("Level");
            Step(3);
            sources += source.visible() ? 'C' : IsOnScreen("TestInterstitial") ? 'M' : '-';
            // A fake ad stays until it is hidden, while mediation's test ad closes by itself in
            // the seconds that follow.
            if (source.visible()) source.visible()->Hide();
            RunFor(4);
            const Texts expected = sources.back() == '-' ? Texts{"break failed"} : Texts{"break shown", "break closed"};
            EXPECT_EQ(TakeEvents(), expected);
        }
        return sources;
    }

    FakeSource source;
};

// An interval of 2 gives two mediated ads and then one of ours. Text that is no number, as `2x`,
// counts as no interval. Without fill ours step in up to the maximum, but an interval of -1 rules
// them out even then.
TEST_F(CrossPromoFallback, InterstitialsTakeTurns) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "MMMMMM"},
        {"remote: {WnelInterstitialInterval: 2}", "MMCMMC"},
        {"remote: {WnelInterstitialInterval: 2x}", "MMMMMM"},
        {"remote: {WnelInterstitialInterval: 1, WnelInterstitialMaxNumber: 1}", "MCMMMM"},
        {"ads: {fill: false}", "CCCCCC"},
        {"ads: {fill: false}, remote: {WnelInterstitialMaxNumber: 2}", "CC----"},
        {"ads: {fill: false}, remote: {WnelInterstitialInterval: -1}", "------"},
    };
    for (const auto& [sandbox, expected] : cases) {
        // The count of ads shown starts over with the launch: the case with a maximum of 2 still
        // gets its two after six in the case before.
        LaunchAndLoad(sandbox);
        EXPECT_EQ(ShowInterstitials(6), expected) << sandbox;
    }
}

TEST_F(CrossPromoFallback, VideosStandInUntilTheirCap) {
    // Without an interval, no video of ours is made ready ahead: only a request that allows one loads it.
    LaunchAndLoad(
        "ads: {fill: false}, remote: {CpRewardedPossibleFirst: 'TRUE', WnelRewardedInterval: '0', "
        "WnelRewardedMaxNumber: 2}");
    EXPECT_FALSE(ZEVOV::IsRewardedReady("Coins", false));
    for (const bool isEarned : {true, false}) {
        // This is the request that loads the video, so it has to come before the show.
        ASSERT_TRUE(ZEVOV::IsRewardedReady("Coins", true));
        ZEVOV::ShowRewarded("Coins");
        FakeAd* ad = source.visible();
        ASSERT_TRUE(ad);
        ad->isEarned = isEarned;
        ad->Hide();
        EXPECT_FALSE(ad->isDestroyed) << "not inside its own event";
        Step(2);
        EXPECT_TRUE(ad->isDestroyed);
        EXPECT_EQ(TakeEvents(), (Texts{"video shown", isEarned ? "video rewarded" : "video cancelled"}));
    }
    // Two videos were shown, which uses up the maximum of 2.
    EXPECT_FALSE(ZEVOV::IsRewardedReady("Coins", true));
}

TEST_F(CrossPromoFallback, BannersAlternate) {
    LaunchAndLoad("remote: {WnelBannerInterval: 2, BannerRefreshTime: 2.5}");
    ZEVOV::ShowBanner();
    // Half a turn, so that the checks fall at 1.25, 3.75, 6.25 and 8.75 seconds, well away from
    // the changes at 2.5, 5 and 7.5.
    RunFor(1.25);
    for (const bool isCrossPromo : {true, false, true, false}) {
        EXPECT_EQ(source.visible() != nullptr, isCrossPromo);
        EXPECT_EQ(IsOnScreen("TestBanner"), !isCrossPromo);
        RunFor(2.5);
    }
}

TEST_F(CrossPromoFallback, ABannerThatFailedIsNotUsedAgain) {
    LaunchAndLoad("remote: {WnelBannerInterval: 1}");
    source.failsToShow = true;
    ZEVOV::ShowBanner();
    ZEVOV::HideBanner();
    // The first ad keeps its own failing flag, so a visible banner below must be a new ad.
    source.failsToShow = false;
    ZEVOV::ShowBanner();
    EXPECT_TRUE(source.visible());
}

TEST_F(CrossPromoFallback, TheBannerMakesRoomForMoreGames) {
    LaunchAndLoad("remote: {WnelBannerInterval: '0'}");
    ZEVOV::ShowBanner();
    RunFor(0.2);
    ZEVOV::ShowMoreGames();
    EXPECT_FALSE(IsOnScreen("TestBanner"));
    ASSERT_TRUE(source.visible());
    source.visible()->Hide();
    // No frame runs in between: the banner is back before `Hide` returns.
    EXPECT_TRUE(IsOnScreen("TestBanner"));
}

}  // namespace
}  // namespace Stavin::Jaxvale
