#include "content/data_reader.h"
#include "content/fields.h"
#include "support/temp_dir.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(Fields, CountAndTake) {
    struct Case {
        const char* value;
        int count;
        std::optional<std::string> f1, f2, f3;
    } cases[] = {
        {"", 0, {}, {}, {}},
        {"one", 1, "one", {}, {}},
        {" a , b ,c ", 3, "a", "b", "c"},
        {"a,", 2, "a", {}, {}}, // nothing after a trailing comma
        {"a,,b", 3, "a", "", "b"},
        {"\"x, y\",12", 2, "\"x, y\"", "12", {}},
        {"1,(2,3),4", 3, "1", "(2,3)", "4"},
        {"\"a\"b\"c\",9", 1, "\"a\"b", {}, {}}, // a second quoted run stops the scan
        {"(a(b),c", 1, "(a", {}, {}},           // parentheses don't nest
        {"a)b,c", 1, "a", {}, {}},              // a stray ')' stops the scan
        {"\"open, never closed", 1, "\"open, never closed", {}, {}},
        {"(\"q,)\",r),s", 2, "(\"q,)\",r)", "s", {}}, // a quoted run inside parentheses
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountFields(c.value), c.count) << c.value;
        auto str = [](std::optional<std::string_view> v) {
            return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
        };
        EXPECT_EQ(str(FieldOf(c.value, 1)), c.f1) << c.value;
        EXPECT_EQ(str(FieldOf(c.value, 2)), c.f2) << c.value;
        EXPECT_EQ(str(FieldOf(c.value, 3)), c.f3) << c.value;
        EXPECT_FALSE(FieldOf(c.value, 0)) << c.value;
    }
}

TEST(Fields, DecimalReading) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12},
        {"12 words", 12},
        {"  -7", -7},
        {"+3", 3},
        {"words", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDecimal(c.text), c.value) << c.text;
}

// Each value is one key of one file; the reads start from the values the
// command line tool starts from, so "unchanged" is visible.
TEST(DataReader, TypedReadsAndTheirOutValues) {
    struct Case {
        const char* value;
        int field;
        bool intFound;
        int intOut;
        bool stringFound;
        const char* stringOut;
        bool quotedFound;
        const char* quotedOut;
    } cases[] = {
        {"", 1, false, -12345, false, "<unset>", false, "<unset>"},
        {"0", 1, true, 0, true, "0", false, "<unset>"},
        {"00", 1, false, 0, true, "00", false, "<unset>"},
        {"-0", 1, false, 0, true, "-0", false, "<unset>"},
        {"word", 1, false, 0, true, "word", false, "<unset>"},
        {"12 apostles", 1, true, 12, true, "12 apostles", false, "<unset>"},
        {"\"Hello, world\", 42", 1, false, 0, true, "\"Hello, world\"", true, "Hello, world"},
        {"\"Hello, world\", 42", 2, true, 42, true, "42", false, "<unset>"},
        {"\"\"", 1, false, 0, true, "\"\"", true, ""},
        {"\"", 1, false, 0, true, "\"", false, "<unset>"},
        {"5,(1,2),7", 3, true, 7, true, "7", false, "<unset>"},
        {"a,,b", 2, false, 0, false, "", false, "<unset>"},
        {"a,", 2, false, -12345, false, "<unset>", false, "<unset>"},
        {"1,2,3", 4, false, -12345, false, "<unset>", false, "<unset>"},
        {"1,2,3", 0, false, -12345, false, "<unset>", false, "<unset>"},
        {"x, \" padded \" ", 2, false, 0, true, "\" padded \"", true, " padded "},
    };
    testsupport::TempDir dir;
    std::string file = "[Data]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        file += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    CDataReader r;
    ASSERT_TRUE(r.Open(dir.write("data.txt", file)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::string key = "K" + std::to_string(i);
        int n = -12345;
        std::string s = "<unset>", q = "<unset>";
        EXPECT_EQ(r.ReadInt("data", key, n, c.field), c.intFound) << c.value << " #" << c.field;
        EXPECT_EQ(n, c.intOut) << c.value << " #" << c.field;
        EXPECT_EQ(r.ReadString("data", key, s, c.field), c.stringFound) << c.value;
        EXPECT_EQ(s, c.stringOut) << c.value << " #" << c.field;
        EXPECT_EQ(r.ReadQuoted("data", key, q, c.field), c.quotedFound) << c.value;
        EXPECT_EQ(q, c.quotedOut) << c.value << " #" << c.field;
    }

    // A missing key or section reads like an empty value.
    int n = 5;
    std::string s = "kept";
    EXPECT_FALSE(r.ReadInt("data", "nothing", n, 1));
    EXPECT_FALSE(r.ReadString("nowhere", "k0", s, 1));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(s, "kept");
}

TEST(DataReader, ValuesOfManyCommas) {
    std::string commas(10000, ',');
    EXPECT_EQ(CountFields(commas), 10001);
    EXPECT_EQ(FieldOf(commas, 5000), std::optional<std::string_view>(""));
    EXPECT_FALSE(FieldOf(commas, 10001));

    testsupport::TempDir dir;
    // Longer than one line piece, so the value ends where the piece does.
    std::string value;
    for (int i = 0; i < 10000; ++i)
        value += std::to_string(i % 10) + ",";
    CDataReader r(dir.write("commas.txt", "[s]\nk=" + value.substr(0, 4094) + "\n"));
    int n = -1;
    EXPECT_TRUE(r.ReadInt("s", "k", n, 2047));
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(r.ReadInt("s", "k", n, 2048)); // after the trailing comma
    EXPECT_EQ(CountFields(r.GetValue("s", "k")), 2048);
}

} // namespace
