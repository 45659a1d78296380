/*
 * Appends JSON lines to one process-wide file and reads them back from that same file. One mutex
 * guards both path and stream, so a reader never meets a half-written line. After Close, records
 * are dropped, but the path stays and the entries can still be read.
 */
#include "device/journal.h"

#include <fstream>
#include <mutex>

#include "base/text/strings.h"
#include "device/files.h"

namespace device {
namespace {

std::mutex mutex;
std::filesystem::path path;
std::ofstream stream;

}  // namespace

void Journal::Record(std::string_view service, std::string_view call, base::Json args) {
    const std::string line = base::ToText({{"service", service}, {"call", call}, {"args", std::move(args)}});
    const std::scoped_lock lock(mutex);
    // Flushed line by line, so that the file can be followed while the game runs.
    if (stream.is_open()) stream << line << '\n' << std::flush;
}

std::vector<base::Json> Journal::Entries(std::string_view service) {
    const std::scoped_lock lock(mutex);
    std::vector<base::Json> entries;
    // A file that cannot be read counts as empty, and a line that is no JSON object is skipped.
    for (const std::string& line : base::Split(Files::Read(path).value_or(""), '\n')) {
        base::Json entry = base::TryParseJson(line);
        if (entry.is_object() && entry.value("service", "") == service) entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<base::Json> Journal::Calls(std::string_view service, std::string_view call) {
    std::vector<base::Json> calls;
    // Entries locks the mutex itself; holding it here as well would deadlock.
    for (base::Json& entry : Entries(service)) {
        if (entry.value("call", "") == call) calls.push_back(std::move(entry["args"]));
    }
    return calls;
}

void Journal::Open(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex);
    path = file;
    // Opening for output empties an existing file.
    stream = std::ofstream(file);
}

void Journal::Close() {
    const std::scoped_lock lock(mutex);
    stream.close();
}

}  // namespace device
