#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace device {

/// journal.jsonl in the data folder: a line {"service", "call", "args"} for everything that a phone would have handed
/// to the system or to an outside service. Fresh at each launch. Safe on any thread. Never record a secret.
class Journal {
public:
    /// Does nothing while no device is open.
    static void Record(std::string_view service, std::string_view call, base::Json args = base::Json::object());

    /// Reads back the lines of `service`, oldest first.
    static std::vector<base::Json> Entries(std::string_view service);
    /// Reads back the "args" of each `call` to `service`, oldest first.
    static std::vector<base::Json> Calls(std::string_view service, std::string_view call);

private:
    friend class Device;
    static void Open(const std::filesystem::path& file);
    static void Close();
};

}  // namespace device
