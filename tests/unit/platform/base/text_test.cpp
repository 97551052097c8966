#include "platform/base/text.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <set>

using namespace platform;

namespace {

// What the C library's converter makes of one byte; nullopt when it refuses.
std::optional<std::string> libcDecode(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "CP1253");
    if (cd == iconv_t(-1))
        return std::nullopt;
    char in[1] = {char(byte)};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == size_t(-1))
        return std::nullopt;
    return std::string(out, size_t(op - out));
}

const std::set<int> kUnassigned = {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                   0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};

} // namespace

TEST(CodePage1253, EveryAssignedByteMatchesTheCLibraryTable) {
    if (iconv_t cd = iconv_open("UTF-8", "CP1253"); cd == iconv_t(-1))
        GTEST_SKIP() << "the C library has no CP1253 converter";
    else
        iconv_close(cd);
    int assigned = 0;
    for (int b = 0; b < 256; ++b) {
        std::string ours = cp1253ToUtf8(std::string(1, char(b)));
        auto theirs = libcDecode(static_cast<unsigned char>(b));
        if (kUnassigned.count(b)) {
            EXPECT_FALSE(theirs.has_value()) << "byte " << b;
            continue;
        }
        ++assigned;
        ASSERT_TRUE(theirs.has_value()) << "byte " << b;
        EXPECT_EQ(ours, *theirs) << "byte " << b;
    }
    EXPECT_EQ(assigned, 256 - 17);
}

TEST(CodePage1253, AllBytesRoundTripAndUnassignedOnesStayVisible) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    std::string utf8 = cp1253ToUtf8(all);
    EXPECT_EQ(utf8ToCp1253(utf8), all);

    for (int b : kUnassigned) {
        EXPECT_EQ(cp1253ToUnicode(static_cast<unsigned char>(b)), kUnassignedCp1253Base + b);
        // A stray byte inside a text does not cut it short.
        std::string text = "ab" + std::string(1, char(b)) + "cd";
        std::string out = cp1253ToUtf8(text);
        EXPECT_EQ(out.substr(0, 2), "ab");
        EXPECT_EQ(out.substr(out.size() - 2), "cd");
    }
}

TEST(CodePage1253, AppendingARunEqualsEachByteAlone) {
    // Every byte, high ones in runs and between letters, appended after text
    // already there, comes out as its character alone would.
    std::string bytes;
    for (int c = 0; c < 0x100; ++c) {
        bytes += char(c);
        if (c % 7 == 0)
            bytes += "ab";
    }
    std::string expected = "k=";
    for (char c : bytes)
        appendUtf8(expected, cp1253ToUnicode(static_cast<unsigned char>(c)));
    std::string out = "k=";
    appendCp1253AsUtf8(out, bytes);
    EXPECT_EQ(out, expected);
    EXPECT_NE(out.find("αβγ"), std::string::npos);
    appendCp1253AsUtf8(out, "");
    EXPECT_EQ(out, expected);
}

TEST(CodePage1253, GreekTextBothWays) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"\xE1\xF0\xFC", "από"},
        {"%d \xE1\xF0\xFC %d", "%d από %d"},
        {"\xC8\xF1\xE7\xF3\xEA\xE5\xDF\xE1", "Θρησκεία"},
        {"\xA2\xB8\xB9\xBA\xBC\xBE\xBF", "ΆΈΉΊΌΎΏ"},
        {"\xC0\xE0\xFA\xFB", "ΐΰϊϋ"},
        {"\x80\x85\x96\x97", "€…–—"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1253ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(utf8ToCp1253(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(CodePage1253, UnconvertibleAndMalformedInputBecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Ж", "?"}, // Cyrillic: no byte in 1253
        {"a\xFF"
         "b",
         "a?b"},                  // a byte that never starts UTF-8
        {"\xCE", "?"},            // truncated two-byte sequence
        {"\xE2\x82", "??"},       // truncated three-byte sequence
        {"\xC0\x80", "??"},       // overlong NUL
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"😀", "?"},               // beyond the basic plane
        {"\xEF\x9E\x81", "\x81"}, // U+F781: the unassigned byte 0x81 kept
        {"\xEF\x9F\x81", "?"},    // U+F7C1: its byte is assigned (Α), so no
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1253(c.utf8), c.bytes);
}

TEST(AsciiCase, FoldsOnlyAscii) {
    EXPECT_TRUE(iequals("Path.INF", "path.inf"));
    EXPECT_FALSE(iequals("path.inf", "path.in"));
    EXPECT_FALSE(iequals("Ά", "ά")); // Greek is compared as it stands
    EXPECT_EQ(asciiLower("ROOT.Pics.AM"), "root.pics.am");
    EXPECT_EQ(asciiUpper("_hi"), "_HI");
    EXPECT_LT(icompare("abc", "ABD"), 0);
    EXPECT_GT(icompare("abcd", "ABC"), 0);
    EXPECT_EQ(icompare("MiXeD", "mixed"), 0);
    EXPECT_TRUE(istartsWith("ROOT.pics", "root"));
    EXPECT_FALSE(istartsWith("ro", "root"));
    EXPECT_EQ(trim("  \tkey \r\n"), "key");
}
