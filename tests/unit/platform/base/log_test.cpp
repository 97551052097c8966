#include "platform/base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempDir;

namespace {

// Every case leaves the log off, as the other tests expect it.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override { stopLog(); }
    TempDir dir;
};

TEST_F(LogTest, WritesOnlyTheChannelsAskedFor) {
    struct Case {
        const char* channels;
        const char* expected;
    };
    const Case cases[] = {
        {"", "[content] a\n[layout] b\n[web] c\n"},
        {"all", "[content] a\n[layout] b\n[web] c\n"},
        {"layout", "[layout] b\n"},
        {"content,web", "[content] a\n[web] c\n"},
        {",web,,", "[web] c\n"},
        {"media", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        std::string path = dir / "log.txt", error;
        ASSERT_TRUE(startLog({path, c.channels}, error)) << error;
        EXPECT_EQ(logging("layout"), std::string(c.expected).find("[layout]") != std::string::npos);
        logLine("content", "a");
        logLine("layout", "b");
        logLine("web", "c");
        stopLog();
        EXPECT_EQ(TempDir::read(path), c.expected);
    }
}

TEST_F(LogTest, OffWritesNothingAndABadFileKeepsItOff) {
    std::string path = dir / "log.txt", error;
    ASSERT_TRUE(startLog({path, ""}, error));
    logLine("content", "first run");
    stopLog();
    EXPECT_FALSE(logging("content"));
    logLine("content", "after the end");
    EXPECT_EQ(TempDir::read(path), "[content] first run\n");

    // A restart replaces the file.
    ASSERT_TRUE(startLog({path, ""}, error));
    logLine("web", "second run");
    EXPECT_EQ(TempDir::read(path), "[web] second run\n") << "each line is flushed at once";

    EXPECT_FALSE(startLog({dir / "no/such/folder/log.txt", ""}, error));
    EXPECT_NE(error.find("no/such/folder/log.txt"), std::string::npos) << error;
    EXPECT_FALSE(logging("web"));
    logLine("web", "lost");
    EXPECT_EQ(TempDir::read(path), "[web] second run\n");
}

} // namespace
