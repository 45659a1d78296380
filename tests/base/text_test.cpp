/*
 * Checks how numbers, amounts, formatted messages, split strings, UTF-8 and versions are written
 * and read. The number functions take a culture as an argument, while Format uses the current one,
 * which is shared state that its test sets and puts back. Reading is strict throughout: text that
 * does not fit as a whole is refused.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "base/text/version.h"

namespace base {
namespace {

using testing::ElementsAre;

Culture German() { return *Culture::Find("de-AT"); }

TEST(NumberText, WritesEachForm) {
    // The shortest form keeps as many digits as are needed to read the same number back, while the
    // general form rounds, to seven digits for a float: 123456789 becomes 1.234568E+08. Fixed,
    // trimmed and grouped forms round halves away from zero, so 2.5 gives 3 and 999.5 gives 1,000.
    // A negative number that rounds to zero loses its sign. The Austrian culture swaps the roles
    // of point and comma.
    const std::pair<std::string, std::string_view> cases[] = {
        {ShortestText(0.1 + 0.2), "0.30000000000000004"},
        {ShortestText(250.0), "250"},
        {ShortestText(-0.0), "0"},
        {ShortestText(1e15), "1E+15"},
        {ShortestText(0.0001), "0.0001"},
        {ShortestText(-0.000015), "-1.5E-05"},
        {ShortestText(0.1f), "0.1"},
        {ShortestText(1.2, German()), "1,2"},
        {GeneralText(0.1 + 0.2), "0.3"},
        {GeneralText(1.0f / 3), "0.3333333"},
        {GeneralText(123456789.0f), "1.234568E+08"},
        {GeneralText(-HUGE_VAL), "-Infinity"},
        {FixedText(0.3, 2), "0.30"},
        {FixedText(2.5, 0), "3"},
        {FixedText(0.005, 2), "0.01"},
        {FixedText(-0.004, 2), "0.00"},
        {FixedText(NAN, 1), "NaN"},
        {TrimmedText(0.304, 2), "0.3"},
        {TrimmedText(1.996, 2), "2"},
        {TrimmedText(-0.004, 2), "0"},
        {TrimmedText(150, 2), "150"},
        {TrimmedText(2.25, 1, German()), "2,3"},
        {GroupedText(999.5), "1,000"},
        {GroupedText(-1234567.891, 2, German()), "-1.234.567,89"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// What a server may send as a balance or a price: beyond any whole number, negative, or not a number at all.
TEST(NumberText, AmountsAreAlwaysShownAsNumbers) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    // The shown amount keeps its fraction and is only held within the limits, while the whole text
    // rounds down, so -0.5 becomes -1. Infinity goes to the limit of its sign and NaN to 0.
    const struct {
        double amount;
        double shown;
        std::string_view whole;
    } cases[] = {
        {1234.9, 1234.9, "1234"},
        {0.4, 0.4, "0"},
        {-0.0, 0, "0"},
        {-0.5, -0.5, "-1"},
        {-1.5, -1.5, "-2"},
        {LARGEST_AMOUNT + 0.5, LARGEST_AMOUNT, "999999999999"},
        {9.3e18, LARGEST_AMOUNT, "999999999999"},
        {1e308, LARGEST_AMOUNT, "999999999999"},
        {INF, LARGEST_AMOUNT, "999999999999"},
        {-9.3e18, -LARGEST_AMOUNT, "-999999999999"},
        {-INF, -LARGEST_AMOUNT, "-999999999999"},
        {std::nan(""), 0, "0"},
    };
    for (const auto& [amount, shown, whole] : cases) {
        EXPECT_EQ(ShownAmount(amount), shown) << amount;
        EXPECT_EQ(WholeAmountText(amount), whole) << amount;
    }
    EXPECT_EQ(ShortestText(ShownAmount(1e308)), "999999999999") << "short of the exponent form";
    EXPECT_EQ(GeneralText(ShownAmount(-INF)), "-999999999999");
}

TEST(NumberText, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(-3.5), -4);
    // 0.125 is exact in binary, so this is a true half: 12.5 hundredths go to the even 12.
    EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
    // Multiplying by 100 first would give infinity, so a number this large must come back
    // unchanged.
    EXPECT_EQ(RoundHalfToEven(1e308, 2), 1e308);
}

TEST(NumberText, ParsesOnlyWholeTexts) {
    EXPECT_EQ(TryParse<int>(" +12\n"), 12);
    EXPECT_EQ(TryParse<int>("-2147483648"), INT32_MIN);
    // The last text is one more than the largest int and is refused instead of wrapping around.
    for (const char* text : {"", "12abc", "2.0", "1 2", "+-1", "0x10", "2147483648"}) {
        EXPECT_FALSE(TryParse<int>(text)) << text;
    }
    EXPECT_FALSE(TryParse<unsigned>("-1"));

    EXPECT_EQ(TryParse<double>("-1,234.5e2"), -123450);
    EXPECT_EQ(TryParse<double>(".5"), 0.5);
    EXPECT_EQ(TryParse<double>("1.234,5", German()), 1234.5);
    // In 1,5 the comma separates groups here, and a group needs three digits. 1e999 is beyond a
    // double and does not turn into infinity.
    for (const char* text : {"", ".", "1,5", "1.2.3", "1e", "1e999", "inf", "1.5f"}) {
        EXPECT_FALSE(TryParse<double>(text)) << text;
    }
    // For this culture the point separates groups, so a single digit behind it does not fit.
    EXPECT_FALSE(TryParse<double>("1.5", German()));
    // A double could hold this, but a float ends near 3.4e38.
    EXPECT_FALSE(TryParse<float>("1e39"));

    EXPECT_EQ(TryParse<bool>(" tRUE "), true);
    EXPECT_THROW(Parse<bool>("1"), FormatError);
}

TEST(Format, FillsItemsInTheDevicesCulture) {
    Culture::SetCurrent(Culture::Invariant());
    // Doubled braces stand for one, so the three around item 2 give a brace and the item. An item
    // may be used more than once.
    EXPECT_EQ(Format("{1} {0}{1} {{{2}}} {3}", "a", 7, true, EmptyParts::Drop), "7 a7 {True} Drop");
    // D2 pads the digits and not the sign, so -5 becomes -05. The pattern 00 rounds 3.6 to 04, and
    // # writes a digit only where there is one.
    EXPECT_EQ(Format("{0:D1}:{1:D2} {2:D2} {3:00}hr {4:0.0#}", 1, 5, -5, 3.6, 2.5), "1:05 -05 04hr 2.5");
    Culture::SetCurrent(German());
    EXPECT_EQ(Format("{0} {1:n0} {1:F1}", 0.1f, 1234.56), "0,1 1.235 1234,6");
    // With a single argument there is no item 1, and D2 takes only whole numbers, which 1.5 is
    // not.
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{0:D2}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
    // The culture outlives the test, so it is put back for those that run later.
    Culture::SetCurrent(Culture::Invariant());
}

TEST(Strings, SplitAndReplace) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Join(Split("/a//b", '/', EmptyParts::Drop), "+"), "a+b");
    // Text that was put in is not searched again, otherwise this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, Utf8SurvivesBadBytes) {
    EXPECT_EQ(DecodeUtf8("aé€🍩"), U"aé€🍩");
    EXPECT_EQ(EncodeUtf8(U"aé€🍩"), "aé€🍩");
    // C0 80 is a forbidden long form of zero, and E2 82 is the euro sign without its last byte.
    // Each bad byte becomes one replacement character, and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xD800)), "\uFFFD");
}

TEST(Version, ComparesPartByPart) {
    // A missing part ranks below a zero, so 1.0 comes before 1.0.0. Parts compare as numbers, so 9
    // comes before 80.
    const char* rising[] = {"1.0", "1.0.0", "1.0.9", "1.0.80", "1.1", "10.0.0.1"};
    for (size_t i = 1; i < std::size(rising); ++i) {
        EXPECT_LT(Version::TryParse(rising[i - 1]).value(), Version::TryParse(rising[i]).value()) << rising[i];
    }
    // A version has two to four parts, each made of digits.
    for (const char* text : {"1", "1.", "1.a", "1.-2", "1.2.3.4.5"}) EXPECT_FALSE(Version::TryParse(text)) << text;
}

}  // namespace
}  // namespace base
