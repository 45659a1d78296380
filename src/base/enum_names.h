#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// Names are known for the values from -1 up to this. Specialise it for an enumeration that goes further.
template <class E>
constexpr int HIGHEST_NAMED_VALUE = 64;

struct EnumEntry {
    std::string_view name;
    int value = 0;
};

namespace detail {

/// The compiler spells a named value "[Value = Kind::Name]" and any other "[Value = (Kind)7]".
template <auto Value>
consteval std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... Index>
consteval auto ListEnum(std::integer_sequence<int, Index...>) {
    constexpr std::array all{EnumEntry{SpelledName<static_cast<E>(Index - 1)>(), Index - 1}...};
    std::array<EnumEntry, (size_t{!all[Index].name.empty()} + ...)> named;
    size_t count = 0;
    for (const EnumEntry& entry : all) {
        if (!entry.name.empty()) named[count++] = entry;
    }
    return named;
}

template <class E>
constexpr auto ENUM_ENTRIES = ListEnum<E>(std::make_integer_sequence<int, HIGHEST_NAMED_VALUE<E> + 2>());

}  // namespace detail

/// The named values of `E`, in rising order.
template <ScopedEnum E>
std::span<const EnumEntry> EnumEntries() {
    return detail::ENUM_ENTRIES<E>;
}

/// The name of `value`, or its number when it has none.
template <ScopedEnum E>
std::string EnumName(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// The value with exactly this name.
template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

}  // namespace base
