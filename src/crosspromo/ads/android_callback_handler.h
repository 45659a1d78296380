#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/cross_promo_native.h"

namespace Tessel::CrossPromo {

/// The listener that the web-view ads and the More Games page hand the native layer: it passes each event on to its
/// callback unchanged.
class AndroidCallbackHandler : public sdk::IWebViewAdEventListener {
public:
    /// (ad identifier, event, data).
    using AndroidAdEventReceivedDelegate =
        std::function<void(const std::string& adId, const std::string& eventId, const std::string& data)>;

    explicit AndroidCallbackHandler(AndroidAdEventReceivedDelegate callback) : _callback(std::move(callback)) {}

    static std::shared_ptr<AndroidCallbackHandler> Make(AndroidAdEventReceivedDelegate callback) {
        return std::make_shared<AndroidCallbackHandler>(std::move(callback));
    }

    void OnAdEventReceived(const std::string& adId, const std::string& eventId, const std::string& data) override {
        if (_callback) _callback(adId, eventId, data);
    }

private:
    AndroidAdEventReceivedDelegate _callback;
};

}  // namespace Tessel::CrossPromo
