#pragma once
// A main frame on a headless desktop for the frame's tests: screens that log
// what happens to them, an application that records its calls, and the
// frame's settings in a fresh profile.

#include "platform/backend/headless/headless_backend.h"
#include "platform/base/profile.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/context_window.h"
#include "shell/main_frame.h"
#include "shell/shell_win_app.h"
#include "shell_fakes.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

namespace framerig {

using platform::Rect;

inline std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

// A screen that says what happens to it; each one numbered in order of making.
class LoggingScreen : public CContextWindow {
public:
    LoggingScreen() : number_(next()++) {}
    ~LoggingScreen() override { events().push_back("delete " + std::to_string(number_)); }
    static int& next() {
        static int n = 0;
        return n;
    }
    // Takes nothing, or a number (7 refuses to come back on view).
    bool AcceptsParam(const CContextParam& param) const override {
        return !param.has_value() || ParamAs<int>(param) != nullptr;
    }
    bool CreateContext(const CContextParam& param) override {
        if (const int* n = ParamAs<int>(param))
            param_ = *n;
        return CreateChild({}, 0, {0, 0, 640, 480}, 0);
    }
    void Deactivate() override {
        events().push_back("deactivate " + std::to_string(number_));
        CContextWindow::Deactivate();
    }
    bool Reactivate() override {
        size_t depth = CShellMainFrame::Instance()->Contexts().size();
        events().push_back("reactivate " + std::to_string(number_) + " of " +
                           std::to_string(depth) + (IsCurrent() ? " current" : ""));
        return CContextWindow::Reactivate() && param_ != 7;
    }

protected:
    void onDestroy() override { events().push_back("destroy " + std::to_string(number_)); }

private:
    int number_;
    int param_ = 0;
};

class FailingScreen : public LoggingScreen {
public:
    bool CreateContext(const CContextParam&) override { return false; }
};

inline void registerTestScreens() {
    RegisterContext<LoggingScreen>("TestPage");
    RegisterContext<LoggingScreen>("TestMainMenu");
    RegisterContext<LoggingScreen>("TestSubMenu", "TestMainMenu");
    RegisterContext<FailingScreen>("TestFailing");
}

class RecordingApp : public CShellWinApp {
public:
    using CShellWinApp::CShellWinApp;
    void OnMediaArrived(std::string_view root) override {
        calls.push_back("arrived " + std::string(root));
    }
    bool QueryMediaRemove() override {
        calls.push_back("query");
        return allowRemove;
    }
    void OnMediaRemoved() override { calls.push_back("removed"); }
    void OnAppAbout() override { calls.push_back("about"); }
    std::vector<std::string> calls;
    bool allowRemove = false;
};

// A frame on a headless desktop (or one like it: `B` is made from the
// desktop's size and queues events as the headless backend does), with its
// settings in a fresh profile.
template <class B = platform::HeadlessBackend> struct BasicRig {
    explicit BasicRig(platform::Size desktop) : backend(desktop) {
        registerTestScreens();
        events().clear();
        LoggingScreen::next() = 0;
        volumes.Add('e', "/media/disc/");
        location.SetBasePath("/media/disc/religion");
    }
    CShellServices services() {
        CShellServices s;
        s.profile = &profile;
        s.location = &location;
        s.volumes = &volumes;
        s.messageBoxes = &messages;
        return s;
    }
    bool open(const std::string& first = "TestPage") {
        frame = std::make_unique<platform::OwnedWindow<CMainFrame>>(ui, app, first);
        if (!frame->CreateFrameWindow(CMainFrame::kResourceId, platform::kStyleCaption))
            return false;
        frame->ShowFrame();
        ui.settle();
        return true;
    }
    void key(int k, uint32_t modifiers = 0) {
        using K = platform::InputEvent::Kind;
        backend.queueEvent(platform::InputEvent::keyEvent(K::KeyDown, k, modifiers));
        backend.queueEvent(platform::InputEvent::keyEvent(K::KeyUp, k, modifiers));
        ui.runFor(10);
    }
    std::string setting(const char* key) { return profile.get("Main", key).value_or("(none)"); }
    CContextWindow* current() { return frame->GetCurrentContext(); }

    testsupport::TempDir dir;
    B backend;
    platform::WindowSystem ui{backend};
    platform::Profile profile{dir / "p.ini"};
    shelltest::RecordingMessages messages;
    shelltest::FakeVolumes volumes;
    CContentLocation location;
    RecordingApp app{services()};
    std::unique_ptr<CMainFrame> frame;
};

using Rig = BasicRig<>;

} // namespace framerig
