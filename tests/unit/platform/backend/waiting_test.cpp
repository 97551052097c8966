#include "platform/backend/fd_waiter.h"
#include "platform/backend/mount_table.h"
#include "support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono;

TEST(FdWaiter, SleepsUntilTheTimeoutOrAReadyDescriptor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    FdWaiter w;
    w.watch(fds[0], POLLIN);
    auto start = steady_clock::now();
    EXPECT_TRUE(w.wait(milliseconds(30)).empty());
    EXPECT_GE(steady_clock::now() - start, milliseconds(25));
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_EQ(w.wait(std::nullopt), (std::vector<int>{fds[0]}));
    w.unwatch(fds[0]);
    EXPECT_TRUE(w.wait(milliseconds(0)).empty());
    close(fds[0]);
    close(fds[1]);
}

TEST(MountTable, ReadsTheTableAgainEachTime) {
    testsupport::TempDir dir;
    std::string path = dir.write("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    MountTable t(path);
    ASSERT_GE(t.fd(), 0);
    auto first = t.read();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1u);
    dir.write("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                           "30 22 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n");
    auto second = t.read();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), 2u) << "each read starts again from the top";
    MountTable missing(dir / "none");
    EXPECT_EQ(missing.fd(), -1);
    EXPECT_FALSE(missing.read());
}
