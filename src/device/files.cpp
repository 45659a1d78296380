/*
 * Reads whole files and replaces them through a temporary neighbour. A write goes into a
 * ".partial-" file in the destination's folder, is flushed to disk and then renamed over the
 * destination, so readers meet the old file or the new one. An `AtomicFile` holds its descriptor
 * until the commit, and the destructor takes a held descriptor to mean that the temporary must go.
 */
#include "device/files.h"

#include <array>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace device {
namespace {

constexpr size_t READ_SIZE = 65536;
constexpr std::string_view UNFINISHED_PREFIX = ".partial-";  ///< Of an `AtomicFile` before its commit.

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file) {
    // Taken first, since building the message may change errno. Call this right after the call
    // that failed.
    const std::error_code code(errno, std::generic_category());
    throw std::system_error(code, std::string("Cannot ") + action + " " + file.string());
}

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!source) Fail("read", file);

    std::string bytes;
    std::array<char, READ_SIZE> buffer;
    // An interrupted read is tried again. 0 is the end of the file and ends the loop; -1 enters it
    // and throws.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(source.get(), buffer.data(), buffer.size()))) {
        if (count < 0) Fail("read", file);
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

void Files::Write(const std::filesystem::path& file, std::string_view bytes) {
    AtomicFile target(file);
    target.Append(bytes);
    target.Commit();
}

int Files::RemoveUnfinished(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->path().filename().string().starts_with(UNFINISHED_PREFIX)) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && std::filesystem::remove(entry->path(), ignored)) ++removed;
    }
    return removed;
}

AtomicFile::AtomicFile(std::filesystem::path destination) : _destination(std::move(destination)) {
    if (_destination.has_parent_path()) std::filesystem::create_directories(_destination.parent_path());
    // In the same folder, as a rename cannot cross file systems. `mkostemp` writes the name it
    // chose over the six X's.
    _temporary = _destination.parent_path() / (std::string(UNFINISHED_PREFIX) + "XXXXXX");
    _descriptor = Descriptor(mkostemp(_temporary.data(), O_CLOEXEC));
    if (!_descriptor) Fail("write", _destination);
}

AtomicFile::~AtomicFile() {
    if (_descriptor) unlink(_temporary.c_str());
}

void AtomicFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor.get(), bytes.data(), bytes.size()));
        if (count < 0) Fail("write", _destination);
        // `write` may take only part of the bytes; the rest goes out in the next round.
        bytes.remove_prefix(count);
    }
}

void AtomicFile::Commit() {
    // Flushed before the rename, or a crash could leave the new name on content that never reached
    // the disk.
    if (fsync(_descriptor.get()) != 0) Fail("write", _destination);
    std::filesystem::rename(_temporary, _destination);
    // The swap hands the descriptor to the temporary, which closes it, and tells the destructor
    // that nothing is left to unlink.
    _descriptor = {};
}

}  // namespace device
