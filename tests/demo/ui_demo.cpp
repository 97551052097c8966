// A small program on the platform's window system, for trying the event loop
// and the automation without the title: a window with a counter button whose
// caption and colour change with each press, a clock driven by a timer, and a
// quit button that asks first.
//
//   ui_demo --headless [--script FILE] [--desktop WxH] [--drive d=/path] [--no-clock]
//
// Without a script it runs in real time until SIGINT or SIGTERM; with
// --no-clock nothing at all is due, which shows what an idle loop costs.

#include "platform/backend/backend_options.h"
#include "platform/backend/drive_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/base/files.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"

#include <iostream>

using namespace platform;

namespace {

constexpr int kCounterId = 100;
constexpr int kQuitId = 101;
constexpr uint32_t kClockTimer = 1;

class DemoWindow : public Window {
public:
    Button counter;
    Button quitButton;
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
        if (clock)
            setTimer(kClockTimer, 1000);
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
            messageBox(*system(), this, "F4", "Demo");
            return true;
        default:
            return false;
        }
    }

    void onTimer(uint32_t) override {
        ++seconds;
        invalidate(statusRect());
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
    if (!args.empty() || !options.headless) {
        std::cerr << "usage: ui_demo --headless [--script FILE] [--desktop WxH] [--drive d=/path]"
                     " [--no-clock]\n";
        return 2;
    }
    for (const std::string& d : options.drives)
        driveTable().pinFromArgument(d);

    HeadlessBackend backend(options.desktop, options.script ? HeadlessBackend::Mode::Virtual
                                                            : HeadlessBackend::Mode::RealTime);
    if (options.script) {
        auto text = readFile(*options.script, 1 << 24);
        if (!text) {
            std::cerr << "ui_demo: cannot read the script " << *options.script << "\n";
            return 1;
        }
        if (!backend.loadScript(*text, *options.script, error)) {
            std::cerr << error << "\n";
            return 1;
        }
    } else {
        backend.watchMounts(std::make_unique<MountTable>());
    }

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
            },
        .locate = [&](const std::string& name) -> std::optional<Point> {
            if (name == "COUNTER" && window.counter.isShown())
                return window.counter.clientScreenRect().center();
            return std::nullopt;
        },
        .screenClass = [&] { return window.exists() ? std::string("DemoWindow") : std::string(); },
        .quit = {},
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
    return backend.exitStatus();
}
