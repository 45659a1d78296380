#include "support/services_test.h"

#include "app/application.h"
#include "engine/assets/data_node.h"
#include "rewards/tavra_sdk.h"

namespace test {

ServicesTest::ServicesTest() { app::RegisterTypes(); }

ServicesTest::~ServicesTest() { Stop(); }

void ServicesTest::StartServices(std::string_view overrides) {
    sandbox::SandboxSettings settings = sandbox::SandboxSettings::Load();
    // Cross-promotion has nothing to promote unless a test asks for it, so that its downloads stay out of the way.
    settings.Override(engine::DataNode::Parse("crossPromo: {queue: empty}", "test"));
    settings.Override(engine::DataNode::Parse(overrides, "test"));
    standIns.emplace(std::move(settings));
    _services.emplace();
    _services->BeforeFirstScene();
    _services->AfterFirstScene();
}

void ServicesTest::Relaunch(std::string_view overrides) {
    Stop();
    Restart();
    StartServices(overrides);
}

void ServicesTest::Stop() {
    engine::Engine::current().Quit();
    // Also where a test started the rewards client itself, without the scene's starter.
    TavraSDK::TavraSDK::Close();
    _services.reset();
    standIns.reset();
}

}  // namespace test
