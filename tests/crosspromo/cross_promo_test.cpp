#include "cross_promo_test.h"

#include "device/http.h"
#include "device/journal.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"

namespace test {

void CrossPromoTest::Launch(std::string_view crossPromo, std::string_view more) {
    // Doubled braces come out as single ones: "queue: up" with "ads: {fill: false}" gives
    // {consent: accept, crossPromo: {queue: up}, ads: {fill: false}}.
    const std::string overrides =
        fmt::format("{{consent: accept, crossPromo: {{{}}}{}{}}}", crossPromo, more.empty() ? "" : ", ", more);
    Relaunch(overrides);
}

bool CrossPromoTest::Await(const std::function<bool()>& condition, double seconds) {
    constexpr double PATIENCE_SECONDS = 30;
    // The condition is evaluated only once the network is idle, so it never sees a request
    // halfway.
    return RunUntil([&] { return device::Http::WaitUntilIdle(PATIENCE_SECONDS) && condition(); }, seconds);
}

Tessel::CrossPromo::CrossPromoService& CrossPromoTest::service() {
    return *Tessel::Core::GetService<Tessel::CrossPromo::CrossPromoService>();
}

sandbox::CrossPromoServerStandIn& CrossPromoTest::server() {
    return dynamic_cast<sandbox::CrossPromoServerStandIn&>(sdk::Get<sdk::ICrossPromoServers>());
}

void CrossPromoTest::ShowInfoLog() {
    Tessel::ConfigTools::ApplyPatch(
        R"({"Tessel.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, LoggerConfigurator": )"
        R"({"releaseBuildFilterSettings": {"typeFilter": 7}}})",
        false);
}

int CrossPromoTest::JournalCount(std::string_view service, std::string_view call) {
    return static_cast<int>(device::Journal::Calls(service, call).size());
}

}  // namespace test
