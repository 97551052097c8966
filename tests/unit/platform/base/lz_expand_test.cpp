#include "platform/base/lz_expand.h"
#include "support/temp_dir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

using namespace platform;
using testsupport::TempDir;

namespace {

const std::string kFixtures = std::string(RELIGION_FIXTURES) + "/szdd/";

std::string header(uint32_t length, char method = 'A') {
    std::string h("SZDD\x88\xF0\x27\x33", 8);
    h += method;
    h += '\0';
    for (int i = 0; i < 4; ++i)
        h += char((length >> (8 * i)) & 0xFF);
    return h;
}

// SZDD of literals only: each flag byte 0xFF announces eight plain bytes.
std::string literalSzdd(std::string_view data, uint32_t statedLength) {
    std::string out = header(statedLength);
    for (size_t i = 0; i < data.size(); i += 8) {
        out += '\xFF';
        out += data.substr(i, 8);
    }
    return out;
}

std::string someBytes(size_t n) {
    std::mt19937 random(11);
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += char(i % 7 == 0 ? random() & 0xFF : "επανάληψη "[i % 10]);
    return s;
}

} // namespace

TEST(LzExpand, MscompressFixtureExpandsToTheOriginal) {
    std::string original = TempDir::read(kFixtures + "page.htm");
    std::string packed = TempDir::read(kFixtures + "page.ht_");
    ASSERT_FALSE(original.empty());
    ASSERT_TRUE(isSzdd(packed));
    ASSERT_LT(packed.size(), original.size() / 2);
    EXPECT_EQ(expandSzdd(packed), original);

    TempDir dir;
    ExpandResult r = expandingCopy(kFixtures + "PAGE.HT_", dir / "page.html");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.expanded);
    EXPECT_EQ(TempDir::read(dir / "page.html"), original);
}

// Made afresh where Debian's mscompress is installed: longer and less regular
// data than the fixture, so that matches reach back across the whole window.
// (mscompress 0.4 writes files under 16 bytes wrongly, so none are tried.)
TEST(LzExpand, MscompressMadeNow) {
    if (std::system("command -v mscompress >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mscompress is not installed";
    TempDir dir;
    for (size_t size : {size_t(16), size_t(4113), size_t(200000)}) {
        std::string data = someBytes(size);
        std::string name = "f" + std::to_string(size) + ".txt";
        dir.write(name, data);
        ASSERT_EQ(std::system(("cd '" + dir.str() + "' && mscompress " + name).c_str()), 0);
        ExpandResult r = expandingCopy(dir / (name + "_"), dir / "out");
        ASSERT_TRUE(r.ok) << size << ": " << r.error;
        EXPECT_TRUE(r.expanded);
        EXPECT_EQ(TempDir::read(dir / "out"), data) << size;
    }
}

TEST(LzExpand, OtherFilesAreCopiedUnchanged) {
    TempDir dir;
    for (const std::string& data :
         {std::string(), std::string("<html>plain</html>"), std::string("SZDD\x88\xF0", 6),
          std::string("SZ \x88\xF0\x27\x33\xD1 qbasic", 16)}) {
        std::string src = dir.write("in.htm", data);
        dir.write("out.htm", "old content");
        ExpandResult r = expandingCopy(src, dir / "out.htm");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_FALSE(r.expanded);
        EXPECT_EQ(TempDir::read(dir / "out.htm"), data);
    }
}

TEST(LzExpand, HandMadeLiteralStream) {
    std::string data = "Καλημέρα";
    EXPECT_EQ(expandSzdd(literalSzdd(data, uint32_t(data.size()))), data);
    EXPECT_EQ(expandSzdd(header(0)), "");
}

TEST(LzExpand, DamagedFilesFailAndLeaveTheDestinationAlone) {
    const std::string data = someBytes(1000);
    struct Case {
        std::string name;
        std::string file;
        std::string reason;
    };
    std::string cut = literalSzdd(data, 1000);
    cut.resize(cut.size() / 2);
    const Case cases[] = {
        {"header states more", literalSzdd(data, 1001), "header states 1001"},
        {"header states less", literalSzdd(data, 999), "past the 999 bytes"},
        {"header states 4 GB", literalSzdd(data, 0xFFFFFFFFu), "header states 4294967295"},
        {"data cut short", cut, "header states 1000"},
        {"header cut short", header(10).substr(0, 12), "header is cut short"},
        {"unknown method", header(3, 'B') + "abc", "unknown SZDD compression method"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string why;
        auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(expandSzdd(c.file, &why).has_value()) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;

        std::string src = dir.write("bad.ht_", c.file);
        dir.write("out.htm", "kept");
        ExpandResult r = expandingCopy(src, dir / "out.htm");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(src), std::string::npos) << r.error;
        EXPECT_TRUE(r.sourceFailed) << c.name;
        EXPECT_EQ(TempDir::read(dir / "out.htm"), "kept") << c.name;
    }
}

TEST(LzExpand, UnreadableSourceOrUnwritableDestination) {
    TempDir dir;
    ExpandResult r = expandingCopy(dir / "missing.htm", dir / "out.htm");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "cannot read " + (dir / "missing.htm"));
    EXPECT_TRUE(r.sourceFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.htm"));

    std::string src = dir.write("in.htm", "page");
    r = expandingCopy(src, dir / "no/such/folder/out.htm");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no/such/folder"), std::string::npos) << r.error;
    EXPECT_FALSE(r.sourceFailed) << "the page was read; writing it failed";

    r = expandingCopy(dir.str(), dir / "out.htm"); // a folder is not a page
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.sourceFailed);
}
