#pragma once

#include <memory>

#include "rewards/settings/tavra_settings.h"

namespace TavraSDK::Bridge {

/// A new instance from one handler slot of the settings; null without settings or a creatable class.
template <class T>
std::shared_ptr<T> NewHandler(BaseContainer<T> Settings::TavraSettings::*slot) {
    const auto settings = Settings::TavraSettings::instance();
    return settings ? (settings.get()->*slot).GetInstance() : nullptr;
}

/// Tracks a rewards analytics event through a new instance of the settings' analytics handler.
void TrackEvent(const std::string& eventName, const sdk::EventParameters& data = {}, bool isDiscord = false);

}  // namespace TavraSDK::Bridge
