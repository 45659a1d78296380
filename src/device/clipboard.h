#pragma once

#include <functional>
#include <string>

namespace device {

/// The system's clipboard once a window has connected it; until then, text in memory.
class Clipboard {
public:
    struct Backend {
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    static std::string text();
    static void setText(const std::string& text);
    /// An empty backend disconnects.
    static void Connect(Backend backend);
};

}  // namespace device
