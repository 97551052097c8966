// The start-up windows over the platform, driven through the headless
// backend: the progress window and the location dialog.

#include "platform/backend/drive_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/window_system.h"
#include "shell/cdrom_locator.h"
#include "shell/content_location.h"
#include "shell/folder_dialog.h"
#include "shell/init_window.h"
#include "shell/platform_adapters.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using platform::HeadlessBackend;

class ShellUi : public ::testing::Test {
protected:
    HeadlessBackend backend{{640, 480}};
    platform::WindowSystem ui{backend};
    testsupport::TempDir dir;
};

// A step that looks at the progress window while it runs.
class LookingStep : public CShellInitItem {
public:
    explicit LookingStep(platform::WindowSystem& ui) : ui_(ui) {}
    int GetStepCount() const override { return 2; }
    std::string GetStepText(int step) const override { return "step " + std::to_string(step); }
    bool DoStep(int step) override {
        platform::Window* form = ui_.topLevels().empty() ? nullptr : ui_.topLevels().back();
        if (!form)
            return false;
        auto* status = form->findChild(CInitWindow::kStatusId);
        seen.push_back(status ? status->text() : "?");
        caption = form->text();
        rect = form->screenRect();
        if (step == 1)
            SetComplete();
        return true;
    }
    std::vector<std::string> seen;
    std::string caption;
    platform::Rect rect;

private:
    platform::WindowSystem& ui_;
};

TEST_F(ShellUi, ProgressWindowShowsEachStepCentredAndGoesAway) {
    CInitWindow window(ui, nullptr);
    auto& step = static_cast<LookingStep&>(window.Add(std::make_unique<LookingStep>(ui)));
    EXPECT_TRUE(window.Run());
    EXPECT_EQ(step.seen, (std::vector<std::string>{"step 0", "step 1"}));
    EXPECT_EQ(step.caption, "Αρχικοποιώντας...");
    EXPECT_EQ(step.rect.left + step.rect.right, 640);
    EXPECT_EQ(step.rect.top + step.rect.bottom, 480);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(ui.topLevels().empty());
    EXPECT_EQ(window.Status(), "Initialisation Complete.");
    EXPECT_EQ(window.Done(), 2);
    EXPECT_EQ(window.Total(), 2);
}

TEST_F(ShellUi, DriveTableAnswersAsTheVolumeTable) {
    platform::DriveTable drives;
    ASSERT_TRUE(drives.pin('q', dir.str()));
    CDriveTableVolumes volumes(drives);
    EXPECT_EQ(volumes.GetDriveRoot('Q'), drives.folderOf('q'));
    EXPECT_EQ(volumes.GetDriveType('q'), static_cast<int>(drives.typeOf('q')));
    EXPECT_EQ(volumes.GetDriveRoot('r'), std::nullopt);
    EXPECT_EQ(volumes.GetDriveType('r'), CVolumeTable::kNoRootDir);
}

TEST_F(ShellUi, LocationDialogGatesOKAndTakesTheArrivingDisc) {
    dir.write("prog/path.inf", "[Info]\nTest File=Lotus.BMP\n[root]\n.bmp=pics\n");
    dir.write("plain/readme.txt", "");
    dir.write("disc/pics/lotus.bmp", "BM");
    CContentLocation location;
    location.SetProgramFolder(dir / "prog");
    ASSERT_TRUE(location.LoadPathMap());
    ASSERT_TRUE(platform::driveTable().pin('w', dir / "disc"));

    CCDROMLocator locator(location);
    CPlatformFolderChooser chooser(ui);
    bool okAtFirst = true;
    std::string statusAtFirst;
    backend.queueCall([&] {
        auto* dialog = dynamic_cast<platform::FolderDialog*>(ui.activeModal());
        ASSERT_TRUE(dialog);
        okAtFirst = dialog->okButton().isEnabled();
        statusAtFirst = dialog->findChild(platform::FolderDialog::kStatusId)->text();
        platform::InputEvent e = platform::InputEvent::of(platform::InputEvent::Kind::VolumeChange);
        e.arrived = 1u << ('w' - 'a');
        backend.queueEvent(e);
    });
    auto chosen = chooser.ChooseFolder(CCDROMLocator::Request(dir / "plain"), locator);
    EXPECT_FALSE(okAtFirst);
    EXPECT_EQ(statusAtFirst, "CD-ROM not detected at this location.");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, dir / "disc");
}

TEST_F(ShellUi, CancelledLocationDialogChoosesNothing) {
    CContentLocation location;
    CCDROMLocator locator(location);
    CPlatformFolderChooser chooser(ui);
    backend.queueCall([&] {
        backend.queueEvent(
            platform::InputEvent::keyEvent(platform::InputEvent::Kind::KeyDown, 0x1B));
    });
    EXPECT_EQ(chooser.ChooseFolder(CCDROMLocator::Request(dir.str()), locator), std::nullopt);
}

} // namespace
