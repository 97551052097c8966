#include "platform/base/code_page.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CodePage, ConvertsThroughTheRightTable) {
    struct Case {
        int codePage;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {1253, "\xc1\xe8\xde\xed\xe1", "Αθήνα"},
        {1252, "caf\xe9 \x80", "café €"},
        {1251, "\xcc\xee\xf1\xea\xe2\xe0", "Москва"},
        {932, "\x82\xa0\x82\xa2", "あい"},
        {437, "\x82", "é"},
        {10000, "\x8e", "é"},
        {65001, "ok \xce\xb1 \xff", "ok α \xEF\xBF\xBD"},
        // Undefined bytes and a lead byte with nothing after it.
        {1252, "a\x81z", "a\xEF\xBF\xBDz"},
        {932, "x\x82", "x\xEF\xBF\xBD"},
        // A code page we cannot convert reads as Windows Greek.
        {4242, "\xe1", "α"},
        {-1, "\xe1", "α"},
        {1251, "plain ascii", "plain ascii"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codePageToUtf8(c.bytes, c.codePage), c.utf8) << c.codePage << " " << c.bytes;
    EXPECT_TRUE(isCodePageSupported(1253));
    EXPECT_TRUE(isCodePageSupported(1250));
    EXPECT_FALSE(isCodePageSupported(4242));
    EXPECT_FALSE(isCodePageSupported(0));
}
