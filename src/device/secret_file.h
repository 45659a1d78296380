#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace device {

/// Secrets in a file that only the user may read or replace: a JSON object of Base64 values. Every change is written
/// at once, beside the file, and then takes its place. A damaged file is set aside, never overwritten.
class SecretFile {
public:
    explicit SecretFile(std::filesystem::path file) : _file(std::move(file)) {}

    std::optional<std::string> Get(std::string_view key) const;
    /// False, with the reason logged, when the file cannot be trusted or written; it is then as it was.
    bool Set(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);

    const std::filesystem::path& path() const { return _file; }

private:
    enum class State { Usable, Damaged, Unsafe };
    struct Contents {
        State state = State::Usable;
        base::Json secrets = base::Json::object();
    };

    Contents Load() const;
    bool Save(const base::Json& secrets);
    /// Whether nobody but the user can change what the folder holds.
    bool IsFolderPrivate() const;

    std::filesystem::path _file;
};

}  // namespace device
