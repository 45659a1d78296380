#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/text/format.h"
#include "sdk/event_parameters.h"

// The small tools that come with the ad facade.

namespace Stavin::Jaxvale {

namespace Utils {

/// Writes plain console lines, whatever the severity.
class Log {
public:
    static void Info(std::string_view message) { base::Log(base::LogLevel::Info, message); }
    static void Warning(std::string_view message) { Info(message); }
    static void Error(std::string_view message) { Info(message); }
    static void InfoFormat(std::string_view format, const auto&... values) { Info(base::Format(format, values...)); }
    static void WarningFormat(std::string_view format, const auto&... values) { InfoFormat(format, values...); }
    static void ErrorFormat(std::string_view format, const auto&... values) { InfoFormat(format, values...); }
};

}  // namespace Utils

class StringExtensions {
public:
    static std::vector<std::string> SplitWithoutEmpty(std::string_view text, char separator);
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    /// At most `count` parts; the last one keeps the rest.
    static std::vector<std::string> Split(std::string_view text, char separator, size_t count);
};

enum class Storefront { GooglePlayStore };

class AndroidUtils {
public:
    /// The values in the types that the platform has. Unsigned ones become text.
    static sdk::EventParameters CreateJavaMapFromDictionary(sdk::EventParameters values);
    static sdk::EventParameters CreateAndroidBundleFromDictionary(sdk::EventParameters values);
    static std::string GetProp(const std::string& key);
    static Storefront GetCurrentStorefront() { return Storefront::GooglePlayStore; }
};

// These belong to other platforms, and do nothing on this one.

class IOSReviewController {
public:
    static void RequestReview() {}
};

class StoreNativeView {
public:
    static void ShowAppInStore(std::string_view /*appId*/) {}
};

class CrossPromoEmbeddedSquareService {};

}  // namespace Stavin::Jaxvale
