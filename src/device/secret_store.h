#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

/// Where the tokens of outside accounts are kept: the desktop's Secret Service when one answers on the session bus,
/// else a file that only the user can read, in the data folder beside the preferences but never in them. Nothing
/// of what it holds is logged or journalled. Main thread only, while the device is open.
class SecretStore {
public:
    /// The stored value, or nothing.
    static std::optional<std::string> Get(std::string_view key);
    /// Stores at once. False when neither place would take it; the old value is then kept.
    static bool Set(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);

    /// Which of the two places serves, for the log and the tests.
    enum class Backend { SecretService, File };
    static Backend backend();
};

}  // namespace device
