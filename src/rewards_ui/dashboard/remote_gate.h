#pragma once

#include <string>
#include <utility>

namespace TavraSDK::UI {

/// Reads the remote parameters that gate the rewards screens, through the host's remote-configuration handler.
struct RemoteGate {
    /// Whether the key was found, and its value.
    static std::pair<bool, std::string> Read(const std::string& key);
    static bool IsReady();
    /// A boolean text that reads true, in any case.
    static bool ReadsTrue(std::string_view value);
    /// The application's version is at or past the dotted `reviewedVersion`.
    static bool IsUnderReview(const std::string& reviewedVersion);
};

}  // namespace TavraSDK::UI
