#pragma once

#include <string>
#include <vector>

#include "support/services_test.h"

namespace test {

using Texts = std::vector<std::string>;

/// The real services and ad stack over the stand-ins.
class AdStackTest : public ServicesTest {
protected:
    /// Starts the services and the facade anew. `overrides` are entries of the sandbox's file, with commas between.
    void Launch(std::string_view overrides = "", std::string_view consent = "accept");
    /// The same, and runs until the ads that can load have loaded.
    void LaunchAndLoad(std::string_view overrides = "", std::string_view consent = "accept");
    /// Replaces the property list by one with the required keys and these.
    void WriteParameters(const base::OrderedMap<std::string, std::string>& parameters);

    /// Like `RunUntil`, but no game time passes while a request is under way.
    bool AwaitServer(const std::function<bool()>& condition, double seconds = 10);

    sandbox::SandboxSettings& settings() { return standIns->settings(); }
    /// The facade's events about full-screen ads since the last call.
    Texts TakeEvents() { return std::exchange(_events, {}); }

    static int CallCount(std::string_view service, std::string_view call);
    /// The argument `name` of each such call whose value starts with `prefix`.
    static Texts Arguments(std::string_view service, std::string_view call, const std::string& name,
                           std::string_view prefix = "");
    static bool IsOnScreen(std::string_view path);

private:
    Texts _events;
};

}  // namespace test
