// A small program on the platform's window system, for trying the event loop,
// the standard controls and dialogs and the automation without the title: a
// window with a counter button whose caption and colour change with each
// press, a clock driven by a timer that also moves a progress bar, a list, an
// edit field, the open, save and folder dialogs, and a quit button that asks
// first. F4 switches between full screen and a window.
//
//   ui_demo [--headless [--script FILE]] [--desktop WxH] [--drive d=/path] [--no-clock]
//           [--scale N] [--filter linear]
//
// Without --headless it opens a real window. Headless without a script it runs
// in real time until SIGINT or SIGTERM; with --no-clock nothing at all is due,
// which shows what an idle loop costs.

#include "platform/backend/backend_options.h"
#include "platform/backend/drive_table.h"
#include "platform/backend/make_backend.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/folder_dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/static_text.h"
#include "platform/ui/window_system.h"

#include <iostream>

using namespace platform;

namespace {

constexpr int kCounterId = 100;
constexpr int kQuitId = 101;
constexpr int kListId = 102;
constexpr int kEditId = 103;
constexpr int kOpenId = 104;
constexpr int kSaveId = 105;
constexpr int kFolderId = 106;
constexpr uint32_t kClockTimer = 1;

class DemoWindow : public Window {
public:
    Button counter;
    Button quitButton;
    GroupBox listGroup;
    ListBox list;
    StaticText chosen;
    GroupBox fieldGroup;
    StaticText nameLabel;
    Edit name;
    StaticText progressLabel;
    ProgressBar progress;
    Button openButton;
    Button saveButton;
    Button folderButton;
    StaticText result;
    int clicks = 0;
    int seconds = 0;
    bool clock = true;
    std::string lastDevice;

    ~DemoWindow() override { destroy(); }

protected:
    bool onCreate() override {
        setBackground(rgb(255, 255, 255));
        Rect c = clientRect();
        Point mid = c.center();
        if (!counter.createButton(*this, kCounterId, "Πάτησέ με",
                                  {mid.x - 80, mid.y - 20, mid.x + 80, mid.y + 20}) ||
            !quitButton.createButton(*this, kQuitId, "Quit",
                                     {c.right - 90, c.bottom - 40, c.right - 10, c.bottom - 12}))
            return false;
        if (!makeControls())
            return false;
        if (clock)
            setTimer(kClockTimer, 1000);
        return true;
    }

    bool makeControls() {
        if (!listGroup.createGroup(*this, -1, "Θρησκείες", {10, 60, 215, 300}) ||
            !list.createList(*this, kListId, {20, 80, 205, 236}) ||
            !chosen.createStatic(*this, -1, "Καμία επιλογή", {20, 244, 205, 290}) ||
            !fieldGroup.createGroup(*this, -1, "Στοιχεία", {425, 60, 630, 300}) ||
            !nameLabel.createStatic(*this, -1, "Όνομα:", {435, 80, 620, 96}) ||
            !name.createEdit(*this, kEditId, {435, 98, 620, 120}, "Μαθητής") ||
            !progressLabel.createStatic(*this, -1, "Πρόοδος:", {435, 140, 620, 156}) ||
            !progress.createProgress(*this, -1, {435, 158, 620, 176}) ||
            !openButton.createButton(*this, kOpenId, "Open...", {10, 320, 130, 345}) ||
            !saveButton.createButton(*this, kSaveId, "Save...", {140, 320, 260, 345}) ||
            !folderButton.createButton(*this, kFolderId, "Folder...", {270, 320, 390, 345}) ||
            !result.createStatic(*this, -1, {}, {10, 355, 630, 390}))
            return false;
        for (const char* r :
             {"Χριστιανισμός", "Ισλάμ", "Ιουδαϊσμός", "Ινδουισμός", "Βουδισμός", "Σιχισμός",
              "Ταοϊσμός", "Κομφουκιανισμός", "Σιντοϊσμός", "Ζωροαστρισμός", "Τζαϊνισμός"})
            list.addString(r);
        progress.setRange(0, 10);
        for (Window* c : children())
            c->setFont(dialogFont(), false);
        return true;
    }

    bool onCommand(const Command& cmd) override {
        switch (cmd.id) {
        case kCounterId:
            ++clicks;
            counter.setText("Πατήθηκε " + std::to_string(clicks) + "×");
            invalidate(counter.rect().inflate(12, 12));
            return true;
        case kQuitId:
            if (messageBox(*system(), this, "Να κλείσει το πρόγραμμα;\nReally quit?", "Demo",
                           MessageBoxButtons::YesNo) == kResultYes)
                destroy();
            return true;
        case kCommandToggleFullScreen:
            system()->backend().setFullScreen(!system()->backend().isFullScreen());
            return true;
        case kListId:
            if (cmd.code == kListBoxSelChange || cmd.code == kListBoxDoubleClick)
                chosen.setText((cmd.code == kListBoxDoubleClick ? "Διπλό κλικ: " : "Επιλογή: ") +
                               list.getText(list.currentSelection()));
            return true;
        case kOpenId:
        case kSaveId: {
            FileDialogOptions o;
            o.save = cmd.id == kSaveId;
            o.filter = "Trails (*.tsi)|*.tsi|All files (*.*)|*.*||";
            o.defaultExtension = "tsi";
            o.fileName = o.save ? name.text() : std::string();
            auto path = runFileDialog(*system(), this, o);
            result.setText(path ? (o.save ? "Save: " : "Open: ") + *path : "Cancelled");
            return true;
        }
        case kFolderId: {
            OwnedWindow<FolderDialog> d;
            d.setTitle("Choose a folder:");
            d.setFlags(FolderDialog::kShowStatus);
            int r = d.doModal(*system(), this);
            result.setText(r == kResultOk ? "Folder: " + d.folder() : "Cancelled");
            return true;
        }
        default:
            return false;
        }
    }

    void onTimer(uint32_t) override {
        ++seconds;
        progress.setPos(seconds % 11);
        invalidate(statusRect());
    }

    int64_t onMessage(const Message& m) override {
        // Switching away from a full-screen program puts it out of the way.
        if (m.id == kMsgActivateApp && m.wParam == 0 && system()->backend().isFullScreen())
            system()->backend().minimizeWindow();
        return 0;
    }

    bool onDeviceChange(uint32_t event, const DeviceReport* r) override {
        if (!r)
            return true;
        char letter = 'a';
        for (uint32_t m = r->unitMask; m > 1; m >>= 1)
            ++letter;
        lastDevice = std::string(event == kDeviceArrival ? "arrived " : "removed ") + letter + ":";
        invalidate(statusRect());
        return true;
    }

    void onPaint(DeviceContext& dc, const Rect&) override {
        dc.setBkMode(BackgroundMode::Transparent);
        Rect title{0, 20, clientRect().width(), 60};
        dc.drawText("Επίδειξη παραθύρων", title, kTextCenter | kTextSingleLine);
        // The panel under the button shows the count as a colour.
        Rect panel = counter.rect().inflate(12, 12);
        static constexpr ColorRef kColours[] = {rgb(200, 200, 200), rgb(0, 160, 0), rgb(0, 0, 200),
                                                rgb(200, 0, 0)};
        dc.fillRect(panel, Brush::solid(kColours[clicks % 4]));
        Rect status = statusRect();
        std::string line = "t = " + std::to_string(seconds) + " s   " + lastDevice;
        dc.drawText(line, status, kTextLeft | kTextSingleLine);
    }

private:
    Rect statusRect() const {
        return {10, clientRect().bottom - 36, 300, clientRect().bottom - 10};
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    BackendOptions options;
    std::string error;
    if (!takeBackendOptions(args, options, error)) {
        std::cerr << "ui_demo: " << error << "\n";
        return 2;
    }
    bool clock = std::erase(args, "--no-clock") == 0;
    if (!args.empty()) {
        std::cerr << "usage: ui_demo [--headless [--script FILE]] [--desktop WxH] [--drive d=/path]"
                     " [--no-clock] [--scale N] [--filter linear]\n";
        return 2;
    }
    for (const std::string& d : options.drives)
        driveTable().pinFromArgument(d);

    BackendSetup setup;
    setup.program = "ui_demo";
    setup.title = "Demo";
    std::unique_ptr<Backend> owned = makeBackend(options, setup, error);
    if (!owned) {
        std::cerr << error << "\n";
        return 1;
    }
    Backend& backend = *owned;

    WindowSystem ui(backend);
    DemoWindow window;
    window.clock = clock;
    Automation automation(ui);
    automation.setHooks({
        .fillState =
            [&](JsonObject& o) {
                o.setRaw("stack", "[\"DemoWindow\"]");
                JsonObject b;
                b.set("caption", window.counter.text());
                b.set("clicks", window.clicks);
                o.setRaw("counter", b.str());
                o.set("chosen", window.chosen.text());
                o.set("name", window.name.text());
                o.set("result", window.result.text());
            },
        .locate = [&](const std::string& name) -> std::optional<Point> {
            if (name == "COUNTER" && window.counter.isShown())
                return window.counter.clientScreenRect().center();
            return std::nullopt;
        },
        .screenClass = [&] { return window.exists() ? std::string("DemoWindow") : std::string(); },
        .quit = {},
        .controls = {},
        .home = {},
        .focusName = {},
        .check = {},
    });
    backend.setAutomationHost(&automation);

    Size desk = ui.metrics().desktop;
    if (!window.createTopLevel(ui, {0, 0, desk.cx, desk.cy}, kStyleVisible | kStyleClipChildren,
                               "Demo")) {
        std::cerr << "ui_demo: cannot create the window\n";
        return 1;
    }
    ui.setMainWindow(&window);
    ui.setAccelerators(&window, {{0x73, kCommandToggleFullScreen}});
    ui.run();
    backend.setAutomationHost(nullptr);
    return owned->exitStatus();
}
