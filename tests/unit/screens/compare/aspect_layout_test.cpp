// The window-free rules of the aspects screens: where the slide list's
// buttons sit, where a slide picture is drawn, and the chooser panels' names.

#include "screens/compare/chooser_panels.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/slide_select.h"

#include <gtest/gtest.h>

TEST(SlideSelectButtons, OnlyThePlacesScaleAndAreTruncated) {
    struct Case {
        int left, dpiX, dpiY;
        platform::Rect expected;
    } cases[] = {
        {150, 96, 96, {150, 160, 217, 184}},   {220, 96, 96, {220, 160, 287, 184}},
        {150, 120, 120, {187, 200, 254, 224}}, // 187.5 truncated
        {220, 120, 96, {275, 160, 342, 184}},  {150, 144, 144, {225, 240, 292, 264}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSlideSelectBase::ButtonRect(c.left, c.dpiX, c.dpiY), c.expected)
            << c.left << " at " << c.dpiX << "x" << c.dpiY;
    }
}

TEST(SlidePicture, CentredWhenSmallerFromTheEdgeWhenLarger) {
    const platform::Rect area{145, 115, 405, 310}; // 260 x 195
    // smaller both ways: centred both ways
    EXPECT_EQ(CentredPictureRect({240, 180}, area), (platform::Rect{155, 122, 395, 302}));
    // wider and taller: from the top-left corner, keeping its size
    EXPECT_EQ(CentredPictureRect({300, 200}, area), (platform::Rect{145, 115, 445, 315}));
    // narrower but taller: centred across only
    EXPECT_EQ(CentredPictureRect({150, 200}, area), (platform::Rect{200, 115, 350, 315}));
    // the same size: exactly the area
    EXPECT_EQ(CentredPictureRect({260, 195}, area), area);
}

TEST(ReligionPanel, ButtonNamesOfBothSides) {
    EXPECT_EQ(ReligionDlg::ButtonName(0, 1), "WORLD");
    EXPECT_EQ(ReligionDlg::ButtonName(0, 2), "WORLD2");
    EXPECT_EQ(ReligionDlg::ButtonName(1, 1), "CHRISTIANITY");
    EXPECT_EQ(ReligionDlg::ButtonName(2, 2), "JUDAISM2");
    // the issue form's sixth button (position 6) is Judaism
    EXPECT_EQ(ReligionDlg::ButtonName(kIssueReligionOrder[6], 2), "JUDAISM2");
}

TEST(IssuePanel, SubThemePanelsOpenBesideIt) {
    EXPECT_EQ(CIssueDlg::SubThemePosition(3), (platform::Point{300, 50}));
    EXPECT_EQ(CIssueDlg::SubThemePosition(5), (platform::Point{300, 50}));
    EXPECT_EQ(CIssueDlg::SubThemePosition(6), (platform::Point{250, 50}));
}
