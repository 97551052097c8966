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

// Stated counts beyond what the file holds are cut to it: a section an
// entry, a line an item. Negative counts read as none.
TEST(IndexCatalogue, CountsAreBoundedByTheFile) {
    struct Case {
        const char* text;
        int entries, items1;
    };
    const Case cases[] = {
        {"[index]\nentries=2000000000\n[entry_1]\ntitle=\"A\"\nitems=2147483647\nitem1=asCHWO_1,"
         "\"x\"\n",
         2, 3},
        {"[index]\nentries=-5\n[entry_1]\ntitle=\"A\"\nitems=-1\n", 0, 0},
        {"[index]\nentries=1\n[entry_1]\ntitle=\"A\"\nitems=1\nitem1=asCHWO_1,\"x\"\n", 1, 1},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        dir.write("index.ind", c.text);
        testsupport::FolderContentPaths paths(dir.str());
        CIndexCatalogue index;
        ASSERT_TRUE(index.OpenIndex(paths, "index"));
        EXPECT_EQ(index.GetEntryCount(), c.entries) << c.text;
        EXPECT_EQ(index.GetItemCount(1), c.items1) << c.text;
        EXPECT_EQ(index.GetItemCount(2), 0) << c.text; // no such section
    }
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
