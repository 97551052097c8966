// Decoded files kept for the next reader: a file changed or removed is read
// afresh, and the least recently used go once the budget is spent.

#include "platform/base/decoded_cache.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace platform;

FileStamp stampOf(const std::string& name, uint64_t size) {
    return {name, size, 1};
}

TEST(DecodedCache, AFileThatChangedOrWentIsReadAfresh) {
    testsupport::TempDir dir;
    const std::string path = dir.write("Pic.bmp", "four");
    auto stamp = fileStamp(dir / "PIC.BMP"); // found as the file layer finds it
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->size, 4u);
    DecodedCache<std::string> cache(1000);
    cache.put(*stamp, std::make_shared<const std::string>("decoded"), 10);
    ASSERT_TRUE(cache.find(*fileStamp(path)));

    dir.write("Pic.bmp", "longer"); // another size
    auto changed = fileStamp(path);
    ASSERT_TRUE(changed);
    EXPECT_EQ(cache.find(*changed), nullptr);
    EXPECT_EQ(cache.size(), 0u) << "the stale entry is dropped";

    // The same size, another time of modification.
    cache.put(*changed, std::make_shared<const std::string>("again"), 10);
    auto later = std::filesystem::last_write_time(path) + std::chrono::seconds(5);
    std::filesystem::last_write_time(path, later);
    EXPECT_EQ(cache.find(*fileStamp(path)), nullptr);

    std::filesystem::remove(path);
    EXPECT_FALSE(fileStamp(path));
    EXPECT_FALSE(fileStamp(dir.str())) << "a folder has no stamp";
}

TEST(DecodedCache, KeepsTheRecentlyUsedWithinItsBudget) {
    DecodedCache<int> cache(100);
    cache.put(stampOf("a", 1), std::make_shared<const int>(1), 40);
    cache.put(stampOf("b", 1), std::make_shared<const int>(2), 40);
    ASSERT_TRUE(cache.find(stampOf("a", 1))); // a is now the more recent
    cache.put(stampOf("c", 1), std::make_shared<const int>(3), 40);
    EXPECT_TRUE(cache.find(stampOf("a", 1)));
    EXPECT_FALSE(cache.find(stampOf("b", 1)));
    EXPECT_TRUE(cache.find(stampOf("c", 1)));
    EXPECT_EQ(cache.bytesUsed(), 80u);

    cache.put(stampOf("huge", 1), std::make_shared<const int>(4), 101);
    EXPECT_FALSE(cache.find(stampOf("huge", 1)));
    EXPECT_EQ(cache.bytesUsed(), 80u) << "a value past the whole budget costs nothing";

    // A value held by a reader outlives its eviction.
    auto held = cache.find(stampOf("a", 1));
    cache.put(stampOf("d", 1), std::make_shared<const int>(5), 100);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*held, 1);
}

} // namespace
