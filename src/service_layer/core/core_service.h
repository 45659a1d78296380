#pragma once

#include "base/event.h"

// A service derives from `CoreService` or `AsyncCoreService` and from its own interface, which derives virtually from
// `ICoreService`. Its `Describe` names both as bases and gives it the attributes of service_attributes.h.

namespace Tessel {

class ICoreServiceBase : public base::Object {
public:
    static void Describe(base::TypeBuilder<ICoreServiceBase>& type);

    virtual bool IsInitialized() const = 0;
    /// For the facade to call, not for other services.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// The facade starts every registered class that implements this.
class ICoreService : public virtual ICoreServiceBase {
public:
    static void Describe(base::TypeBuilder<ICoreService>& type);
};

/// A service that reports the end of its start, and of its stop, through events.
class IAsyncCoreService : public virtual ICoreServiceBase {
public:
    static void Describe(base::TypeBuilder<IAsyncCoreService>& type);

    base::Event<> WillInitialize;
    base::Event<> InitializationSucceeded;
    base::Event<> InitializationFailed;
    base::Event<> WillDeinitialize;
    base::Event<> Deinitialized;
};

class CoreService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<CoreService>& type);

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

private:
    bool _isInitialized = false;
};

class AsyncCoreService : public virtual ICoreService, public virtual IAsyncCoreService {
public:
    static void Describe(base::TypeBuilder<AsyncCoreService>& type);

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    /// Calls back once, at once or later, with whether the service has started.
    virtual void OnInitialize(base::Action<bool> callback) = 0;
    virtual void OnDeinitialize(base::Action<> callback) = 0;

private:
    bool _isInitialized = false;
};

}  // namespace Tessel
