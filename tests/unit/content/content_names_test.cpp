#include "content/content_names.h"
#include "content/position_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentNames, BaseNames) {
    struct Case {
        std::string name;
        const char* expected;
    } cases[] = {
        {SlideNumberText(7), "07"},
        {SlideNumberText(12), "12"},
        {SlideNumberText(100), "100"},
        {AspectOverviewName(1), "ASCHover"},
        {AspectSlideName(1, 1, 9), "ASCHWO09"},
        {AspectSlideName(1, 1, 10), "ASCHWO10"},
        {AspectSlideName(0, 0, 1), "ASWOGE01"},
        {IssueSlideName(2, 0, 1), "CIJUWP"},
        {IssueSlideName(2, 0, 5), "CIJUWP"},
        {IssueSlideName(3, 1, 3), "CISICP03"},
        {IssueSlideName(1, 22, 11), "CICHSM11"},
        {IssueSlideName(9, 7, 2), "CITEGN02"},
        {AspectSlideName(10, 1, 1), "ASerrorWO01"}, // names a file that does not exist
        {AspectTextFile(1), "asCH.txt"},
        {AspectTextSection(1, 1), "asCHWO"},
        {IssueTextFile(8), "ciIS.txt"},
        {IssueTextSection(8, 4), "ciISSA"},
        {SlidePositionText(3, 12), "3 \xce\xb1\xcf\x80\xcf\x8c 12"}, // "3 από 12"
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, c.expected);
}

} // namespace
