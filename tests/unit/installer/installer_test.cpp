#include "fake_system.h"
#include "installer/core/installer.h"

#include <gtest/gtest.h>

namespace installer::test {
namespace {

constexpr const char* dest = "C:\\Program Files\\Veltro\\VTPlugin.ocx";
constexpr const char* oldControl = "D:\\Old\\VTPlugin.ocx";
constexpr const char* record =
    "Software\\Norvane Computer, Inc.\\Veltro\\Installed Files\\VTPlugin.ocx";
constexpr const char* logPath = "C:\\Temp\\VTPluginInstaller_4242.log";
const FileVersion olderVersion{0x00060003, 0};
const FileVersion sameVersion{0x00060004, 0};

class InstallerTest : public ::testing::Test {
protected:
    InstallerTest() {
        system.addFolder("C:\\Program Files\\Veltro");
        system.addFile("C:\\Temp\\VTInstallerLauncher.log", "");
    }

    int run(std::vector<std::string> words = {"-path", dest}) {
        return runInstaller(system, words);
    }

    // The log's messages without their time prefix.
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        FakeFile* log = system.file(logPath);
        if (!log)
            return lines;
        std::string text = log->bytes;
        const std::string tag = "] VTPluginInstaller: ";
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            at += tag.size();
            std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
        }
        return lines;
    }

    std::string registeredModule() {
        return system
            .string(RegistryRoot::ClassesRoot,
                    std::string("CLSID\\") + FakeSystem::classId + "\\InprocServer32", "")
            .value_or("");
    }

    bool installedNewControl() {
        FakeFile* f = system.file(dest);
        return f && f->bytes == std::string(system.control.begin(), system.control.end());
    }

    void registerOld(FileVersion version) {
        system.addFile(oldControl, "old", version);
        system.registerModule(oldControl);
    }

    FakeSystem system;
};

TEST_F(InstallerTest, NoControlRegistered) {
    system.addFile("C:\\Windows\\System32\\vttask.exe");
    system.addFile("C:\\Windows\\System32\\VTPlugin.ocx");
    system.addFile("C:\\Windows\\System32\\kernel32.dll");

    EXPECT_EQ(run(), 0);

    EXPECT_EQ(system.filesIn("C:\\Windows\\System32\\"),
              std::vector<std::string>{"c:\\windows\\system32\\kernel32.dll"});
    EXPECT_EQ(system.events, std::vector<std::string>{"_VTActiveXRegistryWatcherPleaseQuitNow_"});
    EXPECT_TRUE(installedNewControl());
    EXPECT_EQ(registeredModule(), dest);
    EXPECT_EQ(system.string(RegistryRoot::LocalMachine, record, "Full Path"), dest);
    EXPECT_EQ(system.dword(RegistryRoot::LocalMachine, record, "Uninstall Action"), 0x776F6378u);
    EXPECT_EQ(system.calls, std::vector<std::string>{std::string("DllRegisterServer ") + dest});
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Enter",
                              "Trying to delete the old activex control and task",
                              "Successfully deleted old activex control and task",
                              "Trying to create new activex control",
                              "Register the new activex control",
                              "Exit",
                          }));
    EXPECT_EQ(system.componentsDepth, 0);
}

TEST_F(InstallerTest, DefaultDestinationWhenNoPathIsGiven) {
    system.setString(RegistryRoot::LocalMachine, "Software\\Norvane Computer, Inc.\\Veltro",
                     "InstallDir", "C:\\Program Files\\Veltro");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(installedNewControl());

    // Nowhere to go: nothing happens at all.
    FakeSystem bare;
    EXPECT_EQ(runInstaller(bare, {}), 0);
    EXPECT_TRUE(bare.calls.empty());
    EXPECT_FALSE(bare.keyExists(RegistryRoot::LocalMachine, record));
}

TEST_F(InstallerTest, SameVersionReplacesNothingAndStartsAMissingTrayTask) {
    for (bool windowThere : {false, true}) {
        SCOPED_TRACE(windowThere ? "tray window present" : "tray window missing");
        system = FakeSystem();
        system.addFolder("C:\\Program Files\\Veltro");
        system.addFile("C:\\Temp\\VTInstallerLauncher.log", "");
        registerOld(sameVersion);
        system.addFile("D:\\Old\\vttask.exe");
        system.setString(RegistryRoot::LocalMachine,
                         "Software\\Norvane Computer, Inc.\\Veltro\\ActiveX", "VTTask",
                         "D:\\Old\\vttask.exe");
        if (windowThere)
            system.windows.insert("REZezaza Tray Icon|REZezaza Tray Icon");

        EXPECT_EQ(run(), 0);

        ASSERT_NE(system.file(oldControl), nullptr);
        EXPECT_EQ(system.file(oldControl)->bytes, "old");
        EXPECT_TRUE(system.fileExists("D:\\Old\\vttask.exe"));
        EXPECT_FALSE(system.fileExists(dest));
        EXPECT_TRUE(system.calls.empty());
        EXPECT_EQ(registeredModule(), oldControl);
        EXPECT_FALSE(system.keyExists(RegistryRoot::LocalMachine, record));
        EXPECT_EQ(system.opened, windowThere ? std::vector<std::string>{}
                                             : std::vector<std::string>{"D:\\Old\\vttask.exe"});
        EXPECT_EQ(logLines(),
                  (std::vector<std::string>{"Enter", "Running system tray task", "Exit"}));
    }
}

TEST_F(InstallerTest, OlderControlIsUnregisteredDeletedAndReplaced) {
    registerOld(olderVersion);
    system.addFile("D:\\Old\\vttask.exe");

    EXPECT_EQ(run(), 0);

    EXPECT_FALSE(system.fileExists(oldControl));
    EXPECT_FALSE(system.fileExists("D:\\Old\\vttask.exe"));
    EXPECT_TRUE(installedNewControl());
    EXPECT_EQ(registeredModule(), dest);
    EXPECT_EQ(system.calls, (std::vector<std::string>{
                                std::string("DllUnregisterServer ") + oldControl,
                                std::string("DllRegisterServer ") + dest,
                            }));
    EXPECT_EQ(system.string(RegistryRoot::LocalMachine, record, "Full Path"), dest);
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Enter",
                              "Unregistering the old activex control",
                              "Unregistering succeeded",
                              "Trying to delete the old activex control and task",
                              "Successfully deleted old activex control and task",
                              "Trying to create new activex control",
                              "Register the new activex control",
                              "Exit",
                          }));
}

TEST_F(InstallerTest, RegisteredButMissingModuleIsReplacedWithoutUnregistering) {
    system.registerModule(oldControl);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(system.calls, std::vector<std::string>{std::string("DllRegisterServer ") + dest});
    EXPECT_EQ(registeredModule(), dest);
}

TEST_F(InstallerTest, LockedOldControlChangesNothing) {
    registerOld(olderVersion);
    system.file(oldControl)->locked = true;

    EXPECT_EQ(run(), 0);

    ASSERT_NE(system.file(oldControl), nullptr);
    EXPECT_EQ(system.file(oldControl)->bytes, "old");
    EXPECT_FALSE(system.fileExists(dest));
    EXPECT_TRUE(system.calls.empty());
    EXPECT_EQ(registeredModule(), oldControl);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Enter", "Old activex control is locked", "Exit"}));
}

struct HeldTaskCase {
    const char* name;
    long unregisterResult;
    std::vector<std::string> calls;
    std::vector<std::string> lastLines;
};

TEST_F(InstallerTest, TrayTaskHoldingItsFileFailsTheInstallation) {
    const std::string unreg = std::string("DllUnregisterServer ") + oldControl;
    const std::string reg = std::string("DllRegisterServer ") + oldControl;
    const std::vector<HeldTaskCase> cases = {
        {"old control was unregistered: registered again",
         0,
         {unreg, reg},
         {"Unregistering succeeded", "Trying to delete the old activex control and task",
          "Fail to delete old task and activex control", "Re-register old activex control",
          "Exit"}},
        {"unregistering had failed: left as it is",
         -2147467259, // E_FAIL
         {unreg},
         {"Unregistration failed with error #-2147467259",
          "Trying to delete the old activex control and task",
          "Fail to delete old task and activex control", "Exit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        system = FakeSystem();
        system.addFolder("C:\\Program Files\\Veltro");
        system.addFile("C:\\Temp\\VTInstallerLauncher.log", "");
        registerOld(olderVersion);
        system.unregisterResults[oldControl] = c.unregisterResult;
        system.addFile("D:\\Old\\vttask.exe").failingDeletes = 100;

        EXPECT_EQ(run(), 0);

        EXPECT_EQ(system.sleeps, std::vector<unsigned>(4, 500u));
        EXPECT_EQ(system.calls, c.calls);
        EXPECT_EQ(registeredModule(), oldControl);
        EXPECT_TRUE(system.fileExists(oldControl));
        EXPECT_FALSE(system.fileExists(dest));
        auto lines = logLines();
        ASSERT_GE(lines.size(), c.lastLines.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.lastLines.size(), lines.end()),
                  c.lastLines);
    }
}

TEST_F(InstallerTest, FailedWriteLeavesNoPartialFile) {
    system.writeFailure = {{400, 112}}; // disk full after 400 bytes
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(system.fileExists(dest));
    EXPECT_TRUE(system.calls.empty());
    EXPECT_FALSE(system.keyExists(RegistryRoot::LocalMachine, record));
    auto lines = logLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Creating ActiveX control returned error #112");

    system.writeFailure.reset();
    system.controlError = 1813; // resource type not found
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(system.fileExists(dest));
    EXPECT_EQ(logLines().end()[-2], "Creating ActiveX control returned error #1813");
}

TEST_F(InstallerTest, FailedRegistrationIsLoggedAndNotRecorded) {
    system.registerResults[dest] = -2147220473; // SELFREG_E_CLASS
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(installedNewControl());
    EXPECT_FALSE(system.keyExists(RegistryRoot::LocalMachine, record));
    EXPECT_EQ(logLines().end()[-2], "Registering activeX control returned error #-2147220473");
}

TEST_F(InstallerTest, CommandLineErrorPrintsUsageAndInstallsNothing) {
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"-pa", dest}, std::string("Unexpected argument \"") + dest + "\"\n"},
        {{"-path"}, "Expected dest install path, got end of args\n"},
        {{"-parentpid"}, "Expected handle to wait for, got end of args\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        system.standardError.clear();
        system.calls.clear();
        system.addFile("C:\\Windows\\System32\\VTPlugin.ocx");
        EXPECT_EQ(run(c.words), 0);
        EXPECT_EQ(system.standardError,
                  c.message + "# Usage - VTPluginInstaller.exe -par[entpid] b5c \t\t-pat[h] "
                              "c:\\windows\\system32\\vtplugin.ocx\n"
                              "    Put double quotes around paths with spaces in them, please.\n");
        EXPECT_TRUE(system.calls.empty());
        EXPECT_FALSE(system.fileExists(dest));
        EXPECT_TRUE(system.fileExists("C:\\Windows\\System32\\VTPlugin.ocx"));
        EXPECT_EQ(logLines().end()[-1], "Exit");
    }
}

TEST_F(InstallerTest, NoLauncherFileMeansNoLogFile) {
    system.deleteFile("C:\\Temp\\VTInstallerLauncher.log");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(installedNewControl());
    EXPECT_TRUE(system.filesIn("C:\\Temp\\").empty());
}

} // namespace
} // namespace installer::test
