#include "fake_system.h"
#include "installer/core/old_control.h"

#include <gtest/gtest.h>

namespace installer::test {
namespace {

struct VersionCase {
    const char* name;
    bool oldExists;
    std::optional<FileVersion> oldVersion;
    std::optional<FileVersion> carriedVersion;
    bool replace;
};

TEST(OldControl, VersionDecision) {
    const FileVersion v64{0x00060004, 0};
    const std::vector<VersionCase> cases = {
        {"old module missing", false, v64, v64, true},
        {"old version unreadable", true, std::nullopt, v64, true},
        {"carried version unreadable", true, v64, std::nullopt, true},
        {"same version", true, v64, v64, false},
        {"older major", true, FileVersion{0x00050009, 0}, v64, true},
        {"older minor", true, FileVersion{0x00060003, 0xFFFFFFFF}, v64, true},
        {"newer build", true, FileVersion{0x00060004, 1}, v64, false},
        {"older build", true, FileVersion{0x00060004, 1}, FileVersion{0x00060004, 2}, true},
        {"newer major", true, FileVersion{0x00070000, 0}, v64, false},
        // The stand-in's 0.0.0.1 replaces nothing but a control of version 0.0.0.0.
        {"stand-in carried", true, FileVersion{0x00000000, 0x00020000}, FileVersion{0, 1}, false},
        {"stand-in carried, version 0.0.0.0 found", true, FileVersion{0, 0}, FileVersion{0, 1},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system;
        if (c.oldExists)
            system.addFile("C:\\Veltro\\VTPlugin.ocx", "old", c.oldVersion);
        system.carriedVersion = c.carriedVersion;
        EXPECT_EQ(shouldReplace(system, "C:\\Veltro\\VTPlugin.ocx"), c.replace);
    }
}

TEST(OldControl, RegisteredPathComesThroughTheClassIdentifier) {
    FakeSystem system;
    EXPECT_EQ(registeredControlPath(system), std::nullopt);
    system.setString(RegistryRoot::ClassesRoot, "Veltro.Veltro\\CLSID", "", "{X}");
    EXPECT_EQ(registeredControlPath(system), std::nullopt);
    system.setString(RegistryRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "", "");
    EXPECT_EQ(registeredControlPath(system), std::nullopt);
    system.setString(RegistryRoot::ClassesRoot, "CLSID\\{X}\\InprocServer32", "", "D:\\v.ocx");
    EXPECT_EQ(registeredControlPath(system), "D:\\v.ocx");
}

TEST(OldControl, DeletesTaskThenControlInTheOldFolderOnly) {
    FakeSystem system;
    system.addFile("D:\\Old\\vttask.exe");
    system.addFile("D:\\Old\\VTPlugin.ocx");
    system.addFile("D:\\Old\\other.dll");
    system.addFile("C:\\Windows\\System32\\VTPlugin.ocx");
    EXPECT_TRUE(deleteOldControlAndTask(system, "D:\\Old\\whatever.ocx"));
    EXPECT_EQ(system.filesIn("D:\\Old\\"), std::vector<std::string>{"d:\\old\\other.dll"});
    EXPECT_TRUE(system.fileExists("C:\\Windows\\System32\\VTPlugin.ocx"));
    EXPECT_EQ(system.events, std::vector<std::string>{"_VTActiveXRegistryWatcherPleaseQuitNow_"});
    EXPECT_TRUE(system.sleeps.empty());
}

struct DeleteCase {
    const char* name;
    int taskFailures;    // -1: no task file
    int controlFailures; // -1: no control file
    bool ok;
    std::size_t sleeps;
};

TEST(OldControl, FourTriesHalfASecondApart) {
    const std::vector<DeleteCase> cases = {
        {"nothing there", -1, -1, true, 0},
        {"task released on the fourth try", 3, -1, true, 3},
        {"task held for more than four tries", 4, 0, false, 4},
        {"control released on the fourth try", 0, 3, true, 3},
        {"control held", -1, 4, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system;
        if (c.taskFailures >= 0)
            system.addFile("D:\\Old\\vttask.exe").failingDeletes = c.taskFailures;
        if (c.controlFailures >= 0)
            system.addFile("D:\\Old\\VTPlugin.ocx").failingDeletes = c.controlFailures;
        EXPECT_EQ(deleteOldControlAndTask(system, "D:\\Old\\VTPlugin.ocx"), c.ok);
        EXPECT_EQ(system.sleeps, std::vector<unsigned>(c.sleeps, 500u));
        if (c.taskFailures == 4) {
            EXPECT_TRUE(system.fileExists("D:\\Old\\VTPlugin.ocx")) << "control kept";
        }
    }
}

TEST(OldControl, PathLimits) {
    FakeSystem system;
    system.addFile("VTPlugin.ocx");
    // No backslash: nothing to delete, which counts as done.
    EXPECT_TRUE(deleteOldControlAndTask(system, "VTPlugin.ocx"));
    EXPECT_TRUE(system.fileExists("VTPlugin.ocx"));
    // A folder that leaves no room for "vttask.exe" within 260 characters.
    EXPECT_FALSE(deleteOldControlAndTask(system, "D:\\" + std::string(248, 'f') + "\\x.ocx"));
    // ... or for "VTPlugin.ocx".
    EXPECT_FALSE(deleteOldControlAndTask(system, "D:\\" + std::string(246, 'f') + "\\x.ocx"));
    EXPECT_TRUE(deleteOldControlAndTask(system, "D:\\" + std::string(244, 'f') + "\\x.ocx"));
}

} // namespace
} // namespace installer::test
