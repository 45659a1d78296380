#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/descriptor.h"

namespace device {

/// Whole files. Safe on any thread, and without an open device.
class Files {
public:
    /// The file's bytes; nothing when there is no such file. Throws `std::system_error` when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Replaces the file in one step, making its folders: a crash leaves the old content or the new.
    /// Throws `std::system_error`.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Deletes what writes left in `folder` (not below it) that never took their place, as a process that was killed
    /// on its way leaves them. Only while nothing writes there. Says how many went; one that stays is let be.
    static int RemoveUnfinished(const std::filesystem::path& folder);
};

/// A file that is written piece by piece beside its destination, and takes its place only on `Commit`.
/// Every operation throws `std::system_error`.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path destination);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a commit, leaves no trace.
    ~AtomicFile();

    void Append(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path _destination;
    std::string _temporary;
    Descriptor _descriptor;
};

}  // namespace device
