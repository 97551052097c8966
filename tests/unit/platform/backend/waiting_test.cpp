#include "platform/backend/drive_table.h"
#include "platform/backend/fd_waiter.h"
#include "platform/backend/mount_table.h"
#include "platform/backend/mount_watcher.h"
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

TEST(MountWatcher, ReportsWhatCameAndWentOnlyWhenTheTableWasReady) {
    testsupport::TempDir dir;
    const std::string root = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    const std::string cd = "30 22 11:0 / " + (dir / "cd") + " ro - iso9660 /dev/sr0 ro\n";
    std::string path = dir.write("mountinfo", root + cd);
    FdWaiter waiter;
    MountWatcher watcher(waiter);
    EXPECT_FALSE(watcher.watching());
    EXPECT_FALSE(watcher.check({}));
    auto table = std::make_unique<MountTable>(path);
    int fd = table->fd();
    ASSERT_GE(fd, 0);
    watcher.watch(std::move(table));
    ASSERT_TRUE(watcher.watching());
    // The drive table took both volumes at once, without a report: the root
    // is d, the disc e.
    ASSERT_EQ(driveTable().folderOf('e'), dir / "cd");

    dir.write("mountinfo", root);
    EXPECT_FALSE(watcher.check({fd + 1})) << "another descriptor was ready";
    auto gone = watcher.check({fd});
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->kind, InputEvent::Kind::VolumeChange);
    EXPECT_EQ(gone->removed, 1u << 4);
    EXPECT_EQ(gone->arrived, 0u);
    EXPECT_FALSE(watcher.check({fd})) << "nothing changed since";

    dir.write("mountinfo", root + cd);
    auto back = watcher.check({fd});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->arrived, 1u << 4);

    watcher.watch(nullptr);
    EXPECT_FALSE(watcher.watching());
    dir.write("mountinfo", root);
    EXPECT_FALSE(watcher.check({fd}));
}
