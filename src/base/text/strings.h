#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Letter case and white space are those of ASCII, whatever the device's culture.

namespace base {

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// The part of `text` between its leading and trailing `characters`.
std::string_view Trim(std::string_view text, std::string_view characters = WHITE_SPACE);
/// Empty, or only white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

enum class EmptyParts { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
/// Replaces every `from`, left to right. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The code points of `text`. Each byte that is not part of a valid sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Appends one code point; U+FFFD in place of a surrogate or a value beyond Unicode.
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace base
