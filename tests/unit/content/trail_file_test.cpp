// Trail files on disc: hostile content is refused with a reason naming the
// file, a failed load leaves the trail alone, a failed save leaves the old
// file alone.

#include "content/trail_archive.h"
#include "content/trail_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testsupport::TempDir;

CTrailSaveList fixture() {
    CTrailSaveList trail;
    trail.Add("ASCHCO", "Ο ναός");
    trail.Add("CIBUPO", std::string(300, 'q')); // a two-byte length
    trail.Add("", "");
    return trail;
}

std::string namesOf(const CTrailSaveList& trail) {
    std::string out;
    for (size_t i = 0; i < trail.GetCount(); ++i)
        out += (i ? "|" : "") + trail.GetAt(ptrdiff_t(i))->GetSlideName();
    return out;
}

TEST(TrailFile, ATruncatedFileGivesTheItemsBeforeTheCutAndAReason) {
    const std::string whole = TrailFileBytes(fixture());
    // Where each item ends: 4 + (1 + 6 + 1 + 6), then + (1 + 6 + 3 + 300), then + 2.
    const size_t itemEnds[] = {18, 328, 330};
    ASSERT_EQ(whole.size(), itemEnds[2]);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        CTrailFileRead read = ReadTrailBytes(whole.substr(0, cut), "cut.tsi");
        ASSERT_FALSE(read.Complete());
        // Each item takes two bytes at least, so a count of 3 needs 6 after it.
        if (cut >= 4 && cut < 4 + 6)
            EXPECT_EQ(read.error, "cut.tsi: the item count 3 is more than the " +
                                      TrailByteCount(cut - 4) + " after it can hold");
        else
            EXPECT_EQ(read.error.rfind("cut.tsi: the file ends inside ", 0), 0u) << read.error;
        size_t complete = 0;
        while (complete < 3 && itemEnds[complete] <= cut)
            ++complete;
        EXPECT_EQ(read.items.GetCount(), complete);
        for (size_t i = 0; i < complete; ++i)
            EXPECT_TRUE(*read.items.GetAt(ptrdiff_t(i)) == *fixture().GetAt(ptrdiff_t(i)));
        EXPECT_EQ(read.count.has_value(), cut >= 4);
    }
}

TEST(TrailFile, RefusesWhatTheFileCannotHold) {
    struct {
        const char* what;
        std::string bytes;
        const char* reason;
        bool endedEarly; // a file cut short, not bytes of another kind
    } const cases[] = {
        {"a count of four billion", std::string("\xFF\xFF\xFF\xFF\0\0", 6),
         "t.tsi: the item count 4294967295 is more than the 2 bytes after it can hold", false},
        {"a text file", "Hello, world\n",
         "t.tsi: the item count 1819043144 is more than the 9 bytes after it can hold", false},
        {"the largest count a saved trail has", std::string("\xFF\xFF\xFF\x00\0\0", 6),
         "t.tsi: the item count 16777215 is more than the 2 bytes after it can hold", true},
        {"one item more than the bytes hold", std::string("\x03\0\0\0\0\0\0\0\0", 9),
         "t.tsi: the item count 3 is more than the 5 bytes after it can hold", true},
        {"a four-byte length of four gigabytes",
         std::string("\x01\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                     "abc",
                     14),
         "t.tsi: the file ends inside item 1's slide name (4294967295 bytes needed, 3 left at "
         "offset 11)",
         true},
        {"a two-byte length past the end", std::string("\x01\0\0\0\x00\xFF\xFD\xFF", 8),
         "t.tsi: the file ends inside item 1's title (65533 bytes needed, 0 left at offset 8)",
         true},
        {"the marker no writer uses", std::string("\x01\0\0\0\xFF\xFE\xFF\x00", 8),
         "t.tsi: the length of item 1's slide name has the unknown marker FF FE FF at offset 4",
         false},
        {"a short count", std::string("\x01\0\0", 3),
         "t.tsi: the file ends inside the item count (4 bytes needed, 3 left at offset 0)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTrailFileRead read = ReadTrailBytes(c.bytes, "t.tsi");
        EXPECT_EQ(read.error, c.reason);
        EXPECT_EQ(read.endedEarly, c.endedEarly);
        EXPECT_EQ(read.items.GetCount(), 0u);
    }
    // The largest count the bytes can hold is read: empty items of two bytes each.
    CTrailFileRead full = ReadTrailBytes(std::string("\x02\0\0\0\0\0\0\0", 8), "t.tsi");
    EXPECT_TRUE(full.Complete()) << full.error;
    EXPECT_EQ(full.items.GetCount(), 2u);
}

TEST(TrailFile, BytesAfterTheLastItemAreLeftAlone) {
    CTrailFileRead read = ReadTrailBytes(TrailFileBytes(fixture()) + "tail", "t.tsi");
    EXPECT_TRUE(read.Complete()) << read.error;
    EXPECT_TRUE(read.items == fixture());
}

TEST(TrailFile, SavesAndLoadsBack) {
    TempDir dir;
    std::string path = dir / "my trail.tsi";
    std::string error = "stale";
    ASSERT_TRUE(SaveTrailFile(path, fixture(), &error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(TempDir::read(path), TrailFileBytes(fixture()));

    CTrailSaveList trail;
    trail.Add("old", "old");
    ASSERT_TRUE(LoadTrailFile(path, trail, &error)) << error;
    EXPECT_TRUE(trail == fixture()) << "a load replaces the trail: " << namesOf(trail);

    // Saving again replaces the file whole.
    CTrailSaveList shorter;
    ASSERT_TRUE(SaveTrailFile(path, shorter, &error)) << error;
    EXPECT_EQ(TempDir::read(path), std::string(4, '\0'));
    ASSERT_TRUE(LoadTrailFile(path, trail, &error));
    EXPECT_TRUE(trail.IsEmpty());
}

TEST(TrailFile, AFailedLoadChangesNothing) {
    TempDir dir;
    std::string whole = TrailFileBytes(fixture());
    std::string cut = dir.write("cut.tsi", whole.substr(0, whole.size() - 1));
    CTrailSaveList trail;
    trail.Add("kept", "Κρατιέται");
    std::string error;

    EXPECT_FALSE(LoadTrailFile(cut, trail, &error));
    EXPECT_EQ(error, cut + ": the file ends inside the length of item 3's title "
                           "(1 byte needed, 0 left at offset 329)");
    EXPECT_EQ(namesOf(trail), "kept");

    EXPECT_FALSE(LoadTrailFile(dir / "missing.tsi", trail, &error));
    EXPECT_EQ(error, dir / "missing.tsi" + ": no such file");
    EXPECT_FALSE(LoadTrailFile(dir.str(), trail, &error));
    EXPECT_EQ(error, dir.str() + " is a folder, not a trail file");
    EXPECT_EQ(namesOf(trail), "kept");
    EXPECT_EQ(trail.GetAt(0)->GetTitle(), "Κρατιέται");
}

TEST(TrailFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::string path = dir / "trail.tsi";
    CTrailSaveList small;
    small.Add("a", "b");
    ASSERT_TRUE(SaveTrailFile(path, small));
    const std::string old = TempDir::read(path);

    CTrailSaveList big;
    big.Add("ASCHCO", std::string(100000, 'x'));
    std::string error;
    {
        testsupport::FileSizeLimit limit(1000); // as on a full disc
        EXPECT_FALSE(SaveTrailFile(path, big, &error));
    }
    EXPECT_EQ(error.rfind("cannot save the trail to " + path + " (", 0), 0u) << error;
    EXPECT_EQ(TempDir::read(path), old);
    size_t files = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";

    std::string nowhere = dir / "no such folder/trail.tsi";
    EXPECT_FALSE(SaveTrailFile(nowhere, small, &error));
    EXPECT_EQ(error.rfind("cannot save the trail to " + nowhere + " (", 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

} // namespace
