#pragma once

#include <string_view>

#include "device/preferences.h"
#include "engine/scene/component.h"

/// Tells the menu's buttons that there is something new behind them.
class UINewStickerNotification {
public:
    static void SendShopUpdateNotification() { OnShopItemNotification.Raise(); }
    static void SendProgressScreenUpdate() { OnProgressScreenUpdate.Raise(); }

    static inline base::Event<> OnShopItemNotification;
    static inline base::Event<> OnProgressScreenUpdate;
};

/// The saved state of a "new" badge. It is on until the player has looked.
struct SavedBadge {
    bool isOn() const {
        if (!device::Preferences::HasKey(key)) device::Preferences::SetInt(key, 1);
        return device::Preferences::GetInt(key) == 1;
    }

    void Set(bool on, engine::SceneObject& badge) const {
        device::Preferences::SetInt(key, on ? 1 : 0);
        badge.SetActive(on);
    }

    std::string_view key;
};
