// The religion program: parses the command line, makes the backend and the
// application object, and runs start-up.

#include "app/app_state.h"
#include "app/command_line.h"
#include "platform/backend/drive_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/mount_table.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/base/files.h"
#include "platform/base/profile.h"
#include "platform/media/media_state.h"
#include "platform/ui/automation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "shell/folder_dialog.h"
#include "shell/init_window.h"
#include "shell/platform_adapters.h"
#include "shell/religion_app.h"

#include <iostream>
#include <memory>

namespace {

constexpr const char* kNoFrameYet =
    "Start-up is complete, but the main frame of the title is not built yet.";

// Until the main frame exists, start-up succeeds without one.
class CProgramApp : public CReligionApp {
public:
    using CReligionApp::CReligionApp;
    bool CreateMainFrame() override { return true; }
};

// The headless backend, with the script loaded; none after a message.
std::unique_ptr<platform::HeadlessBackend> makeHeadless(const app::Options& o) {
    using platform::HeadlessBackend;
    auto backend = std::make_unique<HeadlessBackend>(app::backendOptions(o).desktop,
                                                     o.script ? HeadlessBackend::Mode::Virtual
                                                              : HeadlessBackend::Mode::RealTime);
    if (!o.script) {
        backend->watchMounts(std::make_unique<platform::MountTable>());
        return backend;
    }
    auto text = platform::readFile(*o.script, 1 << 24);
    if (!text) {
        std::cerr << "religion: cannot read the script " << *o.script << "\n";
        return nullptr;
    }
    std::string error;
    if (!backend->loadScript(*text, *o.script, error)) {
        std::cerr << error << "\n";
        return nullptr;
    }
    return backend;
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::parseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
    case app::CommandLine::Action::Help:
        std::cout << app::helpText();
        return 0;
    case app::CommandLine::Action::Version:
        std::cout << app::versionText();
        return 0;
    case app::CommandLine::Action::Error:
        std::cerr << "religion: " << line.error << "\n";
        return line.exitStatus();
    case app::CommandLine::Action::Run:
        break;
    }
    const app::Options& options = line.options;
    for (const std::string& drive : options.drives) {
        if (!platform::driveTable().pinFromArgument(drive)) {
            std::cerr << "religion: --drive " << drive << " names no folder\n";
            return 2;
        }
    }

    std::unique_ptr<platform::Backend> backend;
    platform::HeadlessBackend* headless = nullptr;
    if (options.headless) {
        auto h = makeHeadless(options);
        if (!h)
            return 1;
        headless = h.get();
        backend = std::move(h);
    } else {
        std::string error;
        auto sdl = platform::SdlBackend::open(app::backendOptions(options), "Religion", error);
        if (!sdl) {
            std::cerr << "religion: " << error << " (try --headless)\n";
            return 1;
        }
        sdl->watchMounts(std::make_unique<platform::MountTable>());
        sdl->setFullScreen(!options.windowed);
        backend = std::move(sdl);
    }

    platform::WindowSystem ui(*backend);
    platform::Profile profile(options.profile ? *options.profile
                                              : platform::Profile::defaultPath());
    CDriveTableVolumes volumes(platform::driveTable());
    CPlatformMessageBoxes messageBoxes(ui);
    CPlatformFolderChooser folderChooser(ui);
    CMediaVideoLibrary video;
    CShellServices services;
    services.profile = &profile;
    services.volumes = &volumes;
    services.folderChooser = &folderChooser;
    services.messageBoxes = &messageBoxes;
    CProgramApp theApp(services, &video, [&ui](CMessageBoxes* messages) {
        return std::make_unique<CInitWindow>(ui, messages);
    });
    theApp.SetContentOverride(options.content);

    platform::Automation automation(ui);
    automation.hooks().fillState = [&theApp](platform::JsonObject& state) {
        app::fillAppState(state, theApp);
    };
    platform::addMediaState(automation.hooks());
    backend->setAutomationHost(&automation);

    bool started = theApp.InitInstance();
    if (started) {
        std::cerr << "religion: " << kNoFrameYet << "\n";
        if (headless) {
            // The rest of the script still runs, against whatever is on view.
            if (options.script)
                ui.run();
        } else {
            platform::messageBox(ui, nullptr, kNoFrameYet, "Religion");
        }
    }
    theApp.ExitInstance();
    backend->setAutomationHost(nullptr);
    if (headless && headless->exitStatus() != 0)
        return headless->exitStatus();
    return started ? 0 : 1;
}
