#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/slot.h"

namespace sdk {

/// The publisher's native cross-promotion library: web-view ads, the More Games page and the store bridge. Each call
/// names a class of the library and one of its static methods; every argument is text.
class ICrossPromoNative {
public:
    /// (ad identifier, event, data). Called on the main thread.
    using Listener = std::function<void(const std::string&, const std::string&, const std::string&)>;

    virtual ~ICrossPromoNative() = default;

    virtual void CallStatic(std::string_view javaClass, std::string_view method, std::vector<std::string> args) = 0;
    /// Replaces the listener of that class.
    virtual void SetAdEventListener(std::string_view javaClass, Listener listener) = 0;
};

}  // namespace sdk
