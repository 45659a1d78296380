#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace device {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The database behind `Preferences`: one table, preferences(key, value).
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Everything that is stored, also from a disk that cannot be written. A damaged file is moved aside and reads
    /// as empty. Throws when a file is there that can be neither read nor moved.
    PreferenceMap Load();
    /// In one transaction, stores the `keys` that `values` has and deletes the others. Throws when it could not.
    void Store(const PreferenceKeys& keys, const PreferenceMap& values);
    /// Waits until what is stored would outlast a power cut.
    void Sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    Connection Connect(std::string_view parameters) const;
    sqlite3* Writable();
    PreferenceMap ReadWithoutWriting() const;
    void MoveAside(std::string_view reason);

    std::filesystem::path _path;
    Connection _writer;
};

}  // namespace device
