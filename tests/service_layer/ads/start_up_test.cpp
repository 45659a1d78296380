#include "ad_stack_test.h"
#include "device/files.h"
#include "device/journal.h"
#include "device/preferences.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Stavin::Jaxvale {
namespace {

using device::Journal;
using test::Texts;
using AdStartUp = test::AdStackTest;

TEST_F(AdStartUp, AttributionComesBeforeMediationAndTheFirstLoad) {
    LaunchAndLoad();

    // Each search begins where the last match was found, so a call that is missing or was
    // journaled too early gives npos and fails. This proves the order, not only the presence, of
    // the four calls.
    const std::string journal = device::Files::Read(dataFolder() / "journal.jsonl").value();
    size_t position = 0;
    for (const char* call : {R"("attribution","call":"start")", R"("mediation","call":"setConsent")",
                             R"("mediation","call":"initialize")", R"("mediation","call":"loadInterstitial")"}) {
        position = journal.find(call, position);
        ASSERT_NE(position, std::string::npos) << call;
    }
    EXPECT_EQ(CallCount("mediation", "initialize"), 1);
    EXPECT_EQ(Journal::Calls("mediation", "setConsent").at(0)["consent"], true);
    EXPECT_TRUE(ZEVOV::IsInterstitialReady("Level"));
    EXPECT_TRUE(ZEVOV::IsRewardedReady("Coins", false));
    // The whole journal is searched, so the key may not turn up in the arguments of any call.
    EXPECT_THAT(journal, testing::Not(testing::HasSubstr(ZEVOV::GetLocalParameter("AppsFlyer_devKey"))));
}

TEST_F(AdStartUp, NothingStartsBeforeConsentIsAnswered) {
    Launch("consentPlatform: {outcome: silent}");
    RunFor(2);
    // The request has to end in a failure event even though no SDK has started, or the game would
    // wait for a video that cannot come.
    ZEVOV::ShowRewarded("Coins");
    Step(2);

    EXPECT_THAT(Journal::Entries("attribution"), testing::IsEmpty());
    EXPECT_THAT(Journal::Entries("mediation"), testing::IsEmpty());
    EXPECT_EQ(TakeEvents(), Texts{"video failed"});
}

TEST_F(AdStartUp, DeniedConsentGivesAdsWithoutTracking) {
    LaunchAndLoad("", "deny");

    EXPECT_EQ(CallCount("attribution", "start"), 0);
    EXPECT_EQ(Journal::Calls("mediation", "setConsent").at(0)["consent"], false);
    // The flag is the inverse of consent: a denial is passed on as doNotSell true.
    EXPECT_EQ(Journal::Calls("adNetworks", "setMolocoPrivacy").at(0)["doNotSell"], true);
    EXPECT_EQ(CallCount("adNetworks", "setAudienceNetworkDataProcessing"), 0);
    EXPECT_TRUE(ZEVOV::IsRewardedReady("Coins", false));
}

TEST_F(AdStartUp, TheOptOutStartsAttributionOnceAndAnonymised) {
    LaunchAndLoad("", "deny");
    settings().remote["AF_JX_ONE_TIME_OPT_OUT"] = "true";
    // Both fetches deliver the same opt-out, and the second must not start attribution again.
    for (int fetch = 0; fetch < 2; ++fetch) {
        RemoteConfigService()->FetchRemoteConfig();
        RunFor(0.5);
    }
    EXPECT_EQ(CallCount("attribution", "start"), 1);
    EXPECT_EQ(CallCount("attribution", "anonymizeUser"), 1);
}

TEST_F(AdStartUp, AFetchThatFailedBeforeConsentIsNotWaitedFor) {
    // The fetch fails while the consent answer is still two seconds away. A start that began
    // listening for the fetch only after consent would miss the failure and never load an ad.
    LaunchAndLoad("remoteConfig: {fetch: {outcome: fail}}, consentPlatform: {delay: 2}");
    EXPECT_TRUE(ZEVOV::IsInterstitialReady("Level"));
    EXPECT_EQ(log.TakeErrors("Remote Config failed"), 1);
}

TEST_F(AdStartUp, OnlyTheFirstSessionWaitsForADeepLink) {
    WriteParameters({{"wait_for_deeplink", "TRUE"}, {"deepling_wait_time", "2.5"}});
    Launch();
    // The wait is 2.5 seconds: still incomplete after 2.4, complete at the latest after 2.4 + 0.6
    // = 3.0.
    EXPECT_FALSE(RunUntil(ZEVOV::InitializationComplete, 2.4));
    EXPECT_TRUE(RunUntil(ZEVOV::InitializationComplete, 0.6));

    Launch();
    // The parameters still ask for 2.5 seconds, yet 0.6 is enough, because the first session is
    // over.
    EXPECT_TRUE(RunUntil(ZEVOV::InitializationComplete, 0.6));
}

TEST_F(AdStartUp, SilentAttributionHoldsAdsBackForTenSeconds) {
    WriteParameters({{"wait_for_deeplink", "TRUE"}});
    Launch("attribution: {conversion: {outcome: silent}}");
    // No wait time is configured here, so the built-in limit of ten seconds applies: not ready at
    // 9.9, ready by 10.9.
    EXPECT_FALSE(RunUntil(ZEVOV::InitializationComplete, 9.9));
    EXPECT_TRUE(RunUntil(ZEVOV::InitializationComplete, 1));
    EXPECT_THAT(Arguments("analytics", "setUserProperty", "value"), testing::Contains("unknown"));
    // The fallback is reported to analytics but not stored as the source.
    EXPECT_FALSE(device::Preferences::HasKey(AD_SOURCE_KEY));
}

TEST_F(AdStartUp, AttributionCanWaitForAUserId) {
    WriteParameters({{"USE_CUSTOM_USER_ID", "true"}});
    LaunchAndLoad();
    EXPECT_EQ(CallCount("attribution", "start"), 0);
    ZEVOV::SetCustomUserId("first");
    // The first id releases the start that was held back, and a further id must not repeat it.
    ZEVOV::SetCustomUserId("second");
    EXPECT_EQ(CallCount("attribution", "start"), 1);
}

TEST_F(AdStartUp, TheCampaignSourceAndWholePairsBecomeTheSegment) {
    LaunchAndLoad(R"(attribution: {conversionData: '{"af_status": "Non-organic", "media_source": "Big net_ads-x"}'})");
    EXPECT_EQ(device::Preferences::GetString(AD_SOURCE_KEY), "Big net_ads-x");

    // Attribution fails in this launch, so the source in the segment can only be the one stored by
    // the launch before.
    LaunchAndLoad(R"(
        attribution: {conversion: {outcome: fail}},
        remote: {ironsource_custom_segment_name_1: tier, ironsource_custom_segment_value_1: gold,
                 ironsource_custom_segment_name_2: lonely})");
    const base::Json segment = Journal::Calls("mediation", "setSegment").at(0);
    // The stored source keeps its spelling, while the segment value loses the space, underscore
    // and hyphen.
    EXPECT_EQ(segment.value("AdSource", ""), "Bignetadsx");
    EXPECT_EQ(segment.value("tier", ""), "gold");
    // The second name has no matching value, so the pair is dropped.
    EXPECT_FALSE(segment.contains("lonely"));
}

TEST_F(AdStartUp, RemoteParametersWinUnlessTheyAreEmpty) {
    WriteParameters({{"a", "local"}, {"b", "local"}});
    LaunchAndLoad("remote: {a: remote, b: ''}");
    EXPECT_EQ(ZEVOV::GetParameter("a"), "remote");
    // An empty remote value does not hide the local one, and a name found in neither place reads
    // as empty.
    EXPECT_EQ(ZEVOV::GetParameter("b"), "local");
    EXPECT_EQ(ZEVOV::GetParameter("c"), "");
}

TEST_F(AdStartUp, AnUnreadablePropertyListLeavesAdsOff) {
    // This is well-formed XML, but the root holds an array where named settings are needed.
    WriteAsset("config/Android/AndroidConfiguration.plist", "<plist><array/></plist>");
    Launch();
    EXPECT_FALSE(RunUntil(ZEVOV::InitializationComplete, 2));
    EXPECT_GE(log.TakeErrors("Ads cannot start"), 1);
}

TEST_F(AdStartUp, ADestroyedFacadeStaysGone) {
    LaunchAndLoad();
    ZEVOV::ShowRewarded("Coins");
    ZEVOV::Instance()->object().Destroy();
    // The rewarded video was still under way when its owner was destroyed, so these seconds let
    // late callbacks arrive without it.
    RunFor(5);

    ZEVOV::ShowInterstitial("Level");
    // Calling the facade must not bring a new instance into being.
    EXPECT_FALSE(ZEVOV::Instance());
    EXPECT_FALSE(ZEVOV::IsRewardedReady("Coins", true));
    EXPECT_EQ(ZEVOV::GetAppId(), "");
}

}  // namespace
}  // namespace Stavin::Jaxvale
