#include "platform/base/riff.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// RIFF/test { aaaa(3 bytes, padded) LIST/lst1 { bbbb(4) bbbb(1) } cccc(2) }
std::string sample() {
    RiffWriter w;
    size_t riff = w.beginChunk(kRiffId, fourcc("test"));
    size_t a = w.beginChunk(fourcc("aaaa"));
    w.write("xyz");
    w.endChunk(a);
    size_t list = w.beginChunk(kListId, fourcc("lst1"));
    size_t b1 = w.beginChunk(fourcc("bbbb"));
    w.writeU32(0x01020304);
    w.endChunk(b1);
    size_t b2 = w.beginChunk(fourcc("bbbb"));
    w.write("!");
    w.endChunk(b2);
    w.endChunk(list);
    size_t c = w.beginChunk(fourcc("cccc"));
    w.writeU16(0xBEEF);
    w.endChunk(c);
    w.endChunk(riff);
    return w.data();
}

} // namespace

TEST(Riff, WriterPadsAndSizesChunks) {
    std::string d = sample();
    ASSERT_EQ(d.size() % 2, 0u);
    EXPECT_EQ(d.substr(0, 4), "RIFF");
    EXPECT_EQ(d.substr(8, 4), "test");
    // aaaa: size 3, then the pad byte.
    EXPECT_EQ(d.substr(12, 4), "aaaa");
    EXPECT_EQ(uint8_t(d[16]), 3);
    EXPECT_EQ(d.substr(20, 4), std::string("xyz\0", 4));
    uint32_t riffSize = uint8_t(d[4]) | uint8_t(d[5]) << 8;
    EXPECT_EQ(riffSize, d.size() - 8);
}

TEST(Riff, DescendFindsChunksInOrderWithinTheirParent) {
    RiffReader r(sample());
    auto riff = r.descend(nullptr, kRiffId, fourcc("test"));
    ASSERT_TRUE(riff);
    auto list = r.descend(&*riff, kListId, fourcc("lst1")); // steps over aaaa
    ASSERT_TRUE(list);
    auto b = r.descend(&*list, fourcc("bbbb"));
    ASSERT_TRUE(b);
    EXPECT_EQ(r.readU32(), 0x01020304u);
    ASSERT_TRUE(r.ascend(*b));
    b = r.descend(&*list, fourcc("bbbb"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size, 1u);
    ASSERT_TRUE(r.ascend(*b));
    EXPECT_FALSE(r.descend(&*list, fourcc("bbbb"))); // the list is done...
    EXPECT_FALSE(r.descend(&*list, fourcc("cccc"))); // ...and cccc is outside it
    ASSERT_TRUE(r.ascend(*list));
    auto c = r.descend(&*riff, fourcc("cccc"));
    ASSERT_TRUE(c);
    EXPECT_EQ(r.readU16(), 0xBEEF);
    // A chunk that stands before the position is not found again.
    ASSERT_TRUE(r.ascend(*c));
    EXPECT_FALSE(r.descend(&*riff, fourcc("aaaa")));
    // A wrong form type is stepped over like any other chunk.
    RiffReader r2(sample());
    EXPECT_FALSE(r2.descend(nullptr, kRiffId, fourcc("rcui")));
    EXPECT_EQ(r2.tell(), 0u);
}

TEST(Riff, LyingSizesNeverReadPastTheData) {
    std::string d = sample();
    struct Case {
        const char* what;
        std::string data;
    };
    std::string huge = d;
    huge[16] = '\xFF', huge[17] = '\xFF', huge[18] = '\xFF', huge[19] = '\x7F'; // aaaa claims 2 GB
    const Case cases[] = {
        {"truncated in a header", d.substr(0, 14)},
        {"truncated in the data", d.substr(0, 30)},
        {"a chunk size beyond the file", huge},
        {"empty", ""},
        {"LIST without its type", std::string("LIST\x02\0\0\0ab", 10)},
    };
    for (const Case& c : cases) {
        RiffReader r(c.data);
        auto riff = r.descend(nullptr, kRiffId);
        if (!riff)
            continue;
        // Walk everything; nothing may crash or read out of bounds.
        while (auto ch = r.descend(&*riff)) {
            char buf[64];
            size_t want = std::min<size_t>(ch->size, sizeof buf);
            size_t got = r.read(buf, want);
            EXPECT_LE(got, want) << c.what;
            if (!r.ascend(*ch))
                break;
        }
        EXPECT_LE(r.tell(), c.data.size()) << c.what;
    }
    RiffReader r(huge);
    auto riff = r.descend(nullptr, kRiffId);
    ASSERT_TRUE(riff);
    auto a = r.descend(&*riff, fourcc("aaaa"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(r.ascend(*a));
    EXPECT_FALSE(r.descend(&*riff, kListId)); // the lie hides what follows
    EXPECT_FALSE(r.view(r.size() - 2, 3));
    EXPECT_TRUE(r.view(r.size() - 2, 2));
}
