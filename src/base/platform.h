#pragma once

#include <string_view>

namespace base {

/// What the game runs as, for code that behaves differently by platform. The desktop build counts as an Android
/// phone, never as an editor: its stand-ins behave like that phone's services, so the game takes the phone's paths.
class Platform {
public:
    /// "Android".
    static std::string_view name();
    static bool isAndroid() { return true; }
    static bool isIPhone() { return false; }
    /// Whether the game runs inside an engine's editor, which answers some services with placeholders.
    static bool isEditor() { return false; }

    /// The developers' debug mode, which `--debug` switches on: the cheats screen and the services' tracing.
    static bool isDebug();
    static void setDebug(bool isOn);
};

}  // namespace base
