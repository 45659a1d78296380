/*
 * Ties the services' lifetime to one object. The constructor opens the core and subscribes to
 * scene loading and to the start of each frame; the two load hooks then prepare the runtime values
 * and put the core to use. The destructor closes everything in an order that lets the services
 * stop while the things they use still exist.
 */
#include "service_layer/service_layer.h"

#include "engine/assets/scene_loader.h"
#include "engine/engine.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/analytics/firebase.h"
#include "service_layer/services/downloads/file_download_request.h"
#include "service_layer/services/host/engine_host_object.h"
#include "service_layer/services/metadata/system_locale_provider.h"
#include "service_layer/services/remote_config/firebase_remote_config.h"
#include "service_layer/util/application.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {

ServiceLayer::ServiceLayer() {
    Core::Open();
    // Whatever was logged before now set the log up without this run's configuration.
    Log::Close();
    ConfigTools::ResetConfigCache();

    // Both hooks unsubscribe when they run, so they act on the first scene and later loads pass
    // them by.
    engine::SceneLoader::onWillLoad.Add(this, &ServiceLayer::BeforeFirstScene);
    engine::SceneLoader::onLoaded.Add(this, &ServiceLayer::AfterFirstScene);
    engine::Engine::current().onFrameBegan.Add(this, [] {
        // A start that waits for the remote configuration needs its answers before there is a host to deliver them.
        if (!EngineHostObject::IsPresent()) ThreadUtility::InvokeAwaitingCallbacks();
    });
}

ServiceLayer::~ServiceLayer() {
    Stavin::Jaxvale::ZEVOV::Close();
    // The services stop before the wrappers below are released, because FirebaseService keeps a
    // reference to the analytics backend and calls Deinitialize on it while stopping.
    base::Guarded("stopping the services", this, &Core::Close);
    FileDownloadRequest::AbandonAll();
    FirebaseRemoteConfigWrapper::Release();
    FirebaseWrapper::Release();
    ThreadUtility::Close();
    Exceptions::Close();
    // The log closes after the services, which may still write to it as they stop.
    Log::Close();
    ConfigTools::ResetConfigCache();
    Engine::Application::ForgetRuntimeValues();
}

void ServiceLayer::BeforeFirstScene() {
    engine::SceneLoader::onWillLoad.RemoveAll(this);
    SystemLocaleProvider::Initialize();
    Engine::Application::CacheRuntimeValues();
}

void ServiceLayer::AfterFirstScene() {
    engine::SceneLoader::onLoaded.RemoveAll(this);
    // The id is set before Core::Use, so that whatever starts there can already tell the main
    // thread from others.
    ThreadUtility::SetMainThreadId();
    Core::Use();
}

}  // namespace Tessel
