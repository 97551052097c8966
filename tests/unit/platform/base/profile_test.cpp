#include "platform/base/profile.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

using platform::Profile;
using testsupport::TempDir;

namespace {

// As another program might leave it: odd spacing, comments, blank lines, a
// line without '=', lines before any section, CRLF endings, quoted values.
const char* kForeign = "; written by hand\r\n"
                       "stray=before any section\r\n"
                       "\r\n"
                       "[ Path ]\r\n"
                       "  Base =  /media/cdrom/   \r\n"
                       "# a comment = not a key\r\n"
                       "garbage line without equals\r\n"
                       "AutoScan=OFF\r\n"
                       "\r\n"
                       "[main]\r\n"
                       "Full Screen = \"0\"\r\n"
                       "Position=10,20,650,500\r\n"
                       "[Other]\r\n"
                       "Key==value=with=equals\r\n";

} // namespace

TEST(Profile, ReadsAFileAnotherProgramWrote) {
    TempDir dir;
    Profile p(dir.write("religion.ini", kForeign));
    ASSERT_TRUE(p.readable());
    EXPECT_EQ(p.getString("PATH", "base"), "/media/cdrom/");
    EXPECT_EQ(p.getString("Path", "AutoScan"), "OFF");
    EXPECT_FALSE(p.getBool("Main", "Full Screen", true));
    EXPECT_EQ(p.getString("Main", "Position"), "10,20,650,500");
    EXPECT_EQ(p.getString("Other", "Key"), "=value=with=equals");
    EXPECT_FALSE(p.get("Path", "# a comment").has_value());
    EXPECT_FALSE(p.get("Path", "garbage line without equals").has_value());
    EXPECT_FALSE(p.get("", "stray").has_value());
    EXPECT_EQ(p.getString("Path", "Rapid", "none"), "none");
    EXPECT_EQ(p.sections(), (std::vector<std::string>{"Path", "main", "Other"}));
    EXPECT_EQ(p.keys("path"), (std::vector<std::string>{"Base", "AutoScan"}));
}

TEST(Profile, BooleansAndNumbers) {
    TempDir dir;
    Profile p(dir.write("p.ini", "[S]\na=YES\nb=On\nc=1\nd=no\ne=OFF\nf=0\ng=true\nh=\n"
                                 "n1=42\nn2=-7 apples\nn3=x\n"));
    struct Case {
        const char* key;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    const Case cases[] = {{"a", true, true},   {"b", true, true},   {"c", true, true},
                          {"d", false, false}, {"e", false, false}, {"f", false, false},
                          {"g", false, true},  {"h", false, true},  {"missing", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(p.getBool("s", c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(p.getBool("s", c.key, true), c.whenDefaultTrue) << c.key;
    }
    EXPECT_EQ(p.getInt("S", "n1", 0), 42);
    EXPECT_EQ(p.getInt("S", "n2", 0), -7);
    EXPECT_EQ(p.getInt("S", "n3", 5), 5);
    EXPECT_EQ(p.getInt("S", "h", 5), 5);
}

TEST(Profile, WritesKeepEverythingElseInPlace) {
    TempDir dir;
    std::string file = dir.write("religion.ini", kForeign);
    Profile p(file);
    ASSERT_TRUE(p.write("path", "BASE", "/mnt/disc/")); // replaced where it stands
    ASSERT_TRUE(p.write("Path", "Browsing", "Yes"));    // added at the end of its section
    ASSERT_TRUE(p.write("New", "Key", "v"));            // a new section at the end
    ASSERT_TRUE(p.deleteKey("Main", "position"));
    ASSERT_TRUE(p.deleteKey("Main", "never there"));
    ASSERT_TRUE(p.deleteKey("No Such Section", "x"));
    EXPECT_EQ(TempDir::read(file), "; written by hand\r\n"
                                   "stray=before any section\r\n"
                                   "\r\n"
                                   "[ Path ]\r\n"
                                   "Base=/mnt/disc/\r\n"
                                   "# a comment = not a key\r\n"
                                   "garbage line without equals\r\n"
                                   "AutoScan=OFF\r\n"
                                   "Browsing=Yes\r\n"
                                   "\r\n"
                                   "[main]\r\n"
                                   "Full Screen = \"0\"\r\n"
                                   "[Other]\r\n"
                                   "Key==value=with=equals\r\n"
                                   "\r\n"
                                   "[New]\r\n"
                                   "Key=v\r\n");
    // And a fresh reader sees the same values.
    Profile again(file);
    EXPECT_EQ(again.getString("Path", "Base"), "/mnt/disc/");
    EXPECT_EQ(again.getString("Path", "Browsing"), "Yes");
    EXPECT_FALSE(again.get("Main", "Position").has_value());
}

TEST(Profile, RoundTripsFromNothingAndKeepsOthersChanges) {
    TempDir dir;
    std::string file = dir / "deep/folder/Religion.ini";
    Profile p(file);
    EXPECT_TRUE(p.readable());
    EXPECT_FALSE(p.get("Main", "Full Screen").has_value());
    ASSERT_TRUE(p.writeBool("Main", "Full Screen", false)) << p.lastError();
    ASSERT_TRUE(p.write("Main", "Position", "1 2 3 4"));
    EXPECT_EQ(TempDir::read(file), "[Main]\nFull Screen=0\nPosition=1 2 3 4\n");

    // Another program adds a key; our next write keeps it.
    std::ofstream(file, std::ios::app) << "Extra=kept\n";
    ASSERT_TRUE(p.write("Main", "Full Screen", "1"));
    Profile again(file);
    EXPECT_EQ(again.getString("Main", "Extra"), "kept");
    EXPECT_TRUE(again.getBool("Main", "Full Screen", false));

    // A value cannot break the file into two lines.
    ASSERT_TRUE(p.write("Main", "Position", "a\nb=c"));
    EXPECT_EQ(Profile(file).getString("Main", "Position"), "a b=c");
    EXPECT_FALSE(p.write("Main", "bad=key", "x"));
    EXPECT_FALSE(p.write("  ", "k", "x"));
}

TEST(Profile, BadFilesAreReadAsFarAsTheyGoAndNeverLost) {
    TempDir dir;
    // No sections at all, no '=' anywhere, binary junk: nothing to read, no crash.
    for (const std::string& content :
         {std::string("just text\nno equals\n"), std::string("k=v\n"),
          std::string("\0\xFF[\x01=\n[", 8), std::string("[unclosed\nk=v\n")}) {
        Profile p(dir.write("junk.ini", content));
        EXPECT_TRUE(p.readable());
        EXPECT_FALSE(p.get("", "k").has_value());
        EXPECT_FALSE(p.get("unclosed", "k").has_value());
    }
    // Unreadable (here: a folder where the file should be): defaults, and no write.
    std::filesystem::create_directory(dir.path() / "folder.ini");
    Profile unreadable(dir / "folder.ini");
    EXPECT_FALSE(unreadable.readable());
    EXPECT_TRUE(unreadable.getBool("Main", "Full Screen", true));
    EXPECT_FALSE(unreadable.write("Main", "Full Screen", "0"));
    EXPECT_FALSE(unreadable.lastError().empty());
}

TEST(Profile, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string before = "[Main]\nFull Screen=1\n";
    std::string file = dir.write("Religion.ini", before);
    Profile p(file);
    bool ok;
    {
        testsupport::FileSizeLimit full(8);
        ok = p.write("Main", "Position", "100,100,740,580");
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(p.lastError().empty());
    EXPECT_EQ(TempDir::read(file), before);
}

TEST(Profile, DefaultPathFollowsXdg) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Profile::defaultPath(), "/tmp/xdg/religion/Religion.ini");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/learner", 1);
    EXPECT_EQ(Profile::defaultPath(), "/home/learner/.config/religion/Religion.ini");
    ::setenv("HOME", home.c_str(), 1);
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}
