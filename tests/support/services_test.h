#pragma once

#include "engine/ui/ui_driver.h"
#include "sandbox/sandbox.h"
#include "service_layer/service_layer.h"
#include "support/engine_test.h"

namespace test {

/// An engine with the types of every layer, the stand-ins and the publisher's services, which also bring UI input.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    /// Starts the services as loading the first scene would. `overrides` is YAML over config/sandbox.yaml.
    void StartServices(std::string_view overrides = "consent: accept");
    /// Quits, and starts again with an empty scene on the same saved data.
    void Relaunch(std::string_view overrides = "consent: accept");

    engine::UiDriver ui{[this] { Step(); }, FRAME_SECONDS};
    std::optional<sandbox::Sandbox> standIns;

private:
    void Stop();

    std::optional<Tessel::ServiceLayer> _services;
};

}  // namespace test
