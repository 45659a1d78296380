/*
 * Checks how text is escaped for each part of an address, and how an address is taken apart, read
 * and put together again. A parsed query keeps its values in escaped form, and they are decoded
 * only when asked for. Adding a value escapes it first, so what was built can be parsed again with
 * the same result.
 */
#include "base/text/url.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Url, EachEncoderEscapesOnlyItsSet) {
    struct Case {
        std::string_view plain;
        std::string_view queryValue, pathSegment, addressText, strict, address;
    };
    // A query value keeps = and / but escapes &, + and #, which would change its meaning. A path
    // segment also escapes / and ?, and a segment of one or two dots, which would otherwise be
    // taken as a step in the path. The address text leaves % alone, and the strict form keeps only
    // letters, digits and four marks. A whole address keeps its first # and valid escapes: %41
    // stays, while the % in %g becomes %25.
    const Case cases[] = {
        {"plain-Text_1.2~", "plain-Text_1.2~", "plain-Text_1.2~", "plain-Text_1.2~", "plain-Text_1.2~",
         "plain-Text_1.2~"},
        {"a b", "a%20b", "a%20b", "a%20b", "a%20b", "a%20b"},
        {"x&y=z", "x%26y=z", "x%26y=z", "x&y=z", "x%26y%3Dz", "x&y=z"},
        {"1+1", "1%2B1", "1%2B1", "1+1", "1%2B1", "1+1"},
        {"50%", "50%25", "50%25", "50%", "50%25", "50%25"},
        {"#top", "%23top", "%23top", "%23top", "%23top", "#top"},
        {"a/b?c", "a/b?c", "a%2Fb%3Fc", "a/b?c", "a%2Fb%3Fc", "a/b?c"},
        {"tab\tnl\n\x7F", "tab%09nl%0A%7F", "tab%09nl%0A%7F", "tab%09nl%0A%7F", "tab%09nl%0A%7F", "tab%09nl%0A%7F"},
        {"crème", "crème", "crème", "cr%C3%A8me", "cr%C3%A8me", "cr%C3%A8me"},
        {"a@b.c:d", "a@b.c:d", "a@b.c:d", "a@b.c:d", "a%40b.c%3Ad", "a@b.c:d"},
        {"", "", "", "", "", ""},
        {"..", "..", "%2E%2E", "..", "..", ".."},
        {".", ".", "%2E", ".", ".", "."},
        {"...", "...", "...", "...", "...", "..."},
        {"{a|b}", "{a|b}", "{a|b}", "{a|b}", "%7Ba%7Cb%7D", "%7Ba%7Cb%7D"},
        {"a#b#c%41%g", "a%23b%23c%2541%25g", "a%23b%23c%2541%25g", "a%23b%23c%41%g", "a%23b%23c%2541%25g",
         "a#b%23c%41%25g"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeQueryValue(c.plain), c.queryValue) << c.plain;
        EXPECT_EQ(EncodePathSegment(c.plain), c.pathSegment) << c.plain;
        EXPECT_EQ(EncodeAddressText(c.plain), c.addressText) << c.plain;
        EXPECT_EQ(EscapeUrl(c.plain), c.strict) << c.plain;
        EXPECT_EQ(EncodeAddress(c.plain), c.address) << c.plain;
        // The strict form loses nothing, so each text must come back from it.
        EXPECT_EQ(UnescapeUrl(c.strict), c.plain) << c.plain;
        if (c.plain.find('%') == std::string_view::npos) EXPECT_EQ(UnescapeUrl(c.queryValue), c.plain) << c.plain;
    }
    // A plus stays a plus here, and hex digits may be of either case. In %4%41% the first percent
    // sign has no two hex digits behind it and stays, then %41 gives A, and the last one stays as
    // well.
    EXPECT_EQ(UnescapeUrl("%C3%a9+%zz%4%41%"), "é+%zz%4A%");
    // The length is given because the text would otherwise end at the zero byte.
    EXPECT_EQ(EncodeQueryValue(std::string_view("a\0b", 3)), "a%00b");
}

TEST(Url, TakesAddressesApartAndGivesThemBack) {
    // Port 0 means that the address names none. A fragment can be absent or present but empty,
    // which are different things.
    struct Case {
        std::string_view text;
        std::string_view scheme, host;
        int port;
        std::string_view path;
        size_t queryCount;
        std::optional<std::string_view> fragment;
    };
    // An escaped & does not separate, so y=%26 is one of three values. Without the two slashes
    // there is no host, and what follows the scheme is the path. An IPv6 host keeps its brackets,
    // which set its colons apart from that of the port.
    const Case cases[] = {
        {"https://api.example.org/v1/Users/Me", "https", "api.example.org", 0, "/v1/Users/Me", 0, std::nullopt},
        {"HTTP://127.0.0.1:8080/a?x=1&y=%26&x=2#end", "http", "127.0.0.1", 8080, "/a", 3, "end"},
        {"http://[::1]:99/", "http", "[::1]", 99, "/", 0, std::nullopt},
        {"http://[::1]/p", "http", "[::1]", 0, "/p", 0, std::nullopt},
        {"market://details?id=com.game&utm_source=x", "market", "details", 0, "", 2, std::nullopt},
        {"market:details?id=com.game", "market", "", 0, "details", 1, std::nullopt},
        {"mailto:team@example.org", "mailto", "", 0, "team@example.org", 0, std::nullopt},
        {"file:///tmp/a%20b.mp4", "file", "", 0, "/tmp/a%20b.mp4", 0, std::nullopt},
        {"https://host?flag#", "https", "host", 0, "", 1, ""},
        {"yumora://open/shop/", "yumora", "open", 0, "/shop/", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Url> url = Url::Parse(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme, c.scheme) << c.text;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->path, c.path) << c.text;
        EXPECT_EQ(url->query.size(), c.queryCount) << c.text;
        EXPECT_EQ(url->fragment, c.fragment) << c.text;
        // The scheme is turned to lower case, so the address that begins with HTTP cannot come
        // back as it was written and is left out here.
        if (c.scheme == c.text.substr(0, c.scheme.size())) EXPECT_EQ(url->ToString(), c.text);
    }
    // The texts fail for a missing scheme, one that begins with a digit, a space or line break in
    // the host, and ports that are no number from 0 to 65535.
    for (const std::string_view refused :
         {"", "no scheme", "/relative/path", "1http://host", "http://bad host/", "http://host\n/", "http://host:port/",
          "http://host:65536/", "http://host:-1/", "http://host:8080x/"}) {
        EXPECT_EQ(Url::Parse(refused), std::nullopt) << refused;
    }
}

TEST(Url, ReadsAndAddsQueryValues) {
    // The empty piece between the two & signs is dropped, while a name with nothing behind its
    // equals sign stays, with an empty value.
    Url url = *Url::Parse("https://cp.example.org/ads?x=1&name=a+b%26c&x=2&&empty=");
    EXPECT_THAT(url.query, ElementsAre(Pair("x", "1"), Pair("name", "a+b%26c"), Pair("x", "2"), Pair("empty", "")));
    // Of several values with the same name, the first one counts.
    EXPECT_EQ(url.QueryValue("x"), "1");
    // Here a plus becomes a space, which UnescapeUrl alone does not do.
    EXPECT_EQ(url.QueryValue("name"), "a b&c");
    EXPECT_EQ(url.QueryValue("empty"), "");
    EXPECT_EQ(url.QueryValue("absent"), std::nullopt);

    // The slash inside the name is escaped, so the path has one segment and not two.
    Url built{.scheme = "https", .host = "api.example.org", .path = "/" + EncodePathSegment("Users/Me?")};
    built.AddQuery("gameId", "yumora_1=2");
    // The name ends at the first equals sign, so one that belongs to the name must be escaped. In
    // a value it may stay, as gameId shows.
    built.AddQuery("q=", "fish & chips #1");
    built.AddQuery("name", "Zoë");
    EXPECT_EQ(built.ToString(),
              "https://api.example.org/Users%2FMe%3F?gameId=yumora_1=2&q%3D=fish%20%26%20chips%20%231&name=Zoë");
    const Url again = *Url::Parse(built.ToString());
    EXPECT_EQ(again.QueryValue("q="), "fish & chips #1");
    EXPECT_EQ(again.QueryValue("gameId"), "yumora_1=2");
    EXPECT_EQ(again.QueryValue("name"), "Zoë");
}

}  // namespace
}  // namespace base
