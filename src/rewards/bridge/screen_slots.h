#pragma once

#include <functional>

#include "base/future.h"
#include "base/json.h"

namespace TavraSDK::Bridge {

/// The rewards screens that the client opens. The screens' layer fills these at start-up; until it does, a call
/// logs that the screen is missing and does nothing.
struct ScreenSlots {
    /// Hides the message dialog.
    static inline std::function<void()> hideMessage;
    /// Shows the message dialog's error for a failed answer; its button hides the dialog.
    static inline std::function<void(const base::Json& answer)> showError;
    /// Shows the sign-in screen.
    static inline std::function<void()> showLogin;
    /// Shows the treasure-found screen.
    static inline std::function<void()> showTreasureFound;
    /// The Discord screen's check for a new event day; empty while that screen does not exist.
    static inline std::function<base::Future<bool>()> discordRefreshNewDay;
    /// Whether the Discord screen's panel is showing.
    static inline std::function<bool()> isDiscordPanelShowing;
    /// Forgets what the screens kept of this run: the texts' table, the last sign-in's end, the offers.
    static inline std::function<void()> closeScreens;

    static void HideMessage();
    static void ShowError(const base::Json& answer);
    static void ShowLogin();
    static void ShowTreasureFound();
};

}  // namespace TavraSDK::Bridge
