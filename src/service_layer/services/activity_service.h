/*
 * Declares a service that shares one semaphore, which code locks while it keeps the application
 * busy. The service owns the semaphore and hands it out by reference, so a caller must not keep
 * that reference longer than the service lives.
 */
#pragma once

#include "service_layer/config/config_node.h"
#include "service_layer/core/core_service.h"
#include "service_layer/util/semaphore.h"

namespace Tessel {

class ActivityConfig : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "activityConfig";

    static void Describe(base::TypeBuilder<ActivityConfig>& type);

    std::string Key() const override { return CONFIG_KEY; }

    std::string activityStateKey = "activity";
};

class IActivityService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IActivityService>& type);

    /// Locked while something keeps the application busy.
    virtual Tessel::Semaphore& Semaphore() = 0;
};

class ActivityService : public AsyncCoreService, public IActivityService {
public:
    static void Describe(base::TypeBuilder<ActivityService>& type);

    Tessel::Semaphore& Semaphore() override { return _semaphore; }

private:
    void OnInitialize(base::Action<bool> callback) override;
    // There is nothing to wait for, but the callback must still run, or the stop would never be
    // reported as finished.
    void OnDeinitialize(base::Action<> callback) override { callback(); }

    // Null until OnInitialize has fetched it.
    base::Shared<ActivityConfig> _config;
    Tessel::Semaphore _semaphore;
};

}  // namespace Tessel
