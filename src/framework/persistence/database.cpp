/*
 * Keeps each entry of the save store as one string preference, named alike for reading and
 * writing.
 */
#include "framework/persistence/database.h"

#include "device/preferences.h"

namespace QAL {
namespace {

// The dot is not escaped: ("a.b", "c") and ("a", "b.c") both name "a.b.c".
std::string EntryName(std::string_view store, std::string_view key) { return fmt::format("{}.{}", store, key); }

}  // namespace

std::string Database::ReadText(std::string_view store, std::string_view key, std::string_view defaultValue) const {
    return device::Preferences::GetString(EntryName(store, key), defaultValue);
}

void Database::WriteText(std::string_view store, std::string_view key, std::string_view text) {
    device::Preferences::SetString(EntryName(store, key), text);
}

}  // namespace QAL
