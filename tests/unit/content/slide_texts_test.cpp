#include "content/slide_texts.h"
#include "support/folder_content_paths.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class SlideTexts : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::FolderContentPaths paths{dir.str()};
    CSlideTexts texts{paths};
};

TEST_F(SlideTexts, AspectAndIssueLookups) {
    dir.write("asCH.txt", "[asCHWO]\nslides= 12 pictures\ntitle1=The altar\ncaption1=An altar\n"
                          "[asCHBE]\ntitle1=no count\n[asCHFE]\nslides=many\n");
    dir.write("ciSI.txt", "[ciSICP]\nslides=3\ntitle3=Crime\ncaption3=Punishment\n"
                          "view3=yes\nquote3=\nview2=\n");

    EXPECT_EQ(texts.AspectSlideCount(1, 1), 12);
    EXPECT_EQ(texts.AspectSlideCount(1, 2), 0); // no slides key
    EXPECT_EQ(texts.AspectSlideCount(1, 3), 0); // not a number
    EXPECT_EQ(texts.AspectSlideTitle(1, 1, 1), "The altar");
    EXPECT_EQ(texts.AspectSlideCaption(1, 1, 1), "An altar");
    EXPECT_EQ(texts.AspectSlideTitle(1, 1, 2), "");

    EXPECT_EQ(texts.IssueSlideCount(3, 1), 3);
    EXPECT_EQ(texts.IssueSlideTitle(3, 1, 3), "Crime");
    EXPECT_EQ(texts.IssueSlideCaption(3, 1, 3), "Punishment");
    EXPECT_TRUE(texts.IssueHasView(3, 1, 3));
    EXPECT_FALSE(texts.IssueHasQuote(3, 1, 3));
    EXPECT_FALSE(texts.IssueHasView(3, 1, 2));
    EXPECT_FALSE(texts.IssueHasView(3, 1, 1));
    EXPECT_EQ(paths.asked.back(), "ciSI.txt");
}

TEST_F(SlideTexts, ListsHoldTheTitlesThereAre) {
    dir.write("asCH.txt", "[asCHWO]\nslides=2000000000\ntitle1=One\ntitle2=Two\ntitle4=Four\n"
                          "[asCHBE]\nslides=2\ntitle1=One\ntitle2=Two\ntitle3=Three\n"
                          "[asCHFE]\nslides=-3\ntitle1=One\n");
    dir.write("ciCH.txt", "[ciCHWP]\nslides=2000000000\ntitle1=One\ncaption2=no title\n");
    // the count stays what the file says (it drives the caption and paging)...
    EXPECT_EQ(texts.AspectSlideCount(1, 1), 2000000000);
    EXPECT_EQ(texts.IssueSlideCount(1, 0), 2000000000);
    // ...but a list of titles stops at the first slide without one
    struct Case {
        int theme, count, titled;
    } cases[] = {{1, 2000000000, 2}, {1, 1, 1}, {2, 2, 2}, {2, 0, 0}, {0, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(texts.AspectTitledSlides(1, c.theme, c.count), c.titled)
            << c.theme << " " << c.count;
    EXPECT_EQ(texts.IssueTitledSlides(1, 0, 2000000000), 1);
    EXPECT_EQ(texts.IssueTitledSlides(2, 0, 5), 0); // no file
    // a series has no fewer than no slides
    EXPECT_EQ(texts.AspectSlideCount(1, 3), 0);
}

TEST_F(SlideTexts, MissingFilesAnswerEmpty) {
    EXPECT_EQ(texts.AspectSlideCount(2, 1), 0);
    EXPECT_EQ(texts.AspectSlideTitle(2, 1, 1), "");
    EXPECT_EQ(texts.IssueSlideCount(2, 0), 0);
    EXPECT_FALSE(texts.IssueHasQuote(2, 0, 1));
    EXPECT_EQ(texts.AspectSlideCount(12, 1), 0); // religion out of range: file "aserror.txt"
}

TEST_F(SlideTexts, AFileChangedOnDiscIsReadAnew) {
    std::string path = dir.write("asJU.txt", "[asJUGE]\ntitle1=old\n");
    EXPECT_EQ(texts.AspectSlideTitle(2, 0, 1), "old");

    // Same size, a later time.
    dir.write("asJU.txt", "[asJUGE]\ntitle1=new\n");
    auto t = std::filesystem::last_write_time(path);
    std::filesystem::last_write_time(path, t + std::chrono::seconds(5));
    EXPECT_EQ(texts.AspectSlideTitle(2, 0, 1), "new");

    dir.write("asJU.txt", "[asJUGE]\ntitle1=newer and longer\n");
    EXPECT_EQ(texts.AspectSlideTitle(2, 0, 1), "newer and longer");

    std::filesystem::remove(path);
    EXPECT_EQ(texts.AspectSlideTitle(2, 0, 1), "");
}

} // namespace
