/*
 * Feeds the JSON reader text that is too deep, broken or full of misleading brackets. The same
 * text goes to the reader that throws and to the one that returns a discarded value, so both must
 * refuse the same input.
 */
#include "base/json.h"

#include <string>

#include <gtest/gtest.h>

#include "base/error.h"

namespace {

// Nested(2) gives [[1]], so the depth equals the number of opening brackets.
std::string Nested(int depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(OutsideJson, ReadsNestingUpToTheLimitAndRefusesDeeper) {
    // The input holds no spaces and dump adds none, so equal lengths show that no level was lost.
    EXPECT_EQ(base::ParseJson(Nested(base::MAX_JSON_DEPTH)).dump().size(), Nested(base::MAX_JSON_DEPTH).size());
    EXPECT_THROW(base::ParseJson(Nested(base::MAX_JSON_DEPTH + 1)), base::FormatError);
    EXPECT_TRUE(base::TryParseJson(Nested(base::MAX_JSON_DEPTH + 1)).is_discarded());
    // Deep enough to overflow the stack when copied: refused before a document is built.
    EXPECT_TRUE(base::TryParseJson(Nested(100'000)).is_discarded());
    EXPECT_TRUE(base::TryParseJson(std::string(200'000, '{')).is_discarded());
}

TEST(OutsideJson, BracketsInsideStringsDoNotCount) {
    const std::string brackets(500, '[');
    // The escaped quote does not end the string, so the bracket behind it is text too, like the
    // 500 before it, and none of them adds to the depth.
    const base::Json json = base::ParseJson(R"({"text": ")" + brackets + R"(\"["})");
    EXPECT_EQ(json["text"], brackets + "\"[");
}

TEST(OutsideJson, TextThatIsNotJsonIsAnErrorOrDiscarded) {
    for (const std::string_view text : {"", "{", "[1,", "nope", "{\"a\":}"}) {
        EXPECT_THROW(base::ParseJson(text), base::FormatError) << text;
        EXPECT_TRUE(base::TryParseJson(text).is_discarded()) << text;
    }
    EXPECT_EQ(base::TryParseJson(R"({"a": [1, {"b": null}]})")["a"][1]["b"], nullptr);
}

}  // namespace
