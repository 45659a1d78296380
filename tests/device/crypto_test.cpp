/*
 * Checks the Base64 codec and the random byte source. Fixed pairs and a round trip pin the
 * encoding in both directions, and malformed texts must decode to nullopt instead of to a best
 * effort. The random bytes are judged by their length, by the absence of repeats and by how evenly
 * the values occur.
 */
#include "device/crypto.h"

#include <set>

#include <gmock/gmock.h>

namespace device {
namespace {

TEST(Crypto, Base64MatchesTheStandardBothWays) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes) << text;
    }

    std::string every;
    // 7 and 256 share no factor, so each run of 256 steps visits every byte value once. The 769
    // bytes leave one over after 256 groups of three, which brings padding into the round trip.
    for (int i = 0; i < 256 * 3 + 1; ++i) every += static_cast<char>(i * 7);
    EXPECT_EQ(DecodeBase64(EncodeBase64(every)), every);
}

TEST(Crypto, Base64RefusesAnythingButTheOneEncoding) {
    // Zh== has a valid length and alphabet, but h is 33, binary 100001, and its last four bits
    // carry no data, so they must be zero.
    for (const std::string& text : std::vector<std::string>{"Zg", "Zg=", "Zg===", "Z===", "====", "Zm9vY===", "Zm=v",
                                                            "=Zm9", "Zm9v\n", " Zm9v", "Zm9v ", "Zm 9v", "Zm9-", "Zm9_",
                                                            "Zh==", "Zm9=", "Zm\xc3\xa9", std::string("Zm9\0", 4)}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, SecureRandomBytesAreNewEachTimeAndEvenlySpread) {
    EXPECT_EQ(SecureRandomBytes(0), "");
    // A nonce of 16 bytes: 24 characters of Base64.
    EXPECT_EQ(EncodeBase64(SecureRandomBytes(16)).size(), 24u);

    std::set<std::string> nonces;
    for (int i = 0; i < 1000; ++i) nonces.insert(SecureRandomBytes(16));
    EXPECT_EQ(nonces.size(), 1000u);

    constexpr int EXPECTED_PER_VALUE = 4096;
    const std::string bytes = SecureRandomBytes(256 * EXPECTED_PER_VALUE);
    std::array<int, 256> counts{};
    for (const char byte : bytes) ++counts[static_cast<unsigned char>(byte)];
    // Six standard deviations (64 each) either side: a fair source leaves them about once in two million runs.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(EXPECTED_PER_VALUE - 384),
                                                     testing::Lt(EXPECTED_PER_VALUE + 384))));
}

}  // namespace
}  // namespace device
