// The byte layout of .tsi files, which must stay exactly what the original
// wrote so that trail files pass between the two programs unchanged.

#include "content/trail_archive.h"
#include "content/trail_file.h"

#include <gtest/gtest.h>

namespace {

std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string unhex(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i += 3)
        out.push_back(char(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return out;
}

struct Item {
    std::string slide, title;
};

CTrailSaveList listOf(const std::vector<Item>& items) {
    CTrailSaveList trail;
    for (const Item& item : items)
        trail.Add(item.slide, item.title);
    return trail;
}

struct LayoutCase {
    const char* what;
    std::vector<Item> items;
    const char* bytes;
};

TEST(TrailLayout, WritesAndReadsTheOriginalBytes) {
    const LayoutCase cases[] = {
        {"empty trail", {}, "00 00 00 00"},
        {"one item, name abc, empty title", {{"abc", ""}}, "01 00 00 00 03 61 62 63 00"},
        {"Greek title in Windows-1253",
         {{"ASCHCO", "Ναός"}},
         "01 00 00 00 06 41 53 43 48 43 4F 04 CD E1 FC F2"},
        {"two items in order",
         {{"a", "Ά"}, {"b", "ΐ ώ"}},
         "02 00 00 00 01 61 01 A2 01 62 03 C0 20 FE"},
        {"a quote's title",
         {{"CICHCO", "Θ (Quote)"}},
         "01 00 00 00 06 43 49 43 48 43 4F 09 C8 20 28 51 75 6F 74 65 29"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTrailSaveList trail = listOf(c.items);
        EXPECT_EQ(hex(TrailFileBytes(trail)), c.bytes);
        CTrailFileRead read = ReadTrailBytes(unhex(c.bytes), "t.tsi");
        EXPECT_TRUE(read.Complete()) << read.error;
        EXPECT_TRUE(read.items == trail);
        EXPECT_EQ(read.count, uint32_t(c.items.size()));
    }
}

TEST(TrailLayout, StringLengthsTakeTheirPrefixes) {
    struct {
        size_t length;
        const char* prefix;
    } const cases[] = {
        {0, "00"},
        {254, "FE"},
        {255, "FF FF 00"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Greek letters are one byte each on disc and two in UTF-8.
        std::string title;
        for (size_t i = 0; i < c.length; ++i)
            title += i % 2 ? "λ" : "x";
        CTrailSaveList trail = listOf({{"", title}});
        std::string bytes = TrailFileBytes(trail);
        size_t prefixSize = (std::string_view(c.prefix).size() + 1) / 3;
        ASSERT_EQ(bytes.size(), 4 + 1 + prefixSize + c.length);
        EXPECT_EQ(hex(bytes.substr(5, prefixSize)), c.prefix);
        EXPECT_EQ(TrailStringSize(c.length), prefixSize + c.length);
        CTrailFileRead read = ReadTrailBytes(bytes, "t.tsi");
        ASSERT_TRUE(read.Complete()) << read.error;
        EXPECT_EQ(read.items.GetAt(0)->GetTitle(), title);
    }
}

TEST(TrailLayout, ReadsLengthsWrittenInAWiderFormThanNeeded) {
    // Three bytes "hey" with a two-byte and with a four-byte length.
    CTrailFileRead wide = ReadTrailBytes(unhex("01 00 00 00 FF 03 00 68 65 79 00"), "t.tsi");
    ASSERT_TRUE(wide.Complete()) << wide.error;
    EXPECT_EQ(wide.items.GetAt(0)->GetSlideName(), "hey");
    CTrailFileRead wider =
        ReadTrailBytes(unhex("01 00 00 00 FF FF FF 03 00 00 00 68 65 79 00"), "t.tsi");
    ASSERT_TRUE(wider.Complete()) << wider.error;
    EXPECT_EQ(wider.items.GetAt(0)->GetSlideName(), "hey");
}

TEST(TrailLayout, EveryByteOfAStoredTitleComesBackUnchanged) {
    // Bytes 1253 leaves unassigned included: a file made elsewhere is written
    // back as it was read.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    std::string file = unhex("01 00 00 00 01 61 FF 00 01") + all;
    CTrailFileRead read = ReadTrailBytes(file, "t.tsi");
    ASSERT_TRUE(read.Complete()) << read.error;
    EXPECT_EQ(TrailFileBytes(read.items), file);
}

TEST(TrailLayout, ACharacterWindows1253CannotHoldIsWrittenAsAQuestionMark) {
    CTrailSaveList trail = listOf({{"ab", "Ω€→中"}});
    EXPECT_EQ(hex(TrailFileBytes(trail)), "01 00 00 00 02 61 62 04 D9 80 3F 3F");
    CTrailFileRead read = ReadTrailBytes(TrailFileBytes(trail), "t.tsi");
    EXPECT_EQ(read.items.GetAt(0)->GetTitle(), "Ω€??");
}

} // namespace
