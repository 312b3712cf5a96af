/*
 * Calls the formatting, parsing, encoding, encryption, compression and random-number helpers
 * directly with fixed inputs, without an engine fixture. Input that cannot be handled mostly
 * yields an empty result, which is kept distinct from a valid empty text.
 */
#include "engine/Util/Crypto.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Format.h"
#include "engine/Util/Gzip.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "engine/Util/Version.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

TEST(FormatTest, FillsPlacesAndLeavesBrokenOnes) {
    EXPECT_EQ(Format("{0:00}:{1:D2} {2:N0} {3:n0}", 5, -7, 1234567, 999.5), "05:-07 1,234,567 1,000");
    // The float nearest 2.675 lies slightly below it, so 2.68 requires rounding from the short
    // decimal form. The -0.2 rounds to 0 and must lose its sign.
    EXPECT_EQ(Format("{0} {1} {2} {3:F2} {4:0.0#} {5:N0}", 2.5f, 1e7f, true, 2.675f, 3.0, -0.2),
              "2.5 1E+07 True 2.68 3.0 0");
    // Doubled braces become single ones, while a place without a matching argument and an unclosed
    // brace stay as written.
    EXPECT_EQ(Format("{{{0}}} {1} {name} {", "a"), "{a} {1} {name} {");
    EXPECT_EQ(FormatNumber(1234.5, "N2", NumberStyle::ForCulture("de-DE").value()), "1.234,50");
    EXPECT_FALSE(NumberStyle::ForCulture("nonsense"));
}

TEST(StringsTest, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +42 "), 42);
    // The last text is one more than the largest int, so it is refused rather than wrapped.
    for (const char* text : {"", "4x", "+-4", "1.5", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(text)) << text;
    }
    EXPECT_FALSE(Strings::ParseFloat("nan"));
    EXPECT_LT(Version::Parse("2.14.5001"), Version::Parse("4.1"));
    EXPECT_FALSE(Version::Parse("4"));
}

TEST(StringsTest, HandlesTextOutsideAscii) {
    // The stray byte is not valid UTF-8 and comes out as the replacement character.
    EXPECT_EQ(Strings::ToUpper("été да\xff"), "ÉTÉ ДА\uFFFD");
    EXPECT_EQ(Strings::EscapeUrl("a b&é"), "a%20b%26%C3%A9");
    EXPECT_EQ(Strings::UnescapeUrl("%zz+%C3%A9"), "%zz é");
}

TEST(CsvTest, QuotesHoldCommasAndLineFeeds) {
    const std::vector<Csv::Row> expected{{"a", "b,\n\"c\"", ""}, {""}, {"xy,z"}};
    // The byte order mark and the leading space go, and CRLF inside quotes becomes LF. The
    // trailing comma adds an empty field, the blank line a row with one empty field, and quotes
    // opening in mid-field still protect the comma in "xy,z". The final line feed adds no row.
    EXPECT_EQ(Csv::Parse("\xEF\xBB\xBF a,\"b,\r\n\"\"c\"\"\",\r\n\nx\"y,\"z\n"), expected);
}

TEST(CryptoTest, MatchesPublishedVectors) {
    using namespace Crypto;
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    const std::string zeros(AesBlockSize, '\0');
    // Only the start is compared, because padding adds a further block. The key's length selects
    // the variant: 16 bytes here, 32 in the next check.
    EXPECT_TRUE(ToHex(AesEncrypt(zeros, zeros, zeros)).starts_with("66e94bd4ef8a2c3b884cfa59ca342b2e"));
    EXPECT_TRUE(ToHex(AesEncrypt(zeros, zeros + zeros, zeros)).starts_with("dc95c078a2408989ad48a21492842087"));
    EXPECT_EQ(AesOpen(AesSeal("", zeros), zeros), "");
    EXPECT_FALSE(AesOpen(zeros + "short", zeros));
    EXPECT_EQ(ToBase64("any"), "YW55");
    // Line breaks inside Base64 are skipped, but missing or misplaced padding is refused.
    EXPECT_EQ(FromBase64("YW\n4="), "an");
    for (const char* text : {"YW4", "Y=4=", "{}{}", "===="}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
}

TEST(GzipTest, RefusesTornAndOversizedStreams) {
    const std::string text(100'000, 'x');
    const std::string packed = Gzip::Compress(text);
    EXPECT_EQ(Gzip::Decompress(packed), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    // The second argument caps the unpacked size, here one byte below what the stream holds.
    EXPECT_FALSE(Gzip::Decompress(packed, text.size() - 1));
}

TEST(RandomTest, WholeRangesLeaveOutTheirUpperEnd) {
    RandomSource random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end. The next range is wider than int can express, so its
    // width must not be computed in int.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace Vektal
