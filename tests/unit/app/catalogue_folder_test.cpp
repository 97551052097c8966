#include "app/catalogue_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(CatalogueFolder, TheBuildsOwnInsideTheBuildTreeElseBesideTheProgram) {
    const std::string tree = RELIGION_TEST_BUILD_TREE;
    EXPECT_EQ(app::catalogueFolderFor(tree + "/src/app"), tree + "/locale");
    EXPECT_EQ(app::catalogueFolderFor(tree + "/tests/testbed/"), tree + "/locale");
    // Installed, or a copy anywhere else: the locale folder of its prefix.
    EXPECT_EQ(app::catalogueFolderFor("/usr/bin"), "/usr/share/locale");
    EXPECT_EQ(app::catalogueFolderFor("/tmp/root/usr/bin"), "/tmp/root/usr/share/locale");
    // A folder whose name only begins like the build tree's is not inside it.
    EXPECT_EQ(app::catalogueFolderFor(tree + "-copy/bin"), tree + "-copy/share/locale");
    EXPECT_EQ(app::catalogueFolderFor(tree + "/../bin"),
              (std::filesystem::path(tree).parent_path() / "share/locale").string());
}
