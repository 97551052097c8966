// The file, folder and new-folder dialogs driven as a learner would, through
// the headless backend.

#include "platform/backend/drive_table.h"
#include "platform/ui/automation.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/folder_dialog.h"
#include "platform/ui/new_folder_dialog.h"
#include "platform/ui/owned_window.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

#include <filesystem>

namespace uitest {

class Dialogs : public UiTest {
protected:
    Probe frame{"frame", log};
    Automation automation{ui};
    testsupport::TempDir dir;

    void SetUp() override {
        ASSERT_TRUE(frame.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible));
        ui.setMainWindow(&frame);
        backend.setAutomationHost(&automation);
    }
    void TearDown() override { backend.setAutomationHost(nullptr); }

    // Steps that run one after another while the dialog is up; each may
    // queue input, which is handled before the next step runs.
    void steps(std::vector<std::function<void()>> list) {
        chain(std::make_shared<decltype(list)>(std::move(list)), 0);
    }
    void chain(std::shared_ptr<std::vector<std::function<void()>>> list, size_t i) {
        if (i >= list->size())
            return;
        backend.queueCall([this, list, i] {
            (*list)[i]();
            chain(list, i + 1);
        });
    }
    void press(const std::string& caption) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Press;
        c.text = caption;
        backend.queueCommand(c);
    }
    void type(const std::string& text) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Type;
        c.text = text;
        backend.queueCommand(c);
    }
    void key(int k) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Key;
        c.key = k;
        backend.queueCommand(c);
    }
    void doubleClickLine(ListBox& list, int line) {
        Point p = list.clientToScreen(list.lineRect(line).center());
        event(InputEvent::pointer(InputEvent::Kind::MouseDown, p));
        event(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
        event(InputEvent::pointer(InputEvent::Kind::DoubleClick, p));
        event(InputEvent::pointer(InputEvent::Kind::MouseUp, p));
    }
    std::string modalKind() {
        Window* m = ui.activeModal();
        auto* d = dynamic_cast<Dialog*>(m);
        return d ? d->automationKind() : "";
    }
};

TEST_F(Dialogs, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    dir.write("trail.tsi", "old");
    FileDialogOptions o;
    o.save = true;
    o.filter = "Trail files (*.tsi)|*.tsi|All files (*.*)|*.*||";
    o.defaultExtension = "tsi";
    o.fileName = "new";
    o.initialFolder = dir.str();
    // A new name gets the extension and needs no question.
    steps({[&] { key(0x0D); }});
    EXPECT_EQ(runFileDialog(ui, &frame, o), dir / "new.tsi");

    // An existing one asks; No returns to the dialog, Yes replaces.
    OwnedWindow<FileDialog> d(o);
    std::vector<std::string> seen;
    steps({[&] {
               d.nameField().setText("TRAIL");
               EXPECT_EQ(d.fileList().count(), 1) << "only the trail files show";
               press("Save");
           },
           [&] {
               seen.push_back(modalKind() + ":" + ui.activeModal()->text());
               press("No");
           },
           [&] {
               seen.push_back(modalKind());
               press("Save");
           },
           [&] { press("Yes"); }});
    EXPECT_EQ(d.doModal(ui, &frame), kResultOk);
    EXPECT_EQ(d.path(), dir / "trail.tsi") << "the file as spelled on the disc";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "message:Save As");
    EXPECT_EQ(seen[1], "save") << "No went back to the dialog";
}

TEST_F(Dialogs, OpenTakesATypedPathWalksFoldersAndCancelReturnsNothing) {
    dir.write("sub/deep/page.html", "<p>");
    dir.write("top.html", "<p>");
    FileDialogOptions o;
    o.filter = "Pages|*.htm;*.html||";
    o.initialFolder = dir.str();
    steps(
        {[&] { type(dir / "sub/deep/page"); },
         [&] { key(0x0D); }, // no such file: a message, the dialog stays
         [&] {
             EXPECT_EQ(modalKind(), "message");
             key(0x0D);
         },
         [&] {
             EXPECT_EQ(modalKind(), "open");
             ui.activeModal()->findChild(FileDialog::kNameId)->setText(dir / "sub/deep/page.html");
             key(0x0D);
         }});
    EXPECT_EQ(runFileDialog(ui, &frame, o), dir / "sub/deep/page.html");

    OwnedWindow<FileDialog> d(o);
    steps({[&] {
               // Folders: "..", "sub"; a double click on "sub" walks in.
               ASSERT_EQ(d.folderList().getText(1), "sub");
               doubleClickLine(d.folderList(), 1);
           },
           [&] {
               EXPECT_EQ(d.currentFolder(), dir / "sub");
               EXPECT_EQ(d.fileList().count(), 0);
               key(0x1B);
           }});
    EXPECT_EQ(d.doModal(ui, &frame), kResultCancel);
    EXPECT_EQ(d.path(), "");
}

// An owner like the content locator: OK only where a marker file is, and a
// volume that arrives with the marker is taken at once.
class MarkerFolderDialog : public FolderDialog {
public:
    std::vector<std::string> changes;
    std::vector<std::string> arrivals;
    bool initialized = false;

protected:
    void onInitialized() override { initialized = true; }
    void onFolderChange(const std::string& folder) override {
        changes.push_back(folder);
        bool found = std::filesystem::exists(folder + "/marker");
        enableOK(found);
        setStatusText(found ? "found" : "not found");
    }
    void onDeviceArrival(const std::string& root) override {
        arrivals.push_back(root);
        if (std::filesystem::exists(root + "/marker")) {
            setSelection(root);
            pressOK();
        }
    }
};

TEST_F(Dialogs, FolderDialogGatesOKAndTakesAnArrivingVolume) {
    dir.write("plain/x", "");
    dir.write("disc/marker", "");
    MarkerFolderDialog d;
    d.setTitle("Please supply the location of the CD-ROM:");
    d.setFlags(FolderDialog::kShowStatus);
    d.setInitialFolder(dir / "plain/");
    ASSERT_TRUE(driveTable().pin('x', dir / "disc"));
    std::string status;
    steps({[&] {
               EXPECT_TRUE(d.initialized);
               EXPECT_FALSE(d.okButton().isEnabled());
               status = d.findChild(FolderDialog::kStatusId)->text();
               key(0x0D); // OK is off: Enter does nothing
           },
           [&] {
               EXPECT_EQ(modalKind(), "folder");
               InputEvent e = InputEvent::of(InputEvent::Kind::VolumeChange);
               e.arrived = 1u << ('x' - 'a');
               event(e);
           }});
    EXPECT_EQ(d.doModal(ui, &frame), kResultOk);
    EXPECT_EQ(status, "not found");
    EXPECT_EQ(d.folder(), dir / "disc");
    EXPECT_EQ(d.arrivals, std::vector<std::string>{dir / "disc"});
    ASSERT_EQ(d.changes.size(), 2u);
    EXPECT_EQ(d.changes[0], dir / "plain") << "no trailing separator";
}

TEST_F(Dialogs, FolderDialogWalksUpToTheRootAndMakesNewFolders) {
    MarkerFolderDialog d;
    d.setInitialFolder(dir.str());
    std::string newFolderOkBefore, newFolderOkAfter;
    steps({[&] { press("New Folder..."); },
           [&] {
               auto* nf = dynamic_cast<NewFolderDialog*>(ui.activeModal());
               ASSERT_TRUE(nf);
               newFolderOkBefore = nf->okButton().isEnabled() ? "on" : "off";
               key(0x0D); // ignored while the name is empty
               type("Νέος");
           },
           [&] {
               auto* nf = dynamic_cast<NewFolderDialog*>(ui.activeModal());
               ASSERT_TRUE(nf);
               newFolderOkAfter = nf->okButton().isEnabled() ? "on" : "off";
               key(0x08);
               key(0x08);
               key(0x08);
               key(0x08);
           },
           [&] {
               auto* nf = dynamic_cast<NewFolderDialog*>(ui.activeModal());
               ASSERT_TRUE(nf);
               EXPECT_FALSE(nf->okButton().isEnabled()) << "empty again";
               type("Νέος");
               press("OK");
           },
           [&] {
               EXPECT_EQ(modalKind(), "folder");
               EXPECT_TRUE(std::filesystem::is_directory(dir / "Νέος"));
               EXPECT_EQ(d.folderList().getText(d.folderList().currentSelection()), "Νέος");
               d.enableOK(true);
               d.setSelection("/");
               d.enableOK(true);
               press("OK");
           }});
    EXPECT_EQ(d.doModal(ui, &frame), kResultOk);
    EXPECT_EQ(newFolderOkBefore, "off");
    EXPECT_EQ(newFolderOkAfter, "on");
    EXPECT_EQ(d.folder(), "/") << "the root keeps its separator";
}

TEST_F(Dialogs, TabSkipsDisabledControlsAndSpacePressesTheFocusedButton) {
    OwnedWindow<NewFolderDialog> d;
    ASSERT_TRUE(d.createNewFolder(ui, &frame));
    std::vector<std::string> focus;
    auto where = [&] {
        Window* f = ui.focus();
        focus.push_back(f == &d.nameField() ? "name" : f ? f->text() : "none");
    };
    steps({[&] {
               where();
               key(0x09);
           },
           [&] {
               where(); // OK is disabled, so Cancel
               key(0x09);
           },
           [&] {
               where();
               key(0x09);
           },
           [&] {
               where();
               key(' ');
           }});
    EXPECT_EQ(d.runModal(), kResultCancel);
    EXPECT_EQ(focus, (std::vector<std::string>{"name", "Cancel", "name", "Cancel"}));
}

} // namespace uitest
