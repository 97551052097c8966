#include "platform/base/file_source.h"
#include "platform/base/profile.h"
#include "shell/cdrom_locator.h"
#include "shell/content_location.h"
#include "shell/drive_scan.h"
#include "shell/shell_win_app.h"
#include "shell_fakes.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using shelltest::FakeFolderDialog;
using shelltest::FakeVolumes;
using shelltest::RecordingMessages;

class LocateContent : public ::testing::Test {
protected:
    void SetUp() override {
        location.SetProgramFolder(dir / "prog");
        dir.write("prog/path.inf", "[Info]\nTest File=Lotus.BMP\n[root]\n.bmp=pics\n");
    }
    // A folder that holds the content.
    std::string disc(const std::string& name) {
        dir.write(name + "/pics/lotus.bmp", "BM");
        return dir / name;
    }
    std::string folder(const std::string& name) {
        std::filesystem::create_directories(dir / name);
        return dir / name;
    }
    bool locate() {
        CShellWinApp app({&profile, &location, &volumes, &dialog, &messages});
        return app.LoadContentMap() && app.LocateContent();
    }
    std::optional<std::string> setting(const char* key) {
        profile.reload();
        return profile.get("Path", key);
    }

    testsupport::TempDir dir;
    platform::Profile profile{dir / "Religion.ini"};
    CContentLocation location;
    FakeVolumes volumes;
    FakeFolderDialog dialog;
    RecordingMessages messages;
};

TEST_F(LocateContent, ContentBesideTheProgramNeedsNoSetting) {
    disc("prog");
    EXPECT_TRUE(locate());
    EXPECT_EQ(location.BasePath(), dir / "prog/");
    EXPECT_FALSE(std::filesystem::exists(dir / "Religion.ini"));
    EXPECT_TRUE(volumes.asked.empty());
    EXPECT_EQ(dialog.runs, 0);
}

TEST_F(LocateContent, SavedBaseComesFirst) {
    disc("prog");
    profile.write("Path", "Base", disc("cd"));
    profile.write("Path", "Rapid", folder("fast"));
    EXPECT_TRUE(locate());
    EXPECT_EQ(location.BasePath(), dir / "cd/");
    EXPECT_EQ(location.RapidPath(), dir / "fast/");
    EXPECT_EQ(setting("Base"), dir / "cd");
}

TEST_F(LocateContent, BaseNamingAFileCountsAsMissing) {
    disc("prog");
    profile.write("Path", "Base", dir.write("notafolder", "x"));
    EXPECT_TRUE(locate());
    EXPECT_EQ(location.BasePath(), dir / "prog/");
}

TEST_F(LocateContent, ScanTakesTheFirstVolumeFromDOfARemovableKindOrAbove) {
    volumes.Add('a', disc("a"), CVolumeTable::kRemovable);
    volumes.Add('c', disc("c"), CVolumeTable::kFixed);
    volumes.Add('d', folder("empty"));
    volumes.Add('e', disc("e"), CVolumeTable::kUnknown);
    volumes.Add('f', disc("f"), CVolumeTable::kRemovable);
    volumes.Add('g', disc("g"), CVolumeTable::kCdRom);
    EXPECT_TRUE(locate());
    EXPECT_EQ(location.BasePath(), dir / "f/");
    EXPECT_EQ(setting("Base"), dir / "f/");
    EXPECT_EQ(std::string(volumes.asked.begin(), volumes.asked.end()), "def");
    EXPECT_EQ(dialog.runs, 0);
}

TEST_F(LocateContent, AutoScanReadings) {
    ASSERT_TRUE(location.LoadPathMap());
    volumes.Add('d', disc("d"));
    struct Case {
        const char* value;
        bool scans;
    } cases[] = {{"OFF", false}, {"No", false},   {"0", false}, {"off", false},
                 {"yes", true},  {"maybe", true}, {"", true},   {"1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        profile.write("Path", "AutoScan", c.value);
        EXPECT_EQ(IsAutoScanOn(profile), c.scans);
        std::string found;
        EXPECT_EQ(ScanDrives(location, profile, volumes, found), c.scans);
    }
    profile.deleteKey("Path", "AutoScan");
    EXPECT_TRUE(IsAutoScanOn(profile));

    // With the scan off the dialog opens at once, though d holds the content.
    profile.write("Path", "AutoScan", "OFF");
    volumes.asked.clear();
    EXPECT_FALSE(locate());
    EXPECT_TRUE(volumes.asked.empty());
    EXPECT_EQ(dialog.runs, 1);
}

TEST_F(LocateContent, CancelledDialogFailsAndLeavesNoMarker) {
    profile.write("Path", "Base", folder("old"));
    std::optional<std::string> marker;
    dialog.onOpen = [&] { marker = setting("Browsing"); };
    EXPECT_FALSE(locate());
    EXPECT_EQ(marker, "Yes");
    EXPECT_EQ(setting("Browsing"), std::nullopt);
    EXPECT_EQ(setting("Base"), dir / "old");
    EXPECT_EQ(dialog.request.title, "Please supply the location of the CD-ROM:");
    EXPECT_TRUE(dialog.request.showStatusText);
    EXPECT_EQ(dialog.request.initialFolder, dir / "old");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LocateContent, DialogStartsEmptyWhenBaseIsGone) {
    profile.write("Path", "Base", dir / "gone");
    EXPECT_FALSE(locate());
    EXPECT_EQ(dialog.request.initialFolder, "");
}

TEST_F(LocateContent, OKOnlyWhereTheContentIs) {
    std::string cd = disc("cd"), empty = folder("empty");
    std::vector<std::pair<bool, std::string>> seen;
    bool refused = false;
    dialog = FakeFolderDialog([&](FakeFolderDialog& d) {
        d.Select(empty);
        seen.emplace_back(d.okEnabled, d.status);
        refused = !d.ClickOK();
        d.Select(cd);
        seen.emplace_back(d.okEnabled, d.status);
        d.ClickOK();
    });
    EXPECT_TRUE(locate());
    EXPECT_TRUE(refused);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(false, std::string("CD-ROM not detected at this location.")));
    EXPECT_EQ(seen[1],
              std::make_pair(true, std::string("CD-ROM detected. Select 'OK' to continue.")));
    EXPECT_EQ(location.BasePath(), cd + "/");
    EXPECT_EQ(setting("Base"), cd);
    EXPECT_EQ(setting("Browsing"), std::nullopt);
}

// A disc image as the file layer serves it: one file, pics/lotus.bmp.
class OneFileImage : public platform::FileSource {
public:
    std::optional<platform::SourceEntry> find(std::string_view relative) override {
        std::string p(relative);
        for (char& c : p)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (p.empty() || p == "/")
            return platform::SourceEntry{"", true, 0, 0};
        if (p == "pics" || p == "pics/")
            return platform::SourceEntry{"PICS", true, 0, 0};
        if (p == "pics/lotus.bmp")
            return platform::SourceEntry{"PICS/LOTUS.BMP", false, 2, 0};
        return std::nullopt;
    }
    std::optional<std::vector<platform::SourceEntry>> list(const platform::SourceEntry&) override {
        return std::nullopt;
    }
    std::optional<size_t> read(const platform::SourceEntry&, uint64_t, void*, size_t) override {
        return std::nullopt;
    }
    std::string lastError() const override { return {}; }
};

TEST_F(LocateContent, ImageChosenInTheDialogSaysItIsOne) {
    platform::setSourceOpener(
        [](const std::string& file, std::string* error) -> std::shared_ptr<platform::FileSource> {
            if (file.ends_with("good.iso"))
                return std::make_shared<OneFileImage>();
            *error = file + ": not a disc image";
            return nullptr;
        });
    dir.write("good.iso", "image");
    dir.write("bad.iso", "image");
    std::vector<std::pair<bool, std::string>> seen;
    dialog = FakeFolderDialog([&](FakeFolderDialog& d) {
        d.Select(dir / "bad.iso");
        seen.emplace_back(d.okEnabled, d.status);
        d.Select(dir / "good.iso");
        seen.emplace_back(d.okEnabled, d.status);
        d.ClickOK();
    });
    EXPECT_TRUE(locate());
    platform::setSourceOpener(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(false, std::string("CD-ROM not detected at this location.")));
    EXPECT_EQ(seen[1], std::make_pair(true, std::string("CD-ROM image detected. Select 'OK' to "
                                                        "continue.")));
    EXPECT_EQ(location.BasePath(), dir / "good.iso/");
    EXPECT_EQ(setting("Base"), dir / "good.iso");
}

// A saved image that cannot be read: the dialog opens saying so, by the
// file's name, and the installed sample disc does not stand in for it, as it
// does not for a saved folder that is gone (whose dialog claims nothing).
TEST_F(LocateContent, SavedImageThatCannotBeReadIsNamedInTheDialog) {
    platform::setSourceOpener([](const std::string& file, std::string* error) {
        *error = file + ": truncated";
        return std::shared_ptr<platform::FileSource>();
    });
    struct Case {
        const char* base;
        const char* status;
    } cases[] = {{"broken disc.ISO", "The disc image broken disc.ISO could not be read."},
                 {"gone", ""}};
    std::string sample = disc("sample");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        if (std::string(c.base) != "gone")
            dir.write(c.base, std::string(40000, '\0'));
        profile.write("Path", "Base", dir / c.base);
        profile.write("Path", "AutoScan", "0");
        std::string status;
        dialog = FakeFolderDialog([&](FakeFolderDialog& d) { status = d.status; });
        CShellWinApp app({&profile, &location, &volumes, &dialog, &messages});
        app.SetInstalledContent(sample);
        EXPECT_FALSE(app.LoadContentMap() && app.LocateContent());
        EXPECT_EQ(dialog.runs, 1);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(dialog.request.title, "Please supply the location of the CD-ROM:");
    }
    platform::setSourceOpener(nullptr);
}

TEST_F(LocateContent, ArrivingDiscEndsTheDialog) {
    std::string empty = folder("usb"), cd = disc("cd");
    bool endedByEmpty = true;
    dialog = FakeFolderDialog([&](FakeFolderDialog& d) {
        d.Arrive(empty);
        endedByEmpty = d.Ended();
        d.Arrive(cd);
        d.Cancel(); // too late: the disc already closed the dialog
    });
    EXPECT_TRUE(locate());
    EXPECT_FALSE(endedByEmpty);
    EXPECT_EQ(dialog.selection, cd);
    EXPECT_EQ(setting("Base"), cd);
}

TEST_F(LocateContent, ConfirmedFolderWithoutTheContent) {
    profile.write("Path", "Base", dir / "previous");
    std::string cd = disc("cd");
    dialog = FakeFolderDialog([&](FakeFolderDialog& d) {
        d.Select(cd);
        std::filesystem::remove_all(cd + "/pics"); // the disc taken out before OK
        d.ClickOK();
    });
    EXPECT_FALSE(locate());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], cd + "\n\nThe CD-ROM was not found at this location");
    EXPECT_EQ(setting("Base"), dir / "previous");
}

TEST_F(LocateContent, NoMapOrNoDialogFails) {
    CShellWinApp noDialog({&profile, &location, &volumes, nullptr, &messages});
    ASSERT_TRUE(noDialog.LoadContentMap());
    EXPECT_FALSE(noDialog.LocateContent());

    std::filesystem::remove(dir / "prog/path.inf");
    disc("prog");
    EXPECT_FALSE(locate());
}

TEST_F(LocateContent, ContentFolderGivenForTheRun) {
    std::filesystem::remove(dir / "prog/path.inf");
    std::string cd = disc("cd");
    dir.write("cd/path.inf", "[Info]\nTest File=lotus.bmp\n[root]\n.bmp=pics\n");
    profile.write("Path", "Base", dir / "elsewhere");
    CShellWinApp app({&profile, &location, &volumes, &dialog, &messages});
    app.SetContentOverride(cd);
    ASSERT_TRUE(app.LoadContentMap());
    EXPECT_TRUE(app.LocateContent());
    EXPECT_EQ(location.BasePath(), cd + "/");
    EXPECT_EQ(setting("Base"), dir / "elsewhere");
}

TEST_F(LocateContent, InstalledSampleDiscIsTheLastResort) {
    std::filesystem::remove(dir / "prog/path.inf");
    std::string sample = disc("share/disc");
    dir.write("share/disc/path.inf", "[Info]\nTest File=lotus.bmp\n[root]\n.bmp=pics\n");
    auto run = [&](std::optional<std::string> override) {
        CShellWinApp app({&profile, &location, &volumes, &dialog, &messages});
        app.SetContentOverride(std::move(override));
        app.SetInstalledContent(sample);
        return app.LoadContentMap() && app.LocateContent();
    };

    // Nothing else anywhere: the installed disc, its map, and nothing saved.
    EXPECT_TRUE(run(std::nullopt));
    EXPECT_EQ(location.BasePath(), sample + "/");
    EXPECT_EQ(location.PathMapPath(), sample + "/path.inf");
    EXPECT_FALSE(std::filesystem::exists(dir / "Religion.ini"));
    EXPECT_EQ(dialog.runs, 0);

    // A disc in a drive comes first.
    volumes.Add('e', disc("cd"), CVolumeTable::kCdRom);
    EXPECT_TRUE(run(std::nullopt));
    EXPECT_EQ(location.BasePath(), dir / "cd/");
    profile.deleteKey("Path", "Base");
    volumes.drives.clear();

    // A folder chosen for this run or saved as "Base" is asked about instead.
    EXPECT_FALSE(run(folder("empty")));
    EXPECT_EQ(dialog.runs, 1);
    profile.write("Path", "Base", folder("old"));
    EXPECT_FALSE(run(std::nullopt));
    EXPECT_EQ(dialog.runs, 2);
}

TEST(DriveLetterOf, LongestRootThatHoldsTheFolder) {
    FakeVolumes volumes;
    volumes.Add('d', "/media");
    volumes.Add('e', "/media/cd");
    volumes.Add('f', "/media/cdrom");
    EXPECT_EQ(DriveLetterOf(volumes, "/media/cd/religion/"), 'e');
    EXPECT_EQ(DriveLetterOf(volumes, "/media/cdx"), 'd');
    EXPECT_EQ(DriveLetterOf(volumes, "/home"), std::nullopt);
}

} // namespace
