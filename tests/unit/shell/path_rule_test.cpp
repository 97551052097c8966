#include "shell/path_rule.h"

#include <gtest/gtest.h>

namespace {

using Kind = CPathRule::Kind;

TEST(PathRule, SplitAndKinds) {
    struct Case {
        const char* line;
        bool parsed;
        Kind kind;
        const char* key;
        const char* value;
    } cases[] = {
        {".bmp=pics", true, Kind::Extension, ".bmp", "pics"},
        {".*=all", true, Kind::Extension, ".*", "all"},
        {"a-m=am", true, Kind::Range, "a-m", "am"},
        {"x-ray=xr", true, Kind::Range, "x-ray", "xr"}, // a range from x to r, not a prefix
        {"as=aspects", true, Kind::Prefix, "as", "aspects"},
        {"x=one", true, Kind::Prefix, "x", "one"},
        {"as \t=  two words", true, Kind::Prefix, "as", "two"}, // first word; key trimmed
        {"as=", false, Kind::Prefix, "", ""},                   // no value
        {"as=   ", false, Kind::Prefix, "", ""},
        {"=pics", false, Kind::Prefix, "", ""},
        {"no equals sign", false, Kind::Prefix, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto rule = CPathRule::Parse(c.line);
        ASSERT_EQ(rule.has_value(), c.parsed);
        if (!rule)
            continue;
        EXPECT_EQ(rule->kind, c.kind);
        EXPECT_EQ(rule->key, c.key);
        EXPECT_EQ(rule->value, c.value);
    }
}

TEST(PathRule, FieldsStopAt128Characters) {
    std::string key128(128, 'k'), key129(129, 'k'), longValue(200, 'v');
    auto rule = CPathRule::Parse(key128 + "=" + longValue);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->key, key128);
    EXPECT_EQ(rule->value, std::string(128, 'v'));
    // The key field overflows before its '=', so the line has no value.
    EXPECT_FALSE(CPathRule::Parse(key129 + "=x"));
    // Characters, not bytes: 128 Greek letters are 256 bytes of UTF-8.
    std::string greek;
    for (int i = 0; i < 130; ++i)
        greek += "α";
    rule = CPathRule::Parse("k=" + greek);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->value.size(), 256u);
}

TEST(PathRule, Matching) {
    size_t used = 0;
    auto ext = *CPathRule::Parse(".BMP=pics");
    EXPECT_TRUE(ext.Matches("lotus", 0, ".bmp", used));
    EXPECT_FALSE(ext.Matches("lotus", 0, ".bmpx", used));
    EXPECT_FALSE(ext.Matches("lotus", 0, "", used));
    EXPECT_TRUE(CPathRule::Parse(".*=x")->Matches("a", 0, "", used));

    auto range = *CPathRule::Parse("A-m=am");
    EXPECT_TRUE(range.Matches("Lotus", 0, "", used));
    EXPECT_EQ(used, 1u);
    EXPECT_TRUE(range.Matches("xM", 1, "", used));
    EXPECT_FALSE(range.Matches("zebra", 0, "", used));
    EXPECT_FALSE(range.Matches("ab", 2, "", used)); // the end of the name is no character
    EXPECT_FALSE(CPathRule::Parse("x-ray=q")->Matches("s", 0, "", used));
    EXPECT_FALSE(CPathRule::Parse("a-=q")->Matches("a", 0, "", used)); // no upper end

    auto prefix = *CPathRule::Parse("AsCh=x");
    EXPECT_TRUE(prefix.Matches("zzascho", 2, "", used));
    EXPECT_EQ(used, 4u);
    EXPECT_FALSE(prefix.Matches("asc", 0, "", used)); // name shorter than the key
    EXPECT_FALSE(prefix.Matches("asc", 7, "", used));
}

TEST(PathRule, RangesCompareSignedBytes) {
    size_t used = 0;
    // Above 127 a character is negative, so it lies below every ASCII letter.
    EXPECT_FALSE(CPathRule::Parse("a-z=x")->Matches("αβ", 0, "", used));
    EXPECT_FALSE(CPathRule::Parse("a-z=x")->Matches("é", 0, "", used));
    // ...and inside a range that runs from a Greek letter up to an ASCII one.
    EXPECT_TRUE(CPathRule::Parse("α-z=x")->Matches("β", 0, "", used));
    EXPECT_EQ(used, 2u); // the whole character, in UTF-8
    EXPECT_TRUE(CPathRule::Parse("α-ω=x")->Matches("μ", 0, "", used));
    EXPECT_FALSE(CPathRule::Parse("α-ω=x")->Matches("m", 0, "", used));
}

} // namespace
