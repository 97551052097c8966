#include "platform/base/files.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using testsupport::TempDir;

TEST(Files, CaseInsensitiveLookupComponentByComponent) {
    TempDir dir;
    dir.write("Disc/PICS/Am/Lotus.BMP", "bmp");
    dir.write("Disc/path.inf", "inf");
    const std::string root = dir.str() + "/";
    struct Case {
        std::string asked;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"Disc/PICS/Am/Lotus.BMP", "Disc/PICS/Am/Lotus.BMP"},
        {"disc/pics/am/lotus.bmp", "Disc/PICS/Am/Lotus.BMP"},
        {"DISC\\Pics\\AM\\LOTUS.bmp", "Disc/PICS/Am/Lotus.BMP"},
        {"disc//pics/./am/lotus.bmp", "Disc/PICS/Am/Lotus.BMP"},
        {"disc/pics/", "Disc/PICS/"},
        {"DISC/PATH.INF", "Disc/path.inf"},
        {"disc/pics/am/lotus.bm", std::nullopt},
        {"disc/nothere/lotus.bmp", std::nullopt},
        {"disc/path.inf/deeper", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = resolvePath(root + c.asked);
        if (c.found) {
            ASSERT_TRUE(got.has_value()) << c.asked;
            EXPECT_EQ(*got, root + *c.found) << c.asked;
        } else {
            EXPECT_FALSE(got.has_value()) << c.asked << " -> " << got.value_or("");
        }
    }
    EXPECT_TRUE(fileExists(root + "disc\\pics\\AM"));
    EXPECT_TRUE(isDirectory(root + "disc\\pics\\AM"));
    EXPECT_FALSE(isDirectory(root + "disc\\path.INF"));
    EXPECT_EQ(fileSize(root + "DISC/PATH.INF"), 3u);
    EXPECT_FALSE(fileSize(root + "disc/pics").has_value());
    EXPECT_FALSE(resolvePath("").has_value());
}

TEST(Files, ExactSpellingWinsAndTiesResolveTheSameWay) {
    TempDir dir;
    dir.write("a.txt", "lower");
    dir.write("A.TXT", "upper");
    EXPECT_EQ(readFile(dir / "a.txt"), "lower");
    EXPECT_EQ(readFile(dir / "A.TXT"), "upper");
    // Neither spelling exists: the first in byte order is taken, every time.
    EXPECT_EQ(readFile(dir / "A.txt"), "upper");
    EXPECT_EQ(readFile(dir / "a.TXT"), "upper");
}

TEST(Files, ListingsFollowChangesAndCanBeDropped) {
    TempDir dir;
    dir.write("Folder/One.txt", "1");
    EXPECT_TRUE(fileExists(dir / "folder/one.txt"));
    EXPECT_FALSE(fileExists(dir / "folder/two.txt"));
    dir.write("Folder/Two.TXT", "2"); // arrives after the folder was listed
    EXPECT_EQ(readFile(dir / "FOLDER/two.txt"), "2");
    std::filesystem::remove(dir.path() / "Folder/One.txt");
    EXPECT_FALSE(fileExists(dir / "folder/one.txt"));
    dropPathCache();
    EXPECT_TRUE(fileExists(dir / "folder/TWO.txt"));
}

TEST(Files, AttributesAndReadLimits) {
    TempDir dir;
    std::string file = dir.write("Data.bin", std::string(100, 'x'));
    dir.write(".hidden", "");
    EXPECT_EQ(fileAttributes(file), uint32_t(kFileNormal));
    EXPECT_EQ(fileAttributes(dir / ".HIDDEN").value_or(0) & kFileHidden, kFileHidden);
    EXPECT_EQ(fileAttributes(dir.str()).value_or(0) & kFileDirectory, kFileDirectory);
    EXPECT_FALSE(fileAttributes(dir / "missing").has_value());
    EXPECT_EQ(readFile(dir / "DATA.BIN", 100)->size(), 100u);
    EXPECT_FALSE(readFile(dir / "data.bin", 99).has_value());
    EXPECT_FALSE(readFile(dir.str()).has_value()); // a folder is not read as a file
}

TEST(Files, AtomicWriteReplacesKeepingModeAndSpelling) {
    TempDir dir;
    std::string file = dir.write("Sub/Trail.TSI", "old");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(dir / "sub/trail.tsi", "new content"));
    EXPECT_EQ(TempDir::read(file), "new content");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "sub"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A new file lands in the folder as it is spelled on disk.
    ASSERT_TRUE(writeFileAtomically(dir / "SUB/fresh.txt", "x"));
    EXPECT_EQ(TempDir::read(dir / "Sub/fresh.txt"), "x");
    // No temporary file is left behind.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path() / "Sub"))
        ++entries;
    EXPECT_EQ(entries, 2);
}

// A settings file kept elsewhere and linked into place (as dotfile managers
// do) stays linked: the write lands in the file the links lead to, through a
// relative link, a chain of links, and a link whose file is not there yet.
TEST(Files, AtomicWriteGoesThroughSymbolicLinks) {
    namespace fs = std::filesystem;
    TempDir dir;
    std::string real = dir.write("dotfiles/Religion.ini", "[Path]\n");
    fs::create_directories(dir.path() / "config");
    fs::create_symlink("../dotfiles/Religion.ini", dir.path() / "config/Religion.ini");
    fs::create_symlink("config/Religion.ini", dir.path() / "chain.ini");
    fs::create_symlink(dir.path() / "dotfiles/later.ini", dir.path() / "config/later.ini");
    struct Case {
        std::string link, target;
    };
    const Case cases[] = {
        {dir / "config/Religion.ini", real},
        {dir / "chain.ini", real},
        {dir / "config/later.ini", dir / "dotfiles/later.ini"},
    };
    for (const Case& c : cases) {
        std::string why;
        ASSERT_TRUE(writeFileAtomically(c.link, "written through " + c.link, &why))
            << c.link << why;
        EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
        EXPECT_EQ(TempDir::read(c.target), "written through " + c.link);
    }
    // A loop of links is refused, and nothing replaces it.
    fs::create_symlink("b.ini", dir.path() / "a.ini");
    fs::create_symlink("a.ini", dir.path() / "b.ini");
    std::string why;
    EXPECT_FALSE(writeFileAtomically(dir / "a.ini", "data", &why));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "a.ini"));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
}

TEST(Files, FailedWriteLeavesTheOldFileAndNoLitter) {
    TempDir dir;
    std::string file = dir.write("keep.ini", "precious");
    std::string why;
    EXPECT_FALSE(writeFileAtomically(dir / "nofolder/x.ini", "data", &why));
    EXPECT_NE(why.find("nofolder"), std::string::npos) << why;
    std::filesystem::create_directory(dir.path() / "adir");
    EXPECT_FALSE(writeFileAtomically(dir / "adir", "data"));

    // The disk "fills up" half way through the write.
    bool ok;
    {
        testsupport::FileSizeLimit full(4);
        ok = writeFileAtomically(file, "much longer than four bytes", &why);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(TempDir::read(file), "precious");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 2); // keep.ini and adir
}

TEST(Files, MakeFoldersAndList) {
    TempDir dir;
    ASSERT_TRUE(makeFolders(dir / "a/b/c"));
    EXPECT_TRUE(makeFolders(dir / "a/b/c")); // already there
    dir.write("a/z.txt", "");
    dir.write("a/m.txt", "");
    auto entries = listDirectory(dir / "A");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "b");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "m.txt");
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_TRUE(listDirectory(dir / "missing").empty());
}
