#include "content/tutorial_script.h"
#include "support/folder_content_paths.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

const char* kTutorial = "[tutorial]\n"
                        "shows=2\n"
                        "def=backdrop\n"
                        "[show_1]\n"
                        "count=3\n"
                        "audio=narr1\n"
                        "pic1=0,first,1,0\n"
                        "pic2=2500, second , ,0\n"
                        "pic3=7000,third,0\n"
                        "[show_2]\n"
                        "pic1=,nameless\n"
                        "[show_3]\n"
                        "count=9\n";

class Tutorial : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::FolderContentPaths paths{dir.str()};
    CTutorialScript script{paths};
    std::string content(const char* name) { return dir.str() + "/" + name; }
};

TEST_F(Tutorial, ShowsAndPictures) {
    ASSERT_TRUE(script.Open(dir.write("tutorial.dat", kTutorial)));
    EXPECT_EQ(script.GetShowCount(), 2);
    EXPECT_EQ(script.GetPicCount(1), 3);
    EXPECT_EQ(script.GetPicCount(2), -1); // no count key
    EXPECT_EQ(script.GetPicCount(3), -1); // beyond the show count

    std::string path;
    EXPECT_TRUE(script.GetBackdrop(path));
    EXPECT_EQ(path, content("backdrop.bmp"));
    EXPECT_TRUE(script.GetShowAudio(1, path));
    EXPECT_EQ(path, content("narr1.wav"));
    EXPECT_TRUE(script.GetPicFile(1, 2, path));
    EXPECT_EQ(path, content("second.bmp"));

    struct Pic {
        int show, pic;
        int time;
        bool blink;
    } pics[] = {
        {1, 1, 0, true},  {1, 2, 2500, false}, {1, 3, 7000, false}, {1, 4, 0, false},
        {2, 1, 0, false}, {1, 0, 0, false},    {0, 1, 0, false},    {3, 1, 0, false},
    };
    for (const Pic& p : pics) {
        EXPECT_EQ(script.GetPicTime(p.show, p.pic), p.time) << p.show << "/" << p.pic;
        EXPECT_EQ(script.GetPicBlink(p.show, p.pic), p.blink) << p.show << "/" << p.pic;
    }

    path = "unchanged";
    EXPECT_FALSE(script.GetShowAudio(2, path));
    EXPECT_FALSE(script.GetShowAudio(3, path));
    EXPECT_FALSE(script.GetPicFile(1, 0, path));
    EXPECT_FALSE(script.GetPicFile(1, 4, path));
    EXPECT_EQ(path, "unchanged");
}

// Counts beyond what the file holds are cut to it: a section a show, a line
// a picture. A negative count stays what the file says.
TEST_F(Tutorial, CountsAreBoundedByTheFile) {
    ASSERT_TRUE(script.Open(dir.write("huge.dat", "[tutorial]\nshows=2000000000\n"
                                                  "[show_1]\ncount=2147483647\npic1=0,a\n"
                                                  "[show_2]\ncount=-3\n")));
    EXPECT_EQ(script.GetShowCount(), 3);
    EXPECT_EQ(script.GetPicCount(1), 2);
    EXPECT_EQ(script.GetPicCount(2), -3);
    EXPECT_EQ(script.GetPicCount(3), -1); // within the count, but no such section
}

TEST_F(Tutorial, EverythingFailsWhenNotOpen) {
    EXPECT_FALSE(script.Open(dir / "tutorial.dat"));
    EXPECT_FALSE(script.IsOpen());
    EXPECT_EQ(script.GetShowCount(), -1);
    EXPECT_EQ(script.GetPicCount(1), -1);
    std::string path;
    EXPECT_FALSE(script.GetBackdrop(path));
    EXPECT_FALSE(script.GetShowAudio(1, path));
    EXPECT_EQ(script.GetPicTime(1, 1), 0);
    EXPECT_FALSE(script.GetPicBlink(1, 1));

    // Without a shows key nothing counts either.
    ASSERT_TRUE(script.Open(dir.write("noshows.dat", "[tutorial]\ndef=x\n[show_1]\ncount=2\n")));
    EXPECT_EQ(script.GetShowCount(), -1);
    EXPECT_EQ(script.GetPicCount(1), -1);
    EXPECT_TRUE(script.GetBackdrop(path));
}

} // namespace
