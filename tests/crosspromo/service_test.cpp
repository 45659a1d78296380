/*
 * Checks how the service refuses: a source it cannot use, a unit number out of range, and an ad
 * type that belongs to no unit. The first case restarts a working service under a patched
 * configuration, while the other two need no ads and launch with an empty queue.
 */
#include "cross_promo_test.h"
#include "service_layer/config/config_tools.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Service = CrossPromoTest;

TEST_F(Service, StayStoppedWithoutAnAdSourceAndAnswerNoForEveryUnit) {
    for (const char* source : {"", "Tessel.CrossPromo.DefaultImpressionTarget"}) {
        SCOPED_TRACE(source);
        Launch();
        // Ads are available before the restart, so the refusals below come from the changed source
        // and not from a queue still loading.
        ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::Interstitial); }));
        ConfigTools::ApplyPatch(fmt::format(R"({{"CrossPromo": {{"waterfallsSource": "{}"}}}})", source), false);
        service().Deinitialize();
        service().Initialize();
        EXPECT_FALSE(service().IsInitialized());
        EXPECT_EQ(
            log.TakeErrors(*source ? "is not assignable to IWaterfallsSource!" : "The waterfall source is not set!"),
            1);
        // Runs from 0 to InteractiveIcon, so a unit declared after that one would go unchecked.
        for (int unit = 0; unit <= static_cast<int>(AdUnit::InteractiveIcon); ++unit) {
            EXPECT_FALSE(service().IsAdAvailable(static_cast<AdUnit>(unit)));
            EXPECT_FALSE(service().GetAd(static_cast<AdUnit>(unit)));
        }
        EXPECT_FALSE(IAdSource::current);
    }
}

TEST_F(Service, NameTheUnitThatIsOutOfRange) {
    Launch("queue: empty");
    EXPECT_TRUE(IAdSource::current);
    try {
        // The cast lets a number without a unit through, so the service itself has to reject it,
        // and with this exception type.
        service().GetAdUnitController(static_cast<AdUnit>(6));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("adUnit"));
    }
}

TEST_F(Service, RefuseTheTypedFormsForAnAdTypeOfNoUnit) {
    // A complete IAd, so nothing but its missing unit can be the ground for the refusal.
    struct Stranger : base::Object, IAd {
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}
    };
    Launch("queue: empty");
    EXPECT_EQ(CrossPromoService::ConvertTypeToAdUnit<Rewarded>(), AdUnit::Rewarded);
    try {
        service().GetAd<Stranger>();
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Unsupported ad type: "));
        // Looks for the name anywhere in the message, since the spelling of a type's name at run
        // time differs between compilers.
        EXPECT_THAT(error.what(), testing::HasSubstr("Stranger"));
    }
}

}  // namespace
}  // namespace Tessel::CrossPromo
