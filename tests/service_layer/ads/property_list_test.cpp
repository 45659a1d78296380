/*
 * Checks how a property list, as XML or binary, becomes a map of texts, and that unusable input
 * gives an empty map instead of an error.
 */
#include <gmock/gmock.h>

#include "service_layer/ads/ad_parameters.h"

namespace Stavin::Jaxvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(PropertyList, ReadsEachKindAsTextAndATextWithAZeroByteUpToIt) {
    constexpr std::string_view XML = R"(<plist version="1.0"><dict><key>appKey</key><string>k1</string>
        <key>on</key><true/><key>n</key><integer>42</integer><key>r</key><real>2.5</real>
        <key>list</key><array/></dict></plist>)";
    // `ElementsAre` compares in order, so the entries must come sorted by key, not as written. A
    // true value reads as `True`, and an array leaves its key with an empty text.
    EXPECT_THAT(ReadPropertyList(XML), ElementsAre(Pair("appKey", "k1"), Pair("list", ""), Pair("n", "42"),
                                                   Pair("on", "True"), Pair("r", "2.5")));

    // Binary, {"appKey": "a\0b", "on": true}.
    constexpr char BINARY[] =
        "bplist00\xd2\x01\x02\x03\x04\x56\x61\x70\x70\x4b\x65\x79\x52\x6f\x6e\x53\x61\x00\x62\x09\x08\x0d\x14\x17\x1b"
        "\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x1c";
    // The length is passed along because the data holds zero bytes; the 1 taken off is the
    // literal's own closing zero.
    EXPECT_THAT(ReadPropertyList({BINARY, sizeof(BINARY) - 1}), ElementsAre(Pair("appKey", "a"), Pair("on", "True")));
    // Binary, {"k\0x": "1", "on": true}.
    constexpr char ZERO_IN_KEY[] =
        "bplist00\xd2\x01\x02\x03\x04\x53\x6b\x00\x78\x52\x6f\x6e\x51\x31\x09\x08\x0d\x11\x14\x16\x00\x00\x00\x00"
        "\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x17";
    // A key is cut at its zero byte just as a value is.
    EXPECT_THAT(ReadPropertyList({ZERO_IN_KEY, sizeof(ZERO_IN_KEY) - 1}),
                ElementsAre(Pair("k", "1"), Pair("on", "True")));

    // Well formed, but the outermost value is no dictionary.
    EXPECT_THAT(ReadPropertyList("<plist><array/></plist>"), testing::IsEmpty());
    // The right opening alone is not enough.
    EXPECT_THAT(ReadPropertyList("bplist00 cut off"), testing::IsEmpty());
}

}  // namespace
}  // namespace Stavin::Jaxvale
