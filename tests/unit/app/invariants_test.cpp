#include "app/invariants.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(SlidePosition, ReadsOnlyTheWholeCaption) {
    using P = std::optional<std::pair<int, int>>;
    const std::pair<const char*, P> cases[] = {
        {"3 από 7", P({3, 7})},
        {"1 από 0", P({1, 0})},
        {"12 από 120", P({12, 120})},
        {"0 από 2", P({0, 2})},
        {"-1 από 2", P()},
        {"3από 7", P()},
        {"3 από", P()},
        {" 3 από 7", P()},
        {"3 από 7 ", P()},
        {"Η βαθμολογία σας είναι 3 σωστά από 7", P()},
        {"", P()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(app::ParseSlidePosition(text), expected) << text;
}

TEST(MissingFiles, ReadsRelativePathsInLowerCase) {
    testsupport::TempDir dir;
    const std::string path = dir / "gone.txt";
    std::ofstream(path) << "./pages/ASCHGE01.html\r\npics\\ASCHGE01.bmp\n\n  \nlayouts/menu.cui";
    std::set<std::string> files;
    ASSERT_TRUE(app::ReadMissingFiles(path, files));
    EXPECT_EQ(files, (std::set<std::string>{"pages/aschge01.html", "pics/aschge01.bmp",
                                            "layouts/menu.cui"}));
    EXPECT_FALSE(app::ReadMissingFiles(dir / "none.txt", files));
}
