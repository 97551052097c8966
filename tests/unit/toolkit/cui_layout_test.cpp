// Reading layout files: structure, lookups, names, and hostile input.

#include "cui_bytes.h"
#include "platform/base/text.h"
#include "support/temp_dir.h"
#include "toolkit/cui_layout.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace cuitest;

namespace {

// "TYPE NAME VALUE" of every item, in lookup order.
std::vector<std::string> listing(const CCUILayout& layout) {
    std::vector<std::string> out;
    for (const auto& i : layout.Items())
        out.push_back(i->GetTypeName() + " " + i->GetName() + " " + i->GetValueText());
    return out;
}

} // namespace

TEST(CuiLayout, HandMadeFileLoadsWithItsItemsInLookupOrder) {
    const std::string bytes = handmadeFixture();
    ASSERT_EQ(bytes.size(), 460u);
    testsupport::TempDir dir;
    CCUILayout layout(dir.write("Screen.CUI", bytes));
    ASSERT_TRUE(layout.IsLoaded()) << layout.LoadError();
    EXPECT_EQ(layout.Picture().Width(), 2);
    EXPECT_EQ(layout.Picture().Height(), 2);
    EXPECT_EQ(layout.Picture().BitCount(), 8);
    // The polygon and the unknown class are skipped; ilst comes first, last item first.
    EXPECT_EQ(listing(layout), (std::vector<std::string>{
                                   "rect backdrop 0, 0: 2 x 2",
                                   "string list_font \"Arial\" 12pixels",
                                   "number options -5",
                                   "rect ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 1, 2: 2 x 2",
                                   "rect backdrop 10, 0: 10 x 5",
                               }));

    CCUIRect r;
    ASSERT_TRUE(layout.FindRect("backdrop", r));
    EXPECT_EQ(r.GetRect(), (platform::Rect{0, 0, 2, 2})) << "the ilst rectangle shadows rlst";
    // The 40-character name is stored as its first 31 characters, and a
    // lookup by the whole name is cut the same way.
    EXPECT_TRUE(layout.FindRect("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", r));
    EXPECT_TRUE(layout.FindRect("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ", r));
    EXPECT_FALSE(layout.FindRect("POLY", r));

    const auto* options = layout.FindItem<CCUIInteger>("options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetValue(), -5);
    const auto* font = layout.FindItem<CCUIString>("list_font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetValue(), "\"Arial\" 12pixels");
    // The class must match exactly; names are case-sensitive.
    EXPECT_EQ(layout.FindItem<CCUIString>("options"), nullptr);
    EXPECT_EQ(layout.FindItem<CCUIItem>("backdrop"), nullptr);
    EXPECT_EQ(layout.FindItem<CCUIInteger>("OPTIONS"), nullptr);
    EXPECT_NE(layout.FindItem<CCUIRect>("backdrop"), nullptr);
}

TEST(CuiLayout, PictureOnlyLayoutLoadsAndEveryLookupFails) {
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(cuiFile({chunk("rdib", picture())}))) << layout.LoadError();
    EXPECT_TRUE(layout.IsLoaded());
    EXPECT_TRUE(layout.Items().empty());
    CCUIRect r("KEEP", {1, 2, 3, 4});
    EXPECT_FALSE(layout.FindRect("backdrop", r));
    EXPECT_EQ(r.GetName(), "KEEP");
    EXPECT_EQ(r.GetRect(), (platform::Rect{1, 2, 3, 4}));
    EXPECT_EQ(layout.FindItem<CCUIRect>("backdrop"), nullptr);
}

TEST(CuiLayout, LaterOfTwoEqualNamesWins) {
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(
        cuiFile({chunk("rdib", picture()),
                 list("LIST", "rlst", {rect(1, 1, 2, 2, "A"), rect(5, 5, 9, 9, "A")})})));
    CCUIRect r;
    ASSERT_TRUE(layout.FindRect("A", r));
    EXPECT_EQ(r.GetRect(), (platform::Rect{5, 5, 9, 9}));
}

TEST(CuiLayout, ListsOutOfOrderAreNotFound) {
    // ilst before rlst: rlst is found, and ilst, already passed, is not.
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(cuiFile(
        {chunk("rdib", picture()), list("LIST", "ilst", {item("class CCUIInteger", "N", u32(3))}),
         list("LIST", "rlst", {rect(0, 0, 1, 1, "R")})})));
    EXPECT_EQ(listing(layout), (std::vector<std::string>{"rect R 0, 0: 1 x 1"}));
    // A list before the picture is passed over as well.
    ASSERT_TRUE(layout.LoadData(
        cuiFile({list("LIST", "rlst", {rect(0, 0, 1, 1, "R")}), chunk("rdib", picture())})));
    EXPECT_TRUE(layout.Items().empty());
    // A list nested inside the other is just another chunk there.
    ASSERT_TRUE(layout.LoadData(
        cuiFile({chunk("rdib", picture()), list("LIST", "ilst",
                                                {list("LIST", "rlst", {rect(0, 0, 1, 1, "R")}),
                                                 item("class CCUIInteger", "N", u32(3))})})));
    EXPECT_EQ(listing(layout), (std::vector<std::string>{"number N 3"}));
}

TEST(CuiLayout, LoadReplacesAndClearEmpties) {
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(handmadeFixture()));
    ASSERT_TRUE(layout.LoadData(
        cuiFile({chunk("rdib", picture()), list("LIST", "rlst", {rect(0, 0, 4, 2, "only")})})));
    EXPECT_EQ(listing(layout), (std::vector<std::string>{"rect only 0, 0: 4 x 2"}));
    EXPECT_EQ(layout.Picture().Width(), 4);
    EXPECT_FALSE(layout.LoadData("not a layout"));
    EXPECT_FALSE(layout.IsLoaded());
    EXPECT_TRUE(layout.Items().empty());
    ASSERT_TRUE(layout.LoadData(handmadeFixture()));
    layout.Clear();
    EXPECT_FALSE(layout.IsLoaded());
    EXPECT_TRUE(layout.Items().empty());
}

TEST(CuiLayout, LoadingAgainGivesTheFileAsItIsNow) {
    testsupport::TempDir dir;
    const std::string path = dir.write("screen.cui", handmadeFixture());
    CCUILayout first, second;
    ASSERT_TRUE(first.Load(path));
    // A layout that blackens its transparent pixels writes only its own picture.
    first.Picture().SetTransparentColour(platform::rgb(0, 0, 0), true, true);
    ASSERT_TRUE(second.Load(path));
    EXPECT_EQ(listing(second), listing(first));
    CCUILayout fresh;
    ASSERT_TRUE(fresh.LoadData(handmadeFixture()));
    EXPECT_TRUE(
        std::ranges::equal(second.Picture().GetDib().bits(), fresh.Picture().GetDib().bits()));

    // The file replaced: the next load reads the new one.
    dir.write("screen.cui", cuiFile({chunk("rdib", picture()),
                                     list("LIST", "rlst", {rect(0, 0, 4, 2, "only")})}));
    CCUILayout third;
    ASSERT_TRUE(third.Load(path));
    EXPECT_EQ(listing(third), (std::vector<std::string>{"rect only 0, 0: 4 x 2"}));
    std::filesystem::remove(path);
    CCUILayout gone;
    EXPECT_FALSE(gone.Load(path));
}

TEST(CuiLayout, MissingFileIsRefused) {
    testsupport::TempDir dir;
    CCUILayout layout;
    EXPECT_FALSE(layout.Load(dir / "missing.cui"));
    EXPECT_EQ(layout.LoadError(), "no such file");
}

TEST(CuiLayout, TruncationsRefusedInsideThePictureAndLoadedAfterIt) {
    const std::string whole = handmadeFixture();
    ASSERT_FALSE(whole.empty());
    CCUILayout full;
    ASSERT_TRUE(full.LoadData(whole));
    const std::vector<std::string> all = listing(full);
    const size_t rdib = whole.find("rdib");
    ASSERT_NE(rdib, std::string::npos);
    const size_t pictureEnd = rdib + 8 + (uint8_t(whole[rdib + 4]) | uint8_t(whole[rdib + 5]) << 8);
    CCUILayout layout;
    for (size_t n = 0; n < whole.size(); ++n) {
        const bool loaded = layout.LoadData(whole.substr(0, n));
        if (n < pictureEnd) {
            EXPECT_FALSE(loaded) << "cut to " << n << " bytes";
            continue;
        }
        // Past the picture the rules keep what they read: every item whose
        // chunk had begun, the last one perhaps cut short.
        ASSERT_TRUE(loaded) << "cut to " << n << " bytes: " << layout.LoadError();
        EXPECT_LE(layout.Items().size(), all.size()) << "cut to " << n << " bytes";
    }
}

struct BadLayout {
    const char* what;
    std::string bytes;
};

TEST(CuiLayout, HostileFilesAreRefused) {
    const std::string pic = chunk("rdib", picture());
    platform::test::DibBytes bigTable;
    bigTable.width = 2;
    bigTable.height = 2;
    bigTable.clrUsed = 200; // a table of 800 bytes in a chunk of a few dozen
    bigTable.colors = platform::test::grayTable(2);
    bigTable.bits = std::vector<uint8_t>(8, 0);
    platform::test::DibBytes shortBits = bigTable;
    shortBits.clrUsed = 2;
    shortBits.bits.resize(5);

    const BadLayout cases[] = {
        {"empty file", ""},
        {"not RIFF", chunk("RIFX", "rcui" + pic)},
        {"wrong form type", chunk("RIFF", "rcuj" + pic)},
        {"first chunk a LIST", list("LIST", "rcui", {pic})},
        {"shorter than a RIFF header", std::string("RIFF\x04\0\0\0rc", 10)},
        {"no rdib", cuiFile({list("LIST", "rlst", {rect(0, 0, 1, 1, "R")})})},
        {"rdib size beyond the file", cuiFile({chunk("rdib", picture(), 4000)})},
        {"rdib header claims more bits than the chunk",
         cuiFile({chunk("rdib", shortBits.packed())})},
        {"colour table beyond the chunk", cuiFile({chunk("rdib", bigTable.packed())})},
        {"core header",
         cuiFile({chunk("rdib", std::string("\x0c\0\0\0", 4) + std::string(20, '\1'))})},
    };
    for (const auto& c : cases) {
        CCUILayout layout;
        EXPECT_FALSE(layout.LoadData(c.bytes)) << c.what;
        EXPECT_FALSE(layout.LoadError().empty()) << c.what;
    }
}

TEST(CuiLayout, LongClassNamesAreCutAndSkipped) {
    // A 200-character class name is kept as its first 127 and matches nothing.
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(
        cuiFile({chunk("rdib", picture()),
                 list("LIST", "ilst",
                      {item("class CCUIInteger" + std::string(183, 'x'), "N", u32(1)),
                       item("class CCUIInteger", "M", u32(2))})})))
        << layout.LoadError();
    EXPECT_EQ(listing(layout), (std::vector<std::string>{"number M 2"}));
}

TEST(CuiItem, TypeNamesAndValueTexts) {
    const CCUIItem base("b");
    const CCUIRect rect("r", {10, 20, 110, 70});
    const CCUIInteger number("n", -2147483647 - 1);
    const CCUIString text("s", "Ωμέγα");
    const CCUIRect copy(rect);
    EXPECT_EQ(base.GetTypeName() + "|" + base.GetValueText(), "generic|");
    EXPECT_EQ(rect.GetTypeName() + "|" + rect.GetValueText(), "rect|10, 20: 100 x 50");
    EXPECT_EQ(number.GetTypeName() + "|" + number.GetValueText(), "number|-2147483648");
    EXPECT_EQ(text.GetTypeName() + "|" + text.GetValueText(), "string|Ωμέγα");
    EXPECT_EQ(copy.GetName(), "r");
    EXPECT_EQ(copy.GetRect(), rect.GetRect());
    // Names keep 31 characters of the stored code page: Greek letters are one byte each.
    EXPECT_EQ(CCUIItem(std::string(40, 'x')).GetName(), std::string(31, 'x'));
    std::string greek;
    for (int i = 0; i < 40; ++i)
        greek += "Ω";
    std::string greek31;
    for (int i = 0; i < 31; ++i)
        greek31 += "Ω";
    EXPECT_EQ(CCUIItem(greek).GetName(), greek31);
}

struct KeptLayout {
    const char* what;
    std::string bytes;
    std::vector<std::string> items; // listing(), in lookup order
};

TEST(CuiLayout, FilesTheRulesKeepAreLoaded) {
    // Sizes that claim too much, values cut short by the end of their list or
    // of the file, and counted strings without their zero: the rules read on
    // and keep what they read, the missing bytes of a value reading as zero.
    const std::string pic = chunk("rdib", picture());
    auto withRects = [&](std::string body) { return cuiFile({pic, chunk("LIST", "rlst" + body)}); };
    auto withItems = [&](std::string body) { return cuiFile({pic, chunk("LIST", "ilst" + body)}); };
    const std::string rect0011 = rectBody(0, 0, 1, 1, "").substr(0, 8);
    const std::string longName(65535, 'N');
    const std::string number = item("class CCUIInteger", "N", u32(0x01020304));
    const std::string ilst = "ilst" + number;

    const KeptLayout cases[] = {
        {"RIFF size beyond the file",
         chunk("RIFF", "rcui" + pic + list("LIST", "ilst", {number}),
               int64_t(4 + pic.size() + 8 + ilst.size() + 100)),
         {"number N 16909060"}},
        {"list size ending inside its last value",
         cuiFile({pic, chunk("LIST", ilst, int64_t(ilst.size() - 2))}),
         {"number N 16909060"}},
        {"item larger than its list",
         withItems(chunk("item", counted("class CCUIInteger") + counted("N") + u32(1), 300)),
         {"number N 1"}},
        {"rect larger than its list",
         withRects(chunk("rect", rectBody(0, 0, 1, 1, "R"), 200)),
         {"rect R 0, 0: 1 x 1"}},
        {"rlst larger than the RIFF",
         cuiFile({pic, chunk("LIST", "rlst" + rect(0, 0, 1, 1, "R"), 500)}),
         {"rect R 0, 0: 1 x 1"}},
        {"integer value cut short by the end of the file",
         withItems(item("class CCUIInteger", "N", u16(1))),
         {"number N 1"}},
        {"rect value cut short, an item before it",
         withItems(item("class CCUIInteger", "A", u32(7)) +
                   item("class CCUIRect", "R", u16(5) + u16(6) + u16(7))),
         {"rect R 5, 6: 2 x -6", "number A 7"}},
        {"rect chunk too short for its rectangle",
         withRects(chunk("rect", u16(1) + u16(2))),
         {"rect  1, 2: -1 x -2"}},
        {"string value with another byte where its zero belongs",
         withItems(item("class CCUIString", "S", u16(2) + "abc")),
         {"string S ab"}},
        {"string value ending the file without its zero",
         withItems(item("class CCUIString", "S", u16(3) + "abc")),
         {"string S abc"}},
        {"string value of length 65535",
         withItems(item("class CCUIString", "S", u16(65535) + longName + '\0')),
         {"string S " + longName}},
        {"rect name with another byte where its zero belongs",
         withRects(chunk("rect", rect0011 + u16(3) + "ABCD")),
         {"rect ABC 0, 0: 1 x 1"}},
        {"rect name running past the chunk and the file",
         withRects(chunk("rect", rect0011 + u16(40) + "AB")),
         {"rect AB 0, 0: 1 x 1"}},
        {"65535-length name, chunk short",
         withRects(chunk("rect", rect0011 + u16(65535) + "AB")),
         {"rect AB 0, 0: 1 x 1"}},
        {"65535-length name, all bytes there",
         withRects(chunk("rect", rect0011 + u16(65535) + longName + '\0')),
         {"rect " + std::string(31, 'N') + " 0, 0: 1 x 1"}},
        {"item name running past the chunk and the file",
         withItems(chunk("item", counted("class CCUIInteger") + u16(9) + "ab")),
         {"number ab 0"}},
        {"item class name without its zero (an unknown class, skipped)",
         withItems(chunk("item", u16(5) + "class C")),
         {}},
    };
    for (const auto& c : cases) {
        CCUILayout layout;
        EXPECT_TRUE(layout.LoadData(c.bytes)) << c.what << ": " << layout.LoadError();
        EXPECT_TRUE(layout.IsLoaded()) << c.what;
        EXPECT_EQ(listing(layout), c.items) << c.what;
    }
}

TEST(CuiLayout, LongLookupNamesAreCutLikeStoredNames) {
    const std::string stored40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
    const std::string first31 = stored40.substr(0, 31);
    std::string greek40, greek31;
    for (int i = 0; i < 40; ++i)
        greek40 += i < 31 ? "Ω" : "Ψ";
    for (int i = 0; i < 31; ++i)
        greek31 += "Ω";
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(cuiFile(
        {chunk("rdib", picture()), list("LIST", "rlst", {rect(1, 2, 3, 4, stored40)}),
         list("LIST", "ilst",
              {item("class CCUIInteger", stored40, u32(9)),
               item("class CCUIString", platform::utf8ToCp1253(greek40), counted("g"))})})));
    const struct {
        std::string name;
        bool found;
    } lookups[] = {
        {first31, true},
        {stored40, true},
        {first31 + "5", true},
        {first31 + "anything else at all", true},
        {stored40.substr(0, 30), false},
        {stored40.substr(0, 30) + "x", false},
        {stored40.substr(0, 30) + "x" + stored40.substr(31), false},
    };
    for (const auto& l : lookups) {
        CCUIRect r;
        EXPECT_EQ(layout.FindRect(l.name, r), l.found) << l.name;
        if (l.found) {
            EXPECT_EQ(r.GetRect(), (platform::Rect{1, 2, 3, 4})) << l.name;
        }
        EXPECT_EQ(layout.FindItem<CCUIInteger>(l.name) != nullptr, l.found) << l.name;
    }
    // Greek names are cut at 31 characters of the stored code page too.
    const auto* g = layout.FindItem<CCUIString>(greek40);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetValue(), "g");
    EXPECT_NE(layout.FindItem<CCUIString>(greek31), nullptr);
    EXPECT_EQ(layout.FindItem<CCUIString>(greek31.substr(0, greek31.size() - 2)), nullptr);
}
