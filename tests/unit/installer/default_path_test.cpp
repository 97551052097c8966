#include "fake_system.h"
#include "installer/core/default_path.h"

#include <gtest/gtest.h>

namespace installer::test {
namespace {

constexpr const char* playerKey = "Software\\Norvane Computer, Inc.\\Veltro";
constexpr const char* windowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";

struct Case {
    const char* name;
    PlatformVersion platform;
    std::optional<std::string> installDir;
    std::optional<std::string> programFiles;
    std::optional<std::string> expected;
};

TEST(DefaultPath, ByPlatformAndRegistry) {
    const std::string pf = "C:\\Program Files";
    const std::vector<Case> cases = {
        {"Windows 95/98", {1, 4}, "D:\\Veltro", pf, "C:\\Windows\\System32\\VTPlugin.ocx"},
        {"Windows NT 4", {2, 4}, "D:\\Veltro", pf, "C:\\Windows\\System32\\VTPlugin.ocx"},
        {"Windows 3.x platform", {0, 4}, "D:\\Veltro", pf, "D:\\Veltro\\VTPlugin.ocx"},
        {"Windows 2000 with player", {2, 5}, "D:\\Veltro", pf, "D:\\Veltro\\VTPlugin.ocx"},
        {"trailing backslash", {2, 6}, "D:\\Veltro\\", pf, "D:\\Veltro\\VTPlugin.ocx"},
        {"trailing slash", {2, 6}, "D:\\Veltro/", pf, "D:\\Veltro/VTPlugin.ocx"},
        {"no player", {2, 10}, std::nullopt, pf, "C:\\Program Files\\Veltro\\VTPlugin.ocx"},
        {"empty install folder", {2, 10}, "", pf, "C:\\Program Files\\Veltro\\VTPlugin.ocx"},
        {"nothing known", {2, 10}, std::nullopt, std::nullopt, std::nullopt},
        {"program files over 250 bytes",
         {2, 10},
         std::nullopt,
         std::string(250, 'p'),
         std::nullopt},
        {"folder too long for the name", {2, 10}, std::string(247, 'd'), pf, std::nullopt},
        {"longest folder that fits",
         {2, 10},
         std::string(246, 'd'),
         pf,
         std::string(246, 'd') + "\\VTPlugin.ocx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system;
        system.platform = c.platform;
        if (c.installDir)
            system.setString(RegistryRoot::LocalMachine, playerKey, "InstallDir", *c.installDir);
        if (c.programFiles)
            system.setString(RegistryRoot::LocalMachine, windowsKey, "ProgramFilesDir",
                             *c.programFiles);
        EXPECT_EQ(defaultDestination(system), c.expected);
    }
}

TEST(DefaultPath, CreatesAMissingFolderOrGivesNone) {
    FakeSystem system;
    system.setString(RegistryRoot::LocalMachine, windowsKey, "ProgramFilesDir", "C:\\Programs");
    ASSERT_FALSE(system.folderExists("C:\\Programs\\Veltro"));
    EXPECT_EQ(defaultDestination(system), "C:\\Programs\\Veltro\\VTPlugin.ocx");
    EXPECT_TRUE(system.folderExists("C:\\Programs\\Veltro"));

    FakeSystem failing;
    failing.setString(RegistryRoot::LocalMachine, windowsKey, "ProgramFilesDir", "C:\\Programs");
    failing.createFolderFails = true;
    EXPECT_EQ(defaultDestination(failing), std::nullopt);
}

} // namespace
} // namespace installer::test
