// The application object's rule for caption fonts on other displays.

#include "shell/religion_app.h"

#include <gtest/gtest.h>

TEST(AdjustFontHeight, ScalesByTheVerticalResolution) {
    struct Case {
        int dpiX, dpiY, height;
    };
    const Case cases[] = {{96, 96, 16},  {120, 120, 12}, {96, 120, 12},
                          {120, 96, 16}, {144, 144, 10}, {72, 72, 21}};
    for (const Case& c : cases)
        EXPECT_EQ(CReligionApp::AdjustFontHeight(16, c.dpiX, c.dpiY), c.height)
            << c.dpiX << "x" << c.dpiY;
    // A display that reports no resolution keeps the height.
    EXPECT_EQ(CReligionApp::AdjustFontHeight(16, 0, 0), 16);
}
