// Palette builder, RIFF palette images, the program's palette and the
// palette master with its serfs.

#include "platform/base/files.h"
#include "toolkit/palette_builder.h"
#include "toolkit/palette_image.h"
#include "toolkit/palette_master.h"
#include "toolkit/palette_serf.h"
#include "toolkit/program_resources.h"
#include "toolkit/shared_palette.h"

#include <gtest/gtest.h>

namespace {

using platform::PaletteEntry;
using E = std::vector<PaletteEntry>;

std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Distinct, non-static colours: (i / 256, i % 256, 7).
E distinctColours(int n) {
    E e;
    for (int i = 0; i < n; ++i)
        e.push_back({uint8_t(i / 256 + 1), uint8_t(i % 256), 7, 0});
    return e;
}

TEST(CPaletteBuilder, Kinds) {
    const auto& stock = platform::defaultPalette()->entries();
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kEmpty).GetCount(), 0);
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kSystem).GetCount(), 256);
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kDefault).Entries(), stock);
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kDefaultLow).Entries(),
              E(stock.begin(), stock.begin() + 10));
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kDefaultHigh).Entries(),
              E(stock.begin() + 10, stock.end()));
}

TEST(CPaletteBuilder, Operations) {
    const PaletteEntry r{255, 0, 0, 0}, g{0, 255, 0, 0}, b{0, 0, 255, 0}, k{0, 0, 0, 0};
    const PaletteEntry gFlagged{0, 255, 0, 4};
    const CPaletteBuilder a(E{r, g, b, r}), other(E{gFlagged, k});
    EXPECT_EQ(CPaletteBuilder::Difference(a, other).Entries(), (E{r, b, r}))
        << "flags do not count";
    EXPECT_EQ(CPaletteBuilder::Union(a, other).Entries(), (E{r, g, b, r, gFlagged, k}));
    EXPECT_EQ(CPaletteBuilder::Concat(other, a).Entries(), (E{gFlagged, k, r, g, b, r}));
    CPaletteBuilder dup = CPaletteBuilder::Union(a, other);
    dup.RemoveDuplicates();
    EXPECT_EQ(dup.Entries(), (E{r, g, b, k}));
    const CPaletteBuilder one(E{k}), three(E{r, g, b});
    EXPECT_EQ(CPaletteBuilder::Interleave({&three, &one, &other}).Entries(),
              (E{r, k, gFlagged, g, k, b}));
    CPaletteBuilder f(E{r, g, b});
    f.SetFlags(1, -1, 4);
    EXPECT_EQ(f.Entries()[0].flags, 0);
    EXPECT_EQ(f.Entries()[2].flags, 4);
    f.SetFlags(0, 1, 1);
    EXPECT_EQ(f.Entries()[0].flags, 1);
    EXPECT_EQ(f.Entries()[1].flags, 4);
    ASSERT_TRUE(f.Resize(5));
    EXPECT_EQ(f.Entries()[4], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_FALSE(f.Resize(-1));
    platform::Palette target;
    ASSERT_TRUE(f.WriteTo(target));
    EXPECT_EQ(target.entries(), f.Entries());
}

TEST(PaletteImage, WritesAndReadsBack) {
    const E entries{{1, 2, 3, 4}, {250, 251, 252, 0}, {9, 9, 9, 1}};
    const std::string image = WritePaletteImage(entries);
    ASSERT_EQ(image.size(), 24u + 12u);
    EXPECT_EQ(image.substr(8, 8), "PAL data");
    auto read = ReadPaletteImage(bytesOf(image));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 0x300);
    EXPECT_EQ(read->entries, entries);
    EXPECT_EQ(CountDistinctColours(E{{1, 1, 1, 0}, {1, 1, 1, 4}, {2, 1, 1, 0}}), 2);
}

TEST(PaletteImage, RefusesBadImages) {
    const std::string good = WritePaletteImage(distinctColours(4));
    auto with = [&](size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    struct Case {
        const char* what;
        std::string image;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 20)},
        {"not RIFF", with(0, "RIFX")},
        {"not PAL", with(8, "WAVE")},
        {"no data chunk right after the form type", with(12, "dat ")},
        {"entries cut short", good.substr(0, good.size() - 1)},
        {"count beyond the block", with(22, std::string("\xff\x00", 2))},
        {"count beyond the data chunk", with(16, std::string("\x08\x00\x00\x00", 4))},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadPaletteImage(bytesOf(c.image), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(CPaletteBuilder::FromImage(bytesOf(c.image))) << c.what;
    }
}

TEST(ProgramPalette, KeepsTheTitlesRules) {
    auto resource = ProgramResource("palette", CPaletteMaster::kProgramPaletteId);
    ASSERT_FALSE(resource.empty());
    EXPECT_TRUE(ProgramResource("PALETTE", 287).empty());
    EXPECT_TRUE(ProgramResource("BITMAP", 286).empty());
    auto file = platform::readFile(RELIGION_FIXTURES "/../../src/toolkit/resources/religion.pal");
    ASSERT_TRUE(file);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(resource.data()), resource.size()), *file)
        << "the program carries the repository's palette file";
    auto image = ReadPaletteImage(resource);
    ASSERT_TRUE(image);
    const E& e = image->entries;
    ASSERT_EQ(e.size(), 256u);
    EXPECT_EQ(CountDistinctColours(e), 241);
    EXPECT_EQ(e[239], (PaletteEntry{255, 255, 255, 0}));
    EXPECT_EQ(e[240], (PaletteEntry{255, 0, 255, 0}));
    for (int i = 241; i < 256; ++i)
        EXPECT_EQ(e[size_t(i)], (PaletteEntry{0, 0, 0, 0})) << i;
}

class CPaletteMasterTest : public ::testing::Test {
protected:
    E shared() const { return master.GetSharedPalette()->entries(); }
    E middle() const {
        E all = shared();
        return E(all.begin() + 10, all.end() - 10);
    }
    CPaletteMaster master;
};

TEST_F(CPaletteMasterTest, StartsAsAnIdentityPaletteOfBlackReservedEntries) {
    EXPECT_EQ(CPaletteMaster::Instance(), &master);
    EXPECT_EQ(master.GetMode(), CPaletteMaster::kMerged);
    const auto& stock = platform::defaultPalette()->entries();
    E all = shared();
    ASSERT_EQ(all.size(), 256u);
    EXPECT_EQ(E(all.begin(), all.begin() + 10), E(stock.begin(), stock.begin() + 10));
    EXPECT_EQ(E(all.end() - 10, all.end()), E(stock.begin() + 10, stock.end()));
    for (const auto& e : middle())
        EXPECT_EQ(e, (PaletteEntry{0, 0, 0, platform::kPaletteNoCollapse}));
}

TEST_F(CPaletteMasterTest, SharedPaletteKeepsTheFirst236NonStaticColours) {
    const platform::PalettePtr handle = master.GetSharedPalette();
    master.SetSharedPalette(CPaletteBuilder(distinctColours(300)));
    EXPECT_EQ(master.GetSharedPalette(), handle) << "one palette object all along";
    E m = middle();
    ASSERT_EQ(m.size(), 236u);
    for (size_t i = 0; i < m.size(); ++i) {
        PaletteEntry want = distinctColours(300)[i];
        want.flags = platform::kPaletteNoCollapse;
        ASSERT_EQ(m[i], want) << i;
    }
}

TEST_F(CPaletteMasterTest, ProgramPaletteLosesTheStaticColoursAndTheBlackTail) {
    ASSERT_TRUE(master.InstallProgramPalette());
    EXPECT_EQ(master.GetMode(), CPaletteMaster::kFixed);
    auto image = ReadPaletteImage(ProgramResource("PALETTE", 286));
    // Entry 0 is black, 239 white, 240 magenta, 241 on black: 238 colours
    // remain, of which the first 236 are kept.
    E m = middle();
    for (size_t i = 0; i < m.size(); ++i) {
        PaletteEntry want = image->entries[i + 1];
        want.flags = platform::kPaletteNoCollapse;
        ASSERT_EQ(m[i], want) << i;
    }
}

// A serf with settable answers that records what the master asks of it.
class TestSerf : public CPaletteSerf {
public:
    TestSerf(int mode, int priority, E colours, bool active = true)
        : mode_(mode), priority_(priority), active_(active),
          palette_(CSharedPalette::Create(std::move(colours))) {}
    bool IsActive() const override { return active_; }
    int GetPaletteMode() const override { return mode_; }
    int GetPalettePriority() const override { return priority_; }
    CSharedPalette* GetSerfPalette() const override { return palette_.get(); }
    void OnBeforeRealize() override { ++realizes; }
    int realizes = 0;

private:
    int mode_, priority_;
    bool active_;
    CSharedPaletteRef palette_;
};

PaletteEntry c(uint8_t v) {
    return {v, 1, 2, 0};
}
PaletteEntry nc(uint8_t v) {
    return {v, 1, 2, platform::kPaletteNoCollapse};
}

TEST_F(CPaletteMasterTest, MergedRebuildInterleavesContributionsAfterAdditions) {
    TestSerf low(0, 1, {c(10), c(11), c(12)});
    TestSerf high(0, 5, {c(20), c(10)});
    TestSerf adds(1, 0, {c(30), c(31)});
    TestSerf asleep(1, 9, {c(40)}, false);
    EXPECT_EQ(master.GetSerfCount(), 4);
    master.Rebuild();
    E m = middle();
    // Additions first, then contributions by priority taken in turn, duplicates dropped.
    EXPECT_EQ(E(m.begin(), m.begin() + 6), (E{nc(30), nc(31), nc(20), nc(10), nc(11), nc(12)}));
    EXPECT_EQ(m[6], (PaletteEntry{0, 0, 0, platform::kPaletteNoCollapse}));
}

TEST_F(CPaletteMasterTest, ExclusiveSerfDecidesAlone) {
    TestSerf add(1, 0, {c(30)});
    TestSerf second(2, 1, {c(50), c(50)});
    TestSerf first(2, 7, {c(60), c(61), c(60)});
    master.Rebuild();
    E m = middle();
    EXPECT_EQ(E(m.begin(), m.begin() + 4), (E{nc(60), nc(61), nc(60), PaletteEntry{0, 0, 0, 4}}));
}

TEST_F(CPaletteMasterTest, LeavingSerfMakesTheMasterRebuild) {
    auto serf = std::make_unique<TestSerf>(1, 0, E{c(77)});
    master.Rebuild();
    EXPECT_EQ(middle()[0], nc(77));
    serf.reset();
    EXPECT_EQ(master.GetSerfCount(), 0);
    EXPECT_EQ(middle()[0], (PaletteEntry{0, 0, 0, 4}));
}

TEST_F(CPaletteMasterTest, RealisingNeedsAContextAndWaitsForTheLock) {
    // The context outlives the serfs: a serf leaving makes the master realise.
    platform::Surface screen(8, 8);
    platform::DeviceContext frame(screen);
    TestSerf serf(0, 0, {c(1)});
    TestSerf idle(0, 0, {c(2)}, false);
    EXPECT_FALSE(master.Realize());
    EXPECT_EQ(serf.realizes, 0);
    master.SetMainContext(&frame);
    master.SetMode(CPaletteMaster::kFixed);
    {
        CPaletteMaster::UpdateLock outer(master);
        {
            CPaletteMaster::UpdateLock inner(master);
            master.Rebuild();
            EXPECT_FALSE(master.OnQueryNewPalette());
            master.OnPaletteChanged(false);
        }
        EXPECT_EQ(serf.realizes, 0) << "nothing while a lock is held";
    }
    EXPECT_EQ(serf.realizes, 1) << "the last lock to go realises once";
    EXPECT_EQ(idle.realizes, 0) << "inactive serfs are left out";
    { CPaletteMaster::UpdateLock quiet(master, true); }
    EXPECT_EQ(serf.realizes, 1);
    EXPECT_TRUE(master.OnQueryNewPalette());
    master.OnPaletteChanged(true);
    EXPECT_EQ(serf.realizes, 2) << "a minimised frame does not realise";
    master.OnPaletteChanged(false);
    EXPECT_EQ(serf.realizes, 3);
    EXPECT_EQ(frame.palette(), nullptr) << "the old palette is selected back";
    // The shared palette became the foreground palette of the display.
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kSystem).Entries()[10 + 10].flags, 0);
    EXPECT_EQ(CPaletteBuilder(CPaletteBuilder::kSystem).Entries()[10], shared()[0]);
}

TEST(CPaletteSerf, WithoutAMasterNothingHappens) {
    ASSERT_EQ(CPaletteMaster::Instance(), nullptr);
    TestSerf serf(0, 0, {c(1)});
    EXPECT_EQ(serf.realizes, 0);
}

} // namespace
