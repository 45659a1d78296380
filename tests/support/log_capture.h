#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace test {

/// Collects the console log while it lives. An error that the test has not claimed fails the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines, of any level, contain `text`.
    int Count(std::string_view text) const;
    /// Claims the errors that contain `text` and gives their number: `EXPECT_EQ(log.TakeErrors("no such"), 1)`.
    int TakeErrors(std::string_view text);

private:
    base::LogSink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

}  // namespace test
