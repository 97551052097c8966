#include "content/index_catalogue.h"
#include "support/folder_content_paths.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

const char* kIndex = "[index]\n"
                     "entries=3\n"
                     "[entry_1]\n"
                     "title=\"Altar\"\n"
                     "items=2\n"
                     "item1=asCHWO_3, \"The altar, in church\"\n"
                     "item2=ciJUWP_1,\"War\"\n"
                     "[entry_2]\n"
                     "title=\"Empty\"\n"
                     "items=0\n"
                     "[entry_3]\n"
                     "title=Unquoted\n";

TEST(IndexCatalogue, EntriesAndItems) {
    testsupport::TempDir dir;
    dir.write("INDEX.IND", kIndex);
    testsupport::FolderContentPaths paths(dir.str());
    CIndexCatalogue index;
    ASSERT_TRUE(index.OpenIndex(paths, "index"));
    EXPECT_EQ(paths.asked, std::vector<std::string>{"index.ind"});

    EXPECT_EQ(index.GetEntryCount(), 3);
    std::string text;
    EXPECT_TRUE(index.GetEntryTitle(1, text));
    EXPECT_EQ(text, "Altar");
    EXPECT_EQ(index.GetItemCount(1), 2);
    EXPECT_TRUE(index.GetItemTitle(1, 1, text));
    EXPECT_EQ(text, "The altar, in church");
    EXPECT_EQ(index.GetItemLink(1, 1), "asCHWO_3");
    EXPECT_EQ(index.GetItemLink(1, 2), "ciJUWP_1");

    EXPECT_EQ(index.GetItemCount(2), 0);
    text = "unchanged";
    EXPECT_FALSE(index.GetEntryTitle(3, text)); // not in quotes
    EXPECT_FALSE(index.GetEntryTitle(4, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(index.GetItemCount(3), 0);
    EXPECT_FALSE(index.GetItemTitle(1, 3, text));
    EXPECT_EQ(index.GetItemLink(1, 3), "");
}

TEST(IndexCatalogue, MissingFileReadsAsEmpty) {
    testsupport::TempDir dir;
    testsupport::FolderContentPaths paths(dir.str());
    CIndexCatalogue& index = IndexCatalogue();
    EXPECT_FALSE(index.OpenIndex(paths, "index"));
    EXPECT_EQ(index.GetEntryCount(), 0);
    EXPECT_EQ(index.GetItemCount(1), 0);
    std::string text;
    EXPECT_FALSE(index.GetEntryTitle(1, text));
    EXPECT_EQ(index.GetItemLink(1, 1), "");
}

TEST(IndexCatalogue, SlideReferences) {
    struct Case {
        const char* link;
        bool split;
        const char* prefix;
        const char* number;
    } cases[] = {
        {"asCHWO_3", true, "asCHWO", "3"},
        {"CIjuwp_12", true, "CIjuwp", "12"},
        {"as_x_7", true, "as", "7"},
        {"asCHWO3", false, "", ""},
    };
    for (const Case& c : cases) {
        auto ref = SplitSlideReference(c.link);
        ASSERT_EQ(bool(ref), c.split) << c.link;
        if (ref) {
            EXPECT_EQ(ref->prefix, c.prefix);
            EXPECT_EQ(ref->number, c.number);
        }
    }
}

} // namespace
