#include "platform/base/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace platform;

TEST(Paths, SplitAcceptsBothSeparatorsAndDropsTheDrive) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
    };
    const Case cases[] = {
        {"d:\\pics\\am\\Lotus.BMP", "\\pics\\am\\", "Lotus", ".BMP"},
        {"D:lotus.bmp", "", "lotus", ".bmp"},
        {"data/sub\\file.tar.gz", "data/sub\\", "file.tar", ".gz"},
        {"noext", "", "noext", ""},
        {"folder.d/noext", "folder.d/", "noext", ""},
        {".hidden", "", "", ".hidden"},
        {"trailing/", "trailing/", "", ""},
        {"", "", "", ""},
        {"1:odd", "", "1:odd", ""}, // only a letter makes a drive
    };
    for (const Case& c : cases) {
        PathParts p = splitPath(c.path);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.extension, c.ext) << c.path;
    }
    EXPECT_EQ(fileNameOf("c:\\a\\b.avi"), "b.avi");
    EXPECT_EQ(fileNameOf("x:y.avi"), "y.avi");
}

TEST(Paths, JoinAndTrailingSeparator) {
    EXPECT_EQ(joinPath("/disc", "pics\\l\\lotus.bmp"), "/disc/pics/l/lotus.bmp");
    EXPECT_EQ(joinPath("/disc/", "\\pics"), "/disc/pics");
    EXPECT_EQ(joinPath("/disc\\", "a"), "/disc\\a");
    EXPECT_EQ(joinPath("", "a\\b"), "a/b");
    EXPECT_EQ(withTrailingSeparator("/disc"), "/disc/");
    EXPECT_EQ(withTrailingSeparator("/disc/"), "/disc/");
    EXPECT_EQ(withTrailingSeparator("d:\\"), "d:\\");
    EXPECT_EQ(withTrailingSeparator(""), "");
    EXPECT_EQ(toNativeSeparators("a\\b/c"), "a/b/c");
}

TEST(Paths, ProgramFolderHoldsThisTest) {
    std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(access((folder + "unit_platform_base").c_str(), X_OK), 0) << folder;
}
