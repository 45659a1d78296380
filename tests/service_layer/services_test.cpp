#include "support/services_test.h"

#include "device/journal.h"
#include "device/links.h"
#include "sdk/consent_platform.h"
#include "sdk/slot.h"
#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/core/start_order.h"
#include "service_layer/log/log.h"
#include "service_layer/services/app_links/i_app_links_service.h"
#include "service_layer/services/assets/assets_config_node.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/social/i_facebook_service.h"

namespace Tessel {
namespace {

using device::Journal;
using testing::ElementsAre;

using Services = test::ServicesTest;

/// One argument of each `call` that the social client has had.
std::vector<base::Json> SocialCalls(std::string_view call, const char* argument) {
    std::vector<base::Json> values;
    for (const base::Json& args : Journal::Calls("social", call)) values.push_back(args.at(argument));
    return values;
}

// The settings are JSON text placed under the key of the logger's configuration node. The doubled
// braces come out of fmt as the single outer pair.
void PatchLog(std::string_view settings) {
    const char* key = "Tessel.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator";
    ConfigTools::ApplyPatch(fmt::format(R"({{"{}": {}}})", key, settings), false);
}

// A class of its own gives its warnings the category Tessel.Talker, while those written by a test
// itself fall under the wider Tessel rule.
struct Talker {
    static void Warn(const char* text, uint32_t priority) { Log::Warning(text, priority); }
};

TEST_F(Services, LogByTheMostSpecificRuleAndBuildNoTextThatIsHidden) {
    StartServices();
    PatchLog(R"({"customCategories": [{"category": "Tessel", "logTypeFilter": 4},
                                      {"category": "Tessel.Talker", "minimumPriority": 5}]})");
    // Priority 5 just reaches the minimum of the narrower rule and 4 misses it. The wider rule
    // alone would hide both warnings.
    Talker::Warn("urgent", 5);
    Talker::Warn("trivial", 4);
    bool wasBuilt = false;
    // The text is passed as a function so that a hidden message costs nothing: the filter must
    // decide before the function is called.
    Log::Warning([&] {
        wasBuilt = true;
        return std::string("silenced");
    });
    EXPECT_EQ(log.Count("urgent"), 1);
    EXPECT_EQ(log.Count("trivial"), 0);
    EXPECT_FALSE(wasBuilt);
}

TEST_F(Services, StartAfterWhatTheyDependOn) {
    StartServices();
    const ServiceInitializers services = FindServicesInStartOrder(*Core::Config()).value();
    std::vector<std::string> order;
    for (const auto& service : services) order.push_back(service->ServiceType()->name);
    // The list is exact, so a service that is added, removed or given another dependency changes
    // this expectation.
    EXPECT_THAT(
        order,
        ElementsAre("ConsentService", "ApplicationMetadataService", "LoggerConfiguratorService", "ActivityService",
                    "EngineHostService", "InputService", "AssetsService", "AndroidAdvertisingIdService",
                    "CrossPromoService", "FacebookService", "FirebaseService", "FirebaseRemoteConfigService",
                    "AndroidFirebaseCrashlyticsService", "AndroidGameServicesService", "AndroidAppLinksService"));
}

TEST_F(Services, DoNotStartWithoutARequiredOneAndCanBeStartedAgain) {
    StartServices();
    // The property is taken while the configuration is at hand and kept after the services are
    // gone, so its value can be changed between the starts.
    const auto hostType = Core::Config()->GetProperty("servicesFacade/servicesConfig/engineHostServiceType");
    Core::Deinitialize();
    EXPECT_FALSE(Core::Assets());

    std::vector<bool> results;
    const auto record = [&](bool success) { results.push_back(success); };
    hostType->SetValue("Tessel.NoSuchHost");
    Core::Initialize(record);
    // The unknown type is reported first, and then the service that is missing because of it. A
    // start without a required service leaves no assets service behind.
    EXPECT_EQ(log.TakeErrors("Tessel.NoSuchHost was not found"), 1);
    EXPECT_EQ(log.TakeErrors("Missing required services: 'Tessel.IEngineHostService'."), 1);
    EXPECT_FALSE(Core::Assets());

    hostType->SetValue("");
    Core::Initialize(record);
    RunFor(1);
    // Each start reports once, and the failure of the first does not block the second.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(Core::Assets());
}

TEST_F(Services, SeeAPatchInTheNodeThatTheyHoldAndTheNextPatchUndoesIt) {
    StartServices();
    // The node is fetched once and held through both patches, as a service would hold it, so the
    // changes must be made inside this object and not in a new one.
    const auto node = Core::Config()->GetOwnNode<Assets::AssetsConfigNode>();
    const int packagedTimeout = node->timeout;
    ConfigTools::ApplyPatch(R"({"CoreAssets": {"timeout": 5, "resources": [{"identifier": "map"}]}})", true);
    EXPECT_EQ(node->timeout, 5);
    EXPECT_EQ(node->resources.at(0).identifier, "map");

    // An object with numeric keys addresses list entries by index. An index this large must be
    // refused, or the list would have to grow to two billion entries.
    ConfigTools::ApplyPatch(R"({"CoreAssets": {"resources": {"2000000000": {}}}})", true);
    EXPECT_EQ(log.TakeErrors("Expected an index below"), 1);
    // A patch starts from the packaged configuration, not from the previous patch, so the timeout
    // of 5 is gone although this patch does not mention it.
    EXPECT_EQ(node->timeout, packagedTimeout);
    EXPECT_EQ(node->resources.size(), 1U);
}

TEST_F(Services, EndAConsentRequestWhoseAnswerIsUnreadable) {
    // Both layers answer at once with JSON that breaks off inside an array, so the request can
    // only end through the error path.
    struct GarbledPlatform : base::Object, sdk::IConsentPlatform {
        void ShowFirstLayerIfNeeded(Listener listener, bool, int, bool) override { ShowSecondLayer(listener, false); }
        void ShowSecondLayer(Listener listener, bool) override { listener.responseReceived(R"({"consents": [)"); }
    } platform;
    StartServices();
    // Provided after the start, so that this platform receives the request below.
    sdk::Provide<sdk::IConsentPlatform>(&platform);

    int failures = 0;
    const auto consent = Core::GetService<Privacy::IConsentService>();
    consent->AskForConsentFailed.Add(&platform, [&](const std::string&) { ++failures; });
    consent->AskForConsentAsync(Privacy::ConsentType::Legal);
    RunFor(1);
    // Exactly one failure is expected: none would leave the caller waiting, and two would report
    // the same request twice.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.TakeErrors("OnResponseFailed"), 1);
}

TEST_F(Services, SendQueuedSocialEventsAndFollowConsentWhoeverStartsTheClient) {
    // The question stays open until the button is tapped below, so the client is started while
    // consent is undecided.
    StartServices("consent: ask");
    ConfigTools::ApplyPatch(R"({"facebook": {"initializeAutomatically": false}})", false);
    const auto social = Core::GetService<Facebook::IFacebookService>();
    // The client is not running yet, so both events are held back and must later be sent in the
    // same order.
    social->LogEvent("first");
    social->LogEvent("second");
    RunFor(1);
    EXPECT_FALSE(social->IsSdkInitialized());

    // The client is started directly and not through the service, which has to notice this by
    // itself and then send its queue.
    sdk::Get<sdk::ISocialSdk>().Initialize();
    RunFor(1);
    // The setting is changed before consent is given, so the advertising id that is asked for
    // afterwards already carries the limit.
    standIns->settings().advertisingId.limitAdTracking = true;
    ui.Tap("Accept");
    RunFor(1);
    EXPECT_THAT(SocialCalls("logAppEvent", "name"), ElementsAre("first", "second"));
    // Automatic events are switched off while the question is open and on only after Accept.
    EXPECT_THAT(SocialCalls("setAutoLogAppEventsEnabled", "enabled"), ElementsAre(false, true));
    // Each answer of the advertising-id service counts, and cross-promotion asks for the id again once it may.
    EXPECT_THAT(SocialCalls("setAdvertiserTrackingEnabled", "enabled"), ElementsAre(true, false, false));
}

TEST_F(Services, ParseALinkAndKeepItsTokensOutOfLogAndJournal) {
    StartServices();
    RunFor(1);
    // The filter is set before the link arrives, because the message that is counted below is
    // logged on receipt.
    PatchLog(R"({"releaseBuildFilterSettings": {"typeFilter": 7}})");
    // The query covers the odd cases: %20 and + both become a space, the repeated k is joined with
    // a comma to "1,2 3", and flag, having no value, is left out.
    device::Links::onReceived.Raise("yumora://auth/done?id_token=secret%20a&k=1&flag&k=2+3#secret");
    const auto link = Core::GetService<AppLinks::IAppLinksService>()->AppLink();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Domain(), "auth");
    EXPECT_EQ(link->ParsedQuery().GetProperty("id_token")->Value(), "secret a");
    EXPECT_EQ(link->ParsedQuery().GetProperty("k")->Value(), "1,2 3");
    EXPECT_FALSE(link->ParsedQuery().ContainsKey("flag"));

    EXPECT_EQ(log.Count("appLinkData=yumora://auth/done"), 1);
    // The word stands in both the token and the fragment, so a count of zero covers the two. Log
    // and journal keep the address only up to the question mark.
    EXPECT_EQ(log.Count("secret"), 0);
    EXPECT_EQ(Journal::Calls("links", "receive").at(0).at("url"), "yumora://auth/done");
}

}  // namespace
}  // namespace Tessel
