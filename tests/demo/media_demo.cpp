// A small program that plays media on the platform without the title: a
// screen with a media window playing VIDEO in its middle (sized to the
// picture), and, when given, SOUND played through the command strings with
// the screen as the window to notify. A click on the screen plays the video
// again from the start. The state line lists the open media; each end of the
// sound and each mode change of the video is printed on standard output.
//
//   media_demo --headless [--script FILE] [--desktop WxH] VIDEO [SOUND]

#include "platform/backend/backend_options.h"
#include "platform/backend/make_backend.h"
#include "platform/media/media_library.h"
#include "platform/media/media_state.h"
#include "platform/ui/automation.h"
#include "platform/ui/window_system.h"

#include <iostream>

using namespace platform;

namespace {

class DemoScreen : public Window {
public:
    WindowHandle video = 0;
    ~DemoScreen() override { destroy(); }

protected:
    void onLeftDown(Point, uint32_t) override {
        mediaWindowSend(video, kMciSeek, 0, kSeekToStart);
        mediaWindowSend(video, kMciPlay, 0, 0);
    }
    int64_t onMessage(const Message& m) override {
        if (m.id == kMediaNotifyMessage)
            std::cout << "sound ended: " << m.wParam << "\n";
        else if (m.id == kMwNotifyMode)
            std::cout << "video mode: " << m.lParam << "\n";
        std::cout.flush();
        return 0;
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    BackendOptions options;
    std::string error;
    if (!takeBackendOptions(args, options, error)) {
        std::cerr << "media_demo: " << error << "\n";
        return 2;
    }
    if (args.empty() || args.size() > 2 || !options.headless) {
        std::cerr << "usage: media_demo --headless [--script FILE] [--desktop WxH] VIDEO [SOUND]\n";
        return 2;
    }
    BackendSetup setup;
    setup.program = "media_demo";
    setup.title = "Media";
    std::unique_ptr<Backend> owned = makeHeadlessBackend(options, setup, error);
    if (!owned) {
        std::cerr << error << "\n";
        return 1;
    }
    Backend& backend = *owned;

    WindowSystem ui(backend);
    if (mediaLibraryStart() != 0) {
        std::cerr << "media_demo: this build cannot play AVI and WAV files\n";
        return 1;
    }
    DemoScreen screen;
    Automation automation(ui);
    automation.hooks().screenClass = [] { return std::string("DemoScreen"); };
    addMediaState(automation.hooks());
    backend.setAutomationHost(&automation);

    Size desk = ui.metrics().desktop;
    screen.setBackground(rgb(19, 43, 99));
    if (!screen.createTopLevel(ui, {0, 0, desk.cx, desk.cy}, kStyleVisible, "Media")) {
        std::cerr << "media_demo: cannot create the window\n";
        return 1;
    }
    ui.setMainWindow(&screen);
    mediaWindowRegisterClass(nullptr);
    screen.video = mediaWindowCreate(screen.handle(), nullptr,
                                     kStyleChild | kStyleVisible | kMwNoPlayBar | kMwNoMenu |
                                         kMwNotifyModeStyle,
                                     args[0].c_str());
    Window* video = ui.find(screen.video);
    if (!video || mediaWindowSend(screen.video, kMwGetDeviceId, 0, 0) == 0) {
        std::cerr << "media_demo: cannot play " << args[0] << "\n";
        return 1;
    }
    Rect r = video->rect();
    video->move(r.offset((desk.cx - r.width()) / 2, (desk.cy - r.height()) / 2));
    mediaWindowSend(screen.video, kMciPlay, 0, 0);
    if (args.size() == 2) {
        char answer[128];
        std::string open = "open \"" + args[1] + "\" alias 1";
        if (mediaSendString(open, answer, sizeof answer, 0) != 0 ||
            mediaSendString("play 1 notify", answer, sizeof answer, screen.handle()) != 0) {
            std::cerr << "media_demo: cannot play " << args[1] << "\n";
            return 1;
        }
    }
    int status = ui.run();
    (void)status;
    mediaLibraryStop();
    backend.setAutomationHost(nullptr);
    return backend.exitStatus();
}
