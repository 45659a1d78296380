/*
 * Puts a sink of its own in place of the current one, which echoes each line to stderr and keeps
 * it, errors in a second list as well. The destructor puts the old sink back, then reports the
 * errors left in that list.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "base/text/strings.h"

namespace test {

LogCapture::LogCapture() {
    _previous = base::SetLogSink([this](base::LogLevel level, std::string_view line) {
        fmt::print(stderr, "{}\n", line);
        _lines.emplace_back(line);
        if (level == base::LogLevel::Error) _errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    base::SetLogSink(_previous);
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error: " << error;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const auto& line) { return base::Contains(line, text); }));
}

int LogCapture::TakeErrors(std::string_view text) {
    // Claimed errors leave `_errors`, so a second call does not count them again; `Count` still
    // sees their lines.
    return static_cast<int>(std::erase_if(_errors, [&](const auto& line) { return base::Contains(line, text); }));
}

}  // namespace test
