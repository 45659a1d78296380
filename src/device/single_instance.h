#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace device {

/// Keeps two games off one data folder. Make it before the `Device`. The first launch holds a lock in the folder and
/// listens on a socket there; the links that later launches hand over reach `Links::onReceived`.
class SingleInstance {
public:
    explicit SingleInstance(const std::filesystem::path& dataFolder);
    ~SingleInstance();

    /// False when another game runs on the folder. True also when the folder cannot hold a lock.
    bool isFirst() const;
    /// Gives `link`, which may be empty, to the running game. False when that did not confirm it.
    bool HandOver(std::string_view link) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace device
