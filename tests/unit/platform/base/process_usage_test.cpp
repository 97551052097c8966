#include "platform/base/process_usage.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

TEST(ProcessUsage, SeesAFileOpenedAndMemoryTouched) {
    auto before = readProcessUsage();
    ASSERT_TRUE(before);
    EXPECT_GT(before->residentKiB, 0);
    EXPECT_GE(before->openFiles, 3) << "standard input, output and error";

    std::FILE* f = std::fopen("/proc/self/statm", "r");
    ASSERT_NE(f, nullptr);
    auto opened = readProcessUsage();
    std::fclose(f);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->openFiles, before->openFiles + 1);
    EXPECT_EQ(readProcessUsage()->openFiles, before->openFiles);

    constexpr size_t kBytes = 64u << 20;
    auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    auto touched = readProcessUsage();
    ASSERT_TRUE(touched);
    EXPECT_GT(touched->residentKiB, before->residentKiB + 32 * 1024);
    EXPECT_EQ(block[kBytes - 1], 1);
}
