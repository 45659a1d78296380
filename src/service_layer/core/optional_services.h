#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service_layer/core/core_service.h"

// Services that the facade has a place for, and that this game does not bring. Each has what the facade asks of it.

namespace Tessel {

class IStateService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IStateService>& type);

    virtual void StartUp() = 0;
    virtual void ShutDown(base::Action<> callback) = 0;
    virtual void ProcessBackRequest() = 0;
};

/// For a window that deals with the player's "back" itself.
class IBackRequestHandler {
public:
    virtual ~IBackRequestHandler() = default;
    virtual void ProcessBackRequest() = 0;
};

class IUIService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IUIService>& type);

    virtual base::Ref<base::Object> GetCurrentFocusedWindow() = 0;
    virtual void HideCurrentFocusedWindow() = 0;
};

class IPluginsService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IPluginsService>& type);

    virtual bool ArePluginsInitialized() const = 0;
    /// Empty when there is none.
    virtual std::string GetRemoteParameter(std::string_view key) const = 0;
    virtual void LogTrackingEvent(std::string_view name) = 0;

    base::Event<> PluginsInitialized;
    base::Event<> RemoteConfigDownloaded;
};

class IDateTimeProviderService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IDateTimeProviderService>& type);
};

class IStoreService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IStoreService>& type);
};

class ILocalizationService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<ILocalizationService>& type);
};

class IAudioService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IAudioService>& type);
};

class IAdvertsService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IAdvertsService>& type);
};

class IDataService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IDataService>& type);
};

}  // namespace Tessel
