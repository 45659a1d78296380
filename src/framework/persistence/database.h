#pragma once

#include "base/reflection/record_json.h"
#include "base/text/number_text.h"
#include "framework/core/singletons.h"

namespace QAL {

/// The save store: typed values, kept as the text of the preference "<store>.<key>". What it writes stays on players'
/// devices, so the encodings must never change:
///
/// - `base::Json`, and its `object_t` and `array_t`, which insist on their kind: compact JSON.
/// - `bool`: "True" or "False". Numbers: their general form, in the device's culture.
/// - Text as it is. An empty one reads back as absent, which `std::optional<std::string>` can tell.
/// - Any other described record: its fields as JSON.
class Database : public SafeInstancedManagerBehaviour<Database> {
public:
    /// A missing entry reads as `defaultValue` would, and an empty text as `T`'s zero. Text that is no `T` throws
    /// `base::FormatError`, naming the entry.
    template <class T>
    static T Read(std::string_view store, std::string_view key, std::string_view defaultValue = "") {
        const std::string text = instance()->ReadText(store, key, defaultValue);
        try {
            return text.empty() ? T() : Decode<T>(text);
        } catch (const std::exception& error) {
            throw base::FormatError("The saved entry '{}.{}' cannot be read: {}", store, key, error.what());
        }
    }

    template <class T>
    static void Write(std::string_view store, std::string_view key, const T& value) {
        instance()->WriteText(store, key, Encode(value));
    }

    // These finish, and call back with success, before they return.

    template <class T>
    static void ReadAsync(std::string_view store, std::string_view key, const base::Action<bool, T>& callback,
                          std::string_view defaultValue = "") {
        T value = Read<T>(store, key, defaultValue);
        if (callback) callback(true, std::move(value));
    }

    template <class T>
    static void WriteAsync(std::string_view store, std::string_view key, const T& value,
                           const base::Action<bool, std::string>& callback = nullptr) {
        Write(store, key, value);
        if (callback) callback(true, "success");
    }

private:
    template <class T>
    static constexpr bool IS_JSON =
        std::same_as<T, base::Json> || std::same_as<T, base::Json::object_t> || std::same_as<T, base::Json::array_t>;

    template <class T>
    static T Decode(const std::string& text) {
        if constexpr (std::same_as<T, base::Json>) {
            return base::ParseJson(text);
        } else if constexpr (IS_JSON<T>) {
            base::Json json = base::ParseJson(text);
            constexpr bool isObject = std::same_as<T, base::Json::object_t>;
            if (isObject ? !json.is_object() : !json.is_array()) {
                throw base::FormatError("expected a JSON {}, not {}", isObject ? "object" : "array", json.type_name());
            }
            return std::move(json.get_ref<T&>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            return base::Parse<T>(text, base::Culture::Current());
        } else if constexpr (std::convertible_to<std::string, T>) {
            return text;
        } else {
            return base::FromJson<T>(base::ParseJson(text));
        }
    }

    template <class T>
    static std::string Encode(const T& value) {
        if constexpr (IS_JSON<T>) {
            return base::ToText(value);
        } else if constexpr (std::same_as<T, bool>) {
            return base::BoolText(value);
        } else if constexpr (std::integral<T>) {
            return std::to_string(value);
        } else if constexpr (std::floating_point<T>) {
            return base::GeneralText(value, base::Culture::Current());
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            return value.value_or("");
        } else {
            return base::ToText(base::ToJson(value));
        }
    }

    std::string ReadText(std::string_view store, std::string_view key, std::string_view defaultValue) const;
    void WriteText(std::string_view store, std::string_view key, std::string_view text);
};

}  // namespace QAL
