#include "fake_system.h"
#include "installer/core/installer_log.h"

#include <gtest/gtest.h>

namespace installer::test {
namespace {

TEST(InstallerLog, WithoutTheLauncherFileNothingIsWritten) {
    FakeSystem system;
    InstallerLog log(system);
    log.printf("Enter\n");
    log.printf("Exit\n");
    EXPECT_FALSE(log.enabled());
    EXPECT_TRUE(system.filesIn("C:\\Temp\\").empty());
    // Disabled for good: the launcher file appearing later changes nothing.
    system.addFile("C:\\Temp\\VTInstallerLauncher.log");
    log.printf("Late\n");
    EXPECT_EQ(system.filesIn("C:\\Temp\\").size(), 1u);
}

TEST(InstallerLog, LinesCarryTheTimePrefixInARandomlyNamedFile) {
    FakeSystem system;
    system.addFile("C:\\Temp\\VTInstallerLauncher.log", "");
    system.now = {2026, 11, 30, 23, 59, 8, 7};
    InstallerLog log(system);
    log.printf("Unregistration failed with error #%ld\n", -2147024891L);
    system.now.milliseconds = 125;
    log.printf("Exit\n");

    EXPECT_EQ(log.path(), "C:\\Temp\\VTPluginInstaller_4242.log");
    ASSERT_EQ(system.seeds, std::vector<unsigned>{8u | 7u});
    ASSERT_NE(system.file(log.path()), nullptr);
    EXPECT_EQ(system.file(log.path())->bytes,
              "[11/30/2026 23:59:08.007] VTPluginInstaller: Unregistration failed with error "
              "#-2147024891\n"
              "[11/30/2026 23:59:08.125] VTPluginInstaller: Exit\n");
}

TEST(InstallerLog, TempFolderWithoutTrailingBackslashAndOverlongMessages) {
    FakeSystem system;
    system.temp = "C:\\Tmp";
    system.addFile("C:\\Tmp\\VTInstallerLauncher.log", "");
    InstallerLog log(system);
    // A message is cut to its 64-byte buffer rather than overrunning it.
    log.printf("%s", std::string(100, 'x').c_str());
    ASSERT_NE(system.file("C:\\Tmp\\VTPluginInstaller_4242.log"), nullptr);
    const std::string& text = system.file("C:\\Tmp\\VTPluginInstaller_4242.log")->bytes;
    EXPECT_EQ(text.substr(text.find(": ") + 2), std::string(63, 'x'));
}

} // namespace
} // namespace installer::test
