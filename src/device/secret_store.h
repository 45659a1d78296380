#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace device {

/// Where the tokens of outside accounts are kept: the desktop's Secret Service when one answers on the session bus
/// with an unlocked default keyring, else `secrets.json` in the data folder, which only the user can read, beside the
/// preferences but never in them. Nothing of what it holds is logged or journalled. Main thread only, while the
/// device is open; the first use looks for the service, for at most a few seconds.
class SecretStore {
public:
    /// The stored value, or nothing.
    static std::optional<std::string> Get(std::string_view key);
    /// Stores at once. False, with the reason logged, when its place would not take it; the old value is then kept.
    /// A value is text without zero bytes.
    static bool Set(std::string_view key, std::string_view value);
    /// False when the value may still be there.
    static bool Remove(std::string_view key);

    /// Which of the two places serves, for the log and the tests.
    enum class Backend { SecretService, File };
    static Backend backend();
    /// The file of the file form. It also holds what was stored while the Secret Service was away.
    static std::filesystem::path file();

private:
    friend class Device;
    static void Close();
};

}  // namespace device
