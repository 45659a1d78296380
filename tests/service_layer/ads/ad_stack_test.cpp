/*
 * Implements the steps the ad tests share: starting the facade under chosen sandbox settings,
 * writing its parameter file, and waiting for servers. A launch subscribes to the facade's events,
 * whose names gather in `_events` until a test takes them. What the services were asked is read
 * from the device journal instead.
 */
#include "ad_stack_test.h"

#include "device/http.h"
#include "device/journal.h"
#include "service_layer/ads/zevov.h"

namespace test {

using Stavin::Jaxvale::ZEVOV;

void AdStackTest::Launch(std::string_view overrides, std::string_view consent) {
    Relaunch(fmt::format("{{consent: {}, {}}}", consent, overrides));

    const std::pair<base::Event<>*, std::string> watched[] = {
        {&ZEVOV::VideoDisplayEvent, "video shown"},        {&ZEVOV::VideoSuccessEvent, "video rewarded"},
        {&ZEVOV::VideoCancelEvent, "video cancelled"},     {&ZEVOV::VideoFailEvent, "video failed"},
        {&ZEVOV::InterstitialDisplayEvent, "break shown"}, {&ZEVOV::InterstitialClickEvent, "break clicked"},
        {&ZEVOV::InterstitialCloseEvent, "break closed"},  {&ZEVOV::InterstitialFailEvent, "break failed"},
    };
    // Subscribed before the start below, so that an event raised during it is recorded too. The
    // handler copies the name, as `watched` is gone by the time it runs.
    for (const auto& [event, name] : watched) event->Add(&subscriber, [this, text = name] { _events.push_back(text); });
    ZEVOV::StartZEVOV();
}

void AdStackTest::LaunchAndLoad(std::string_view overrides, std::string_view consent) {
    Launch(overrides, consent);
    ASSERT_TRUE(RunUntil(ZEVOV::InitializationComplete));
    RunFor(0.25);
}

void AdStackTest::WriteParameters(const base::OrderedMap<std::string, std::string>& parameters) {
    std::string entries;
    const auto add = [&](std::string_view key, std::string_view value) {
        // Nothing is escaped here, so keys and values must hold no XML markup.
        entries += fmt::format("<key>{}</key><string>{}</string>", key, value);
    };
    for (const char* required : {"appId", "AppsFlyer_devKey", "IronSource_id"}) add(required, "test");
    for (const auto& [key, value] : parameters) add(key, value);
    WriteAsset("config/Android/AndroidConfiguration.plist", "<plist><dict>" + entries + "</dict></plist>");
}

bool AdStackTest::AwaitServer(const std::function<bool()>& condition, double seconds) {
    constexpr double PATIENCE_SECONDS = 30;
    // The wait comes first in each check and takes real time, while `seconds` limits game time. If
    // requests are still under way after 30 real seconds, the condition is not tried in that
    // check.
    return RunUntil([&] { return device::Http::WaitUntilIdle(PATIENCE_SECONDS) && condition(); }, seconds);
}

int AdStackTest::CallCount(std::string_view service, std::string_view call) {
    return static_cast<int>(device::Journal::Calls(service, call).size());
}

Texts AdStackTest::Arguments(std::string_view service, std::string_view call, const std::string& name,
                             std::string_view prefix) {
    Texts values;
    for (const base::Json& arguments : device::Journal::Calls(service, call)) {
        // A call without the argument reads as empty text, which passes the default prefix and is
        // listed.
        const std::string value = arguments.value(name, "");
        if (value.starts_with(prefix)) values.push_back(value);
    }
    return values;
}

bool AdStackTest::IsOnScreen(std::string_view path) { return static_cast<bool>(engine::Scene::Find(path)); }

}  // namespace test
