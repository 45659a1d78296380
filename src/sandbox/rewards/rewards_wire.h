#pragma once

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <fmt/chrono.h>

#include "base/json.h"
#include "base/text/strings.h"
#include "sandbox/local_server.h"

/// What the rewards server's handlers share: the shape of answers, the reading of bodies and queries, and the
/// server's calendar, which counts in UTC days.
namespace sandbox::rewards_wire {

using base::Json;
using Answer = LocalServer::Response;

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
constexpr int WEEK_DAYS = 7;

inline Answer Json200(const Json& json) { return {.body = json.dump()}; }

inline Answer Refusal(int status, std::string_view message) {
    return {.status = status, .body = Json{{"statusCode", status}, {"message", message}}.dump()};
}

inline std::string Text(const Json& body, const char* name) {
    const auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

inline double Number(const Json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) return 0;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) return std::strtod(found->get<std::string>().c_str(), nullptr);
    return 0;
}

using Query = std::map<std::string, std::string, std::less<>>;

/// name=value pairs split on "&", as they were sent.
inline Query Form(std::string_view text) {
    Query values;
    for (const std::string& pair : base::Split(text, '&', base::EmptyParts::Drop)) {
        const size_t mark = pair.find('=');
        values[pair.substr(0, mark)] = mark == std::string::npos ? "" : pair.substr(mark + 1);
    }
    return values;
}

inline std::string Value(const Query& query, std::string_view name) {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

/// Seconds since 1970 as "2024-05-01T10:20:30.000Z".
inline std::string IsoTime(double seconds) {
    const auto time = std::chrono::sys_seconds(std::chrono::seconds(static_cast<int64_t>(seconds)));
    return fmt::format("{:%FT%T}.000Z", time);
}

/// The start of the UTC day of `seconds`.
inline double DayStart(double seconds) { return std::floor(seconds / DAY) * DAY; }

/// The start of the UTC week (from Monday) of `seconds`.
inline double WeekStart(double seconds) {
    const auto day = static_cast<int64_t>(std::floor(seconds / DAY));
    const int64_t fromMonday = ((day + 3) % WEEK_DAYS + WEEK_DAYS) % WEEK_DAYS;  // 1970-01-01 was a Thursday.
    return static_cast<double>(day - fromMonday) * DAY;
}

/// Monday, 1970-01-05, from which rounds of whole weeks are counted.
constexpr double FIRST_MONDAY = 4 * DAY;

/// The number of the round of `weeks` weeks that runs at `seconds`. Rounds go from a Monday to a Monday.
inline int64_t RoundAt(double seconds, int weeks) {
    return static_cast<int64_t>(std::floor((WeekStart(seconds) - FIRST_MONDAY) / (weeks * WEEK_DAYS * DAY)));
}

/// When round `number` of `weeks` weeks starts; it ends as the next one starts.
inline double RoundStart(int64_t number, int weeks) {
    return FIRST_MONDAY + static_cast<double>(number) * weeks * WEEK_DAYS * DAY;
}

/// "2024-05-01": the key of a day in the accounts' day records; such keys sort as the days do.
inline std::string DayKey(double seconds) { return IsoTime(seconds).substr(0, 10); }

}  // namespace sandbox::rewards_wire
