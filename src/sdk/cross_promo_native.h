#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/slot.h"

namespace sdk {

/// What the library calls back with the events of its ads: its interface
/// "com.stavin.crosspromotion.WebViewAdEventListener".
class IWebViewAdEventListener {
public:
    virtual ~IWebViewAdEventListener() = default;

    /// Called on the main thread.
    virtual void OnAdEventReceived(const std::string& adId, const std::string& eventId, const std::string& data) = 0;
};

/// The publisher's native cross-promotion library: web-view ads, the More Games page and the store bridge. Each call
/// names a class of the library and one of its static methods; every argument is text.
class ICrossPromoNative {
public:
    virtual ~ICrossPromoNative() = default;

    virtual void CallStatic(std::string_view javaClass, std::string_view method, std::vector<std::string> args) = 0;
    /// Replaces the listener of that class.
    virtual void SetAdEventListener(std::string_view javaClass, std::shared_ptr<IWebViewAdEventListener> listener) = 0;
};

}  // namespace sdk
