/*
 * Checks that one damaged entry in the database spoils nothing but its own read. Bad texts go into
 * the preferences directly, the engine restarts, and typed reads must then fail with the entry's
 * name while good entries still load.
 */
#include "device/preferences.h"
#include "framework/persistence/database.h"
#include "support/engine_test.h"

namespace {

using QAL::Database;
using testing::HasSubstr;

class DatabaseTest : public test::EngineTest {};

template <class T>
std::string ReadError(std::string_view store, std::string_view key) {
    try {
        Database::Read<T>(store, key);
    } catch (const base::FormatError& error) {
        return error.what();
    }
    // This text contains no key, so a read that wrongly succeeds fails the caller's match.
    // Exceptions of other types pass through and fail the test.
    return "read without an error";
}

TEST_F(DatabaseTest, AValueThatDoesNotParseFailsByNameAndCostsNoOtherEntry) {
    Database::Write("stats", "plays", 4);
    Database::Write("skins", "selected", std::string_view("sunset"));
    // Preferences hold an entry under store and key joined by a dot. The last text is valid JSON,
    // but an array where an object is asked for.
    for (const auto& [key, text] : {std::pair{"int", "three"}, std::pair{"float", "1.5.2"}, std::pair{"bool", "maybe"},
                                    std::pair{"json", "{\"a\":"}, std::pair{"object", "[1]"}}) {
        device::Preferences::SetString(fmt::format("damaged.{}", key), text);
    }
    Step();
    Restart();

    EXPECT_THAT(ReadError<int>("damaged", "int"), HasSubstr("'damaged.int'"));
    EXPECT_THAT(ReadError<float>("damaged", "float"), HasSubstr("'damaged.float'"));
    EXPECT_THAT(ReadError<bool>("damaged", "bool"), HasSubstr("'damaged.bool'"));
    EXPECT_THAT(ReadError<base::Json>("damaged", "json"), HasSubstr("'damaged.json'"));
    EXPECT_THAT(ReadError<base::Json::object_t>("damaged", "object"), HasSubstr("'damaged.object'"));
    EXPECT_EQ(Database::Read<int>("stats", "plays"), 4);
    EXPECT_EQ(Database::Read<std::string>("skins", "selected"), "sunset");
    // A failed read changes nothing: the entry is still there to be looked at, or written over.
    EXPECT_EQ(device::Preferences::GetString("damaged.int"), "three");
}

}  // namespace
