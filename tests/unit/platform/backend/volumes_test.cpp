#include "platform/backend/backend_options.h"
#include "platform/backend/drive_table.h"
#include "platform/backend/mount_table.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const char* kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw shared:2 - proc proc rw\n"
    "24 22 0:21 / /sys rw shared:3 - sysfs sysfs rw\n"
    "25 22 0:22 / /run rw shared:4 - tmpfs tmpfs rw\n"
    "26 22 8:2 / /home rw shared:5 - ext4 /dev/sda2 rw\n"
    "27 22 7:0 / /snap/core/1 ro shared:6 - squashfs /dev/loop0 ro\n"
    "28 22 11:0 / /media/user/RELIGION\\040CD ro shared:7 - iso9660 /dev/sr0 ro\n"
    "garbage line\n"
    "29 22 0:40 / /mnt/share rw shared:8 - cifs //server/share rw\n";
}

TEST(MountTable, ParsesMountInfoAndLeavesPseudoFileSystemsOut) {
    auto entries = parseMountInfo(kMountInfo);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[6].mountPoint, "/media/user/RELIGION CD");
    EXPECT_EQ(entries[6].fsType, "iso9660");
    EXPECT_EQ(entries[6].source, "/dev/sr0");
    std::vector<std::string> real;
    for (const auto& e : entries)
        if (!isPseudoMount(e))
            real.push_back(e.mountPoint);
    EXPECT_EQ(real,
              (std::vector<std::string>{"/", "/home", "/media/user/RELIGION CD", "/mnt/share"}));
    EXPECT_TRUE(parseMountInfo(std::string(5000, ' ') + "\n\\\\\\\n").empty());
}

TEST(DriveTable, LettersFromDInMountOrderStableAcrossArrivalsAndRemovals) {
    DriveTable t;
    ASSERT_TRUE(t.pin('E', "/srv/disc"));
    auto entries = parseMountInfo(kMountInfo);
    DriveTable::Change c = t.update(entries);
    // d = /, e pinned, f = /home, g = the CD, h = the share.
    EXPECT_EQ(c.arrived, (1u << 3) | (1u << 5) | (1u << 6) | (1u << 7));
    EXPECT_EQ(t.folderOf('d'), "/");
    EXPECT_EQ(t.folderOf('e'), "/srv/disc");
    EXPECT_EQ(t.folderOf('G'), "/media/user/RELIGION CD");
    EXPECT_EQ(t.typeOf('g'), DriveType::CdRom);
    EXPECT_EQ(t.typeOf('h'), DriveType::Remote);
    EXPECT_EQ(t.typeOf('f'), DriveType::Fixed);
    EXPECT_EQ(t.typeOf('c'), DriveType::NoRootDir);
    EXPECT_EQ(t.toNativePath("g:\\Data\\index.ind"), "/media/user/RELIGION CD/Data/index.ind");
    EXPECT_EQ(t.toNativePath("e:\\"), "/srv/disc");
    EXPECT_EQ(t.toNativePath("q:\\x"), std::nullopt);
    EXPECT_EQ(t.toNativePath("relative\\x"), std::nullopt);

    // The CD goes: only its letter is freed; a new stick takes the lowest free one.
    entries.erase(entries.begin() + 6);
    c = t.update(entries);
    EXPECT_EQ(c.removed, 1u << 6);
    EXPECT_EQ(c.arrived, 0u);
    EXPECT_EQ(t.folderOf('h'), "/mnt/share");
    entries.push_back({"/media/user/STICK", "vfat", "/dev/sdb1"});
    c = t.update(entries);
    EXPECT_EQ(c.arrived, 1u << 6);
    EXPECT_EQ(t.typeOf('g'), DriveType::Removable);
    EXPECT_TRUE(t.update(entries).empty());
}

TEST(DriveTable, PinArgumentsAreChecked) {
    DriveTable t;
    EXPECT_TRUE(t.pinFromArgument("d=/tmp/x"));
    EXPECT_FALSE(t.pinFromArgument("c=/tmp/x")) << "a to c are not the title's";
    EXPECT_FALSE(t.pinFromArgument("d="));
    EXPECT_FALSE(t.pinFromArgument("dd=/x"));
    EXPECT_FALSE(t.pinFromArgument("1=/x"));
}

TEST(BackendOptions, TakesItsOwnOptionsAndLeavesTheRest) {
    std::vector<std::string> args{"--content", "/c",       "--script",  "s.txt",
                                  "--desktop", "1024x768", "--drive",   "d=/disc",
                                  "--drive",   "e=/other", "--profile", "p.ini"};
    BackendOptions o;
    std::string error;
    ASSERT_TRUE(takeBackendOptions(args, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.desktop, (Size{1024, 768}));
    EXPECT_EQ(o.drives, (std::vector<std::string>{"d=/disc", "e=/other"}));
    EXPECT_EQ(args, (std::vector<std::string>{"--content", "/c", "--profile", "p.ini"}));

    for (std::vector<std::string> bad : {std::vector<std::string>{"--desktop", "640"},
                                         {"--desktop", "64x48"},
                                         {"--desktop", "640x480x2"},
                                         {"--drive", "b=/x"},
                                         {"--script"}}) {
        BackendOptions o2;
        EXPECT_FALSE(takeBackendOptions(bad, o2, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}
