#pragma once

#include "framework/persistence/database.h"

/// A saved value, or zero when there is none. One spoiled entry must not stop the game for good: it is logged and
/// starts again from zero.
template <class T>
T ReadSaved(std::string_view store, std::string_view key) {
    try {
        return QAL::Database::Read<T>(store, key);
    } catch (const base::FormatError& error) {
        base::Log(base::LogLevel::Error, error.what());
        QAL::Database::Write(store, key, "");
        return T();
    }
}

/// One more, without overflowing a counter that a save has put at its limit.
inline int Incremented(int counter) { return base::TruncateToInt(counter + 1.0); }
