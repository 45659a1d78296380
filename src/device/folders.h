#pragma once

#include <filesystem>

namespace device {

class Folders {
public:
    /// The player's saved data, which outlasts updates.
    static std::filesystem::path data();
    /// Files that can be made again.
    static std::filesystem::path cache();
    /// The read-only files that come with the game.
    static std::filesystem::path assets();

    /// The user's XDG data folder for the game. Needs no open device; throws when the user has no home.
    static std::filesystem::path DefaultDataFolder();
};

}  // namespace device
