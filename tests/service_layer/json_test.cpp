/*
 * These tests cover the project's own JSON reader and writer, and the filling of typed objects
 * from JSON. Most of them parse a text into a property tree, write the tree out again and compare,
 * so one helper exercises both directions. The reader forgives some faults and rejects others with
 * one type of exception, and whatever it accepts must come out in a form that it can read back
 * unchanged.
 */
#include "service_layer/json/json.h"

#include <random>

#include "service_layer/services/assets/assets_config_node.h"
#include "service_layer/services/assets/cache.h"
#include "support/services_test.h"

namespace Tessel {
namespace {

using Serializer = test::ServicesTest;

// It mixes escapes, an exponent, literals, nesting and empty containers, so that cutting or
// mangling it touches many branches of the parser.
constexpr std::string_view SAMPLE = R"({"a":"x\u00e9\n","b":-2.5e3,"c":[true,null,{"d":[]}],"e":{}})";

std::string Rewritten(std::string_view text) {
    return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(text));
}

TEST_F(Serializer, ReadsLenientlyAndWritesPlainValuesFirst) {
    // Plain values move ahead of arrays and objects but keep their order within each group. Words
    // and faulty numbers such as 01 and 1e+ come back as strings, while -0.5E-3 keeps its exact
    // spelling. A trailing comma and text after the closing brace are dropped, and a surrogate
    // pair becomes one character.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"c":[true,null],"d":{},"a":"1","b":2})", R"({"a":"1","b":2,"c":[true,null],"d":{}})"},
        {R"({"a":-0.5E-3,"b":01,"c":1e+,"d":word,} ignored)", R"({"a":-0.5E-3,"b":"01","c":"1e+","d":"word"})"},
        {R"(["\ud83d\ude00\/\u2028\u0001\t"])", "[\"\U0001F600/\\u2028\\u0001\\t\"]"},
        // Bytes that are not UTF-8 stay as they are, so that two such keys stay two.
        {"{\"m\xe4\":-,\"m\xca\":0}", "{\"m\xe4\":\"-\",\"m\xca\":0}"},
        {" [ ] ", "[]"},
        {"", "{}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
}

TEST_F(Serializer, RejectsMalformedCutOffAndDeepText) {
    for (const char* text : {"word", R"({"":1})", R"({"a":})", R"({"a":"\q"})", R"({"a":"\u12G4"})", R"({"a":1"b"})"}) {
        EXPECT_THROW(Rewritten(text), InvalidJsonFormatException) << text;
    }
    // Every proper prefix is unfinished, because the outer brace closes with the last character.
    // The loop starts at 1, since an empty text is accepted as an empty object.
    for (size_t length = 1; length < SAMPLE.size(); ++length) {
        EXPECT_THROW(Rewritten(SAMPLE.substr(0, length)), InvalidJsonFormatException) << length;
    }
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Rewritten(nested(JsonParser::MAX_DEPTH)), nested(JsonParser::MAX_DEPTH));
    // Such depth must end in the parser's own exception, not in an exhausted stack. The line above
    // shows that the limit itself is still allowed.
    EXPECT_THROW(Rewritten(nested(1'000'000)), InvalidJsonFormatException);
}

TEST_F(Serializer, EitherRejectsMangledTextOrWritesWhatItCanReadAgain) {
    constexpr std::string_view NOISE = "{}[]\",:\\u0 \xff";
    // The fixed seed gives the same 5000 texts on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text(SAMPLE);
        // Both replacements may hit the same place or change nothing, so some rounds hold a single
        // fault or none.
        for (int i = 0; i < 2; ++i) text[random() % text.size()] = NOISE[random() % NOISE.size()];
        std::string written;
        try {
            written = Rewritten(text);
        } catch (const InvalidJsonFormatException&) {
            // Rejection is a valid result, but any other exception leaves the test and fails it.
            continue;
        }
        ASSERT_EQ(Rewritten(written), written) << text;
    }
    log.TakeErrors("");  // Repeated keys.
}

TEST_F(Serializer, KeepsTheStoredFormOfARecord) {
    const std::string stored = R"({"fileVersion":3,"mimeType":"image/png","fileExtension":".png"})";
    // Field order and spacing count too, because the texts are compared as a whole.
    EXPECT_EQ(Json::SerializeToString(*Json::DeserializeFromString<Assets::AssetMetadata>(stored)), stored);
}

TEST_F(Serializer, TakesNullAsZeroAndAMisfitAsAnError) {
    // The quoted word null reads as zero without complaint. The retention is too large for its
    // field, so it is logged and left at 0, and the unknown field does not stop the rest.
    const auto node = Json::DeserializeFromString<Assets::AssetsConfigNode>(
        R"({"timeout":"null","temporaryResourcesRetention":99999999999,"unknown":1})");
    EXPECT_EQ(node->timeout, 0);
    EXPECT_EQ(node->temporaryResourcesRetention, 0);
    EXPECT_EQ(log.TakeErrors("Can't parse and match type for field: temporaryResourcesRetention"), 1);
}

TEST_F(Serializer, CreatesANamedTypeOnlyWhenItIsOfTheRequestedOne) {
    // The type has to be registered before its name in the text can be turned into an object.
    base::Register<Assets::AssetsConfigNode>();
    const char* text = R"({"core_InstanceType":"Tessel.Assets.AssetsConfigNode, Core","timeout":5})";
    const auto node =
        std::dynamic_pointer_cast<Assets::AssetsConfigNode>(Json::DeserializeFromString<ConfigNode>(text));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->timeout, 5);
    // The same text names a type that is not an AssetMetadata, so it must be refused instead of
    // filling the wrong object.
    EXPECT_THROW(Json::DeserializeFromString<Assets::AssetMetadata>(text), base::FormatError);
}

}  // namespace
}  // namespace Tessel
