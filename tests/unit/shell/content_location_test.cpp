#include "shell/content_location.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

const char* kMap = "[Info]\n"
                   "Test File=lotus.bmp\n"
                   "[root]\n"
                   ".bmp=pics\n"
                   ".avi=video\n"
                   "as=aspects\n"
                   "ci=issues\\quotes\n"
                   "[root.pics]\n"
                   "a-m=am\n"
                   "[root.aspects]\n"
                   "ch=chr\n"
                   "[root.aspects.chr]\n"
                   ".*=any\n"
                   "[root.issues\\quotes]\n"
                   "x-ray=never\n"
                   "[root.video]\n";

class ContentLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        location.SetProgramFolder(dir / "prog");
        dir.write("prog/path.inf", kMap);
        ASSERT_TRUE(location.LoadPathMap());
        location.SetBasePath(dir / "disc");
        location.SetRapidPath(dir / "fast");
    }
    std::string base() const { return dir / "disc/"; }

    testsupport::TempDir dir;
    CContentLocation location;
};

TEST_F(ContentLocationTest, ResolutionRules) {
    struct Case {
        const char* name;
        const char* relative;
    } cases[] = {
        {"Lotus.BMP", "pics/l/lotus.bmp"}, // extension, then range; the walk stops at root.pics.l
        {"zebra.bmp", "pics/zebra.bmp"},   // no rule of root.pics matches
        {"d:\\art\\Lotus.bmp", "pics/l/lotus.bmp"},     // drive and folder ignored
        {"ASCHWO1.txt", "aspects/chr/any/aschwo1.txt"}, // prefix, prefix, then ".*"
        {"asBU.txt", "aspects/asbu.txt"},
        {"ciSI.txt", "issues/quotes/cisi.txt"}, // a value with a backslash; x-ray matches nothing
        {"intro.avi", "video/intro.avi"},       // root.video exists but has no lines
        {"readme", "readme"},                   // no rule matches a name without an extension
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(location.RelativeContentPath(c.name), c.relative);
        EXPECT_EQ(location.ResolveContentPath(c.name, true), base() + c.relative);
    }
}

TEST_F(ContentLocationTest, RulesTriedInFileOrderFirstMatchWins) {
    dir.write("order.inf", "[root]\nas=first\n.txt=second\nasch=third\n");
    ASSERT_TRUE(location.LoadPathMap(dir / "order.inf", base(), base()));
    EXPECT_EQ(location.RelativeContentPath("asch.txt"), "first/asch.txt");
    EXPECT_EQ(location.RelativeContentPath("b.txt"), "second/b.txt");
}

TEST_F(ContentLocationTest, RapidPreferredForExistingFilesOnly) {
    dir.write("fast/pics/l/lotus.bmp", "x");
    dir.write("disc/pics/l/lotus.bmp", "x");
    EXPECT_EQ(location.ResolveContentPath("LOTUS.BMP", true), dir / "fast/pics/l/lotus.bmp");
    EXPECT_EQ(location.ResolveContentPath("LOTUS.BMP", false), dir / "disc/pics/l/lotus.bmp");
    EXPECT_EQ(location.ResolveContentPath("mango.bmp", true), dir / "disc/pics/m/mango.bmp");
}

TEST_F(ContentLocationTest, FoldersKeepTheirCaseAndGetASeparator) {
    location.SetBasePath(dir / "Disc\\Sub");
    EXPECT_EQ(location.BasePath(), dir / "Disc/Sub/");
    EXPECT_EQ(location.ResolveContentPath("A.BMP", false), dir / "Disc/Sub/pics/a/a.bmp");
    location.SetBasePath(std::nullopt);
    EXPECT_EQ(location.BasePath(), dir / "prog/");
    location.SetRapidPath("");
    EXPECT_EQ(location.RapidPath(), dir / "prog/");
}

TEST_F(ContentLocationTest, RapidDefaultsToTheProgramFolder) {
    ASSERT_TRUE(location.LoadPathMap(std::nullopt, dir / "disc", std::nullopt));
    dir.write("prog/pics/l/lotus.bmp", "x");
    dir.write("disc/pics/l/lotus.bmp", "x");
    EXPECT_EQ(location.ResolveContentPath("lotus.bmp", true), dir / "prog/pics/l/lotus.bmp");
}

TEST_F(ContentLocationTest, PresenceNeedsTheTestFileInTheBaseFolder) {
    EXPECT_FALSE(location.IsContentPresent());
    dir.write("fast/pics/l/lotus.bmp", "x"); // the rapid folder is not asked
    EXPECT_FALSE(location.IsContentPresent());
    dir.write("disc/PICS/L/Lotus.bmp", "x"); // found whatever the case on disk
    EXPECT_TRUE(location.IsContentPresent());

    for (const char* map : {"[root]\n.bmp=pics\n", "[Info]\nTest File=\n"}) {
        dir.write("other.inf", map);
        ASSERT_TRUE(location.LoadPathMap(dir / "other.inf", dir / "disc", dir / "fast"));
        EXPECT_FALSE(location.IsContentPresent()) << map;
    }
}

TEST_F(ContentLocationTest, LoadPathMapChangesNothingOnFailure) {
    EXPECT_FALSE(location.LoadPathMap(dir / "missing.inf", "/elsewhere", "/elsewhere"));
    EXPECT_FALSE(location.PathMapError().empty());
    dir.write("broken.inf", "[root\n.bmp=x\n");
    EXPECT_FALSE(location.LoadPathMap(dir / "broken.inf", "/elsewhere", "/elsewhere"));
    EXPECT_FALSE(location.LoadPathMap(dir.str(), "/elsewhere", "/elsewhere")); // a folder
    EXPECT_EQ(location.BasePath(), base());
    EXPECT_EQ(location.PathMapPath(), dir / "prog/path.inf");
    EXPECT_EQ(location.RelativeContentPath("a.bmp"), "pics/a/a.bmp");
}

TEST_F(ContentLocationTest, HostileMapsEndTheWalk) {
    // A thousand nested sections, each a step deeper.
    std::string deep = "[root]\n.txt=a\n";
    std::string section = "root.a";
    for (int i = 0; i < 1000; ++i) {
        deep += "[" + section + "]\n.*=a\n";
        section += ".a";
    }
    dir.write("deep.inf", deep);
    ASSERT_TRUE(location.LoadPathMap(dir / "deep.inf", base(), base()));
    std::string relative = location.RelativeContentPath("x.txt");
    EXPECT_EQ(relative.size(), 1001u * 2 + 5);

    // A self-feeding rule, a rule without '=', a long value, one-letter keys,
    // and names with characters above 127. The map is stored in the Greek
    // code page: "\xe1-\xf9" is the range alpha to omega.
    dir.write("odd.inf", "[root]\nno rule here\n.*=a\n[root.a]\n.*=a\nx=" + std::string(300, 'v') +
                             "\n[root.a.a]\nq=z\n\xe1-\xf9=g\n");
    ASSERT_TRUE(location.LoadPathMap(dir / "odd.inf", base(), base()));
    EXPECT_EQ(location.RelativeContentPath("q.txt"), "a/a/z/q.txt");
    EXPECT_EQ(location.RelativeContentPath("μέλι.txt"), "a/a/μ/μέλι.txt");
    EXPECT_EQ(location.RelativeContentPath("\xff\xfe.txt"), "a/a/\xff\xfe.txt");

    dir.write("long.inf", "[root]\nx=" + std::string(300, 'v') + "\n");
    ASSERT_TRUE(location.LoadPathMap(dir / "long.inf", base(), base()));
    EXPECT_EQ(location.RelativeContentPath("xa.txt"), std::string(128, 'v') + "/xa.txt");
}

TEST(ContentLocationProcess, IsTheContentPathsOfTheScreens) {
    const CContentPaths& paths = ::ContentLocation();
    ::ContentLocation().SetBasePath("/content");
    EXPECT_EQ(paths.ResolveContentPath("x.bmp", false), ResolveContentPath("x.bmp", false));
    EXPECT_EQ(ResolveContentPath("x.bmp", false).rfind("/content/", 0), 0u);
}

} // namespace
