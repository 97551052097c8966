// Parses the command line, makes the backend and the application object,
// runs start-up (which makes the main frame) and then the message loop.

#include "app/run_religion.h"

#include "app/app_state.h"
#include "app/catalogue_folder.h"
#include "app/command_line.h"
#include "app/display_settings.h"
#include "app/installed_disc.h"
#include "app/invariants.h"
#include "app/title_screens.h"
#include "platform/backend/drive_table.h"
#include "platform/backend/make_backend.h"
#include "platform/base/file_source.h"
#include "platform/base/files.h"
#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/base/profile.h"
#include "platform/image/image_source.h"
#include "platform/media/media_checks.h"
#include "platform/media/media_state.h"
#include "platform/speech/speech.h"
#include "platform/speech/speech_dispatcher_output.h"
#include "platform/ui/automation.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "screens/explore/explore_app.h"
#include "screens/explore/explore_state.h"
#include "shell/about_dlg.h"
#include "shell/context_window.h"
#include "shell/folder_dialog.h"
#include "shell/init_window.h"
#include "shell/main_frame.h"
#include "shell/platform_adapters.h"
#include "shell/religion_app.h"
#include "shell/speech_keys.h"
#include "shell/tool_box.h"
#include "toolkit/cui_control_lookup.h"
#include "toolkit/spoken.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sys/stat.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace {

class CProgramApp : public CReligionApp {
public:
    CProgramApp(CShellServices services, CVideoLibrary* video, InitWindowFactory makeInitWindow,
                platform::WindowSystem& ui, std::string firstScreen, bool windowed)
        : CReligionApp(services, video, std::move(makeInitWindow)), ui_(ui),
          firstScreen_(std::move(firstScreen)), windowed_(windowed) {}

    bool CreateMainFrame() override {
        frame_ = std::make_unique<platform::OwnedWindow<CMainFrame>>(ui_, *this, firstScreen_);
        if (!frame_->CreateFrameWindow(CMainFrame::kResourceId, platform::kStyleCaption)) {
            frame_.reset();
            return false;
        }
        // --windowed starts the program as if F4 had been pressed.
        if (windowed_)
            frame_->SetFullScreen(false);
        frame_->ShowFrame();
        return true;
    }
    // The frame's about command: the box, modal, over the frame.
    void OnAppAbout() override { ShowAboutBox(ui_); }

private:
    platform::WindowSystem& ui_;
    std::string firstScreen_;
    bool windowed_;
    std::unique_ptr<CMainFrame> frame_;
};

void addToolBoxes(platform::Window& root, std::vector<platform::AutomationControl>& out) {
    if (!root.isVisible())
        return;
    if (dynamic_cast<CToolBox*>(&root))
        out.push_back({"TOOLBOX", root.screenRect()});
    for (platform::Window* child : root.children())
        addToolBoxes(*child, out);
}

void addScreenControls(platform::Window& root, std::vector<platform::AutomationControl>& out) {
    CollectCUIButtons(root, out);
    addToolBoxes(root, out);
}

// The scripted run's view of the screen stack and the program's exit.
void addFrameHooks(platform::AutomationHooks& hooks, platform::WindowSystem& ui) {
    hooks.focusName = [](platform::Window& w) { return TitleControlName(w); };
    hooks.screenClass = [] {
        CShellMainFrame* frame = CShellMainFrame::Instance();
        CContextWindow* on = frame ? frame->GetCurrentContext() : nullptr;
        return on ? on->ContextClass() : std::string();
    };
    // `press NAME`: a layout button of the modal on view, else of the topmost
    // window (a panel above the frame, or the screen on view).
    hooks.locate = [&ui](const std::string& name) -> std::optional<platform::Point> {
        if (platform::Window* modal = ui.activeModal())
            return FindCUIButtonCentre(*modal, name);
        const auto& tops = ui.topLevels();
        CShellMainFrame* frame = CShellMainFrame::Instance();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            platform::Window* w = *it;
            if (!w->isShown())
                continue;
            if (w == frame) {
                CContextWindow* on = frame->GetCurrentContext();
                return on ? FindCUIButtonCentre(*on, name) : std::nullopt;
            }
            if (auto p = FindCUIButtonCentre(*w, name))
                return p;
        }
        return std::nullopt;
    };
    // What a random click may reach: the modal's layout buttons, else those of
    // the windows above the frame and of the screen on view, with the screen's
    // tool box strip.
    hooks.controls = [&ui](std::vector<platform::AutomationControl>& out) {
        if (platform::Window* modal = ui.activeModal()) {
            CollectCUIButtons(*modal, out);
            return;
        }
        CShellMainFrame* frame = CShellMainFrame::Instance();
        for (platform::Window* w : ui.topLevels()) {
            if (!w->isShown())
                continue;
            if (w != frame)
                CollectCUIButtons(*w, out);
            else if (CContextWindow* on = frame->GetCurrentContext())
                addScreenControls(*on, out);
        }
    };
    // As the tool box's MENU button.
    hooks.home = [] {
        if (CShellMainFrame* frame = CShellMainFrame::Instance())
            frame->GoBackTo("CMainMenu");
    };
    // As the main menu's exit: the frame closes, writing its settings.
    hooks.quit = [&ui] {
        if (CShellMainFrame* frame = CShellMainFrame::Instance(); frame && frame->exists())
            frame->post({platform::kMsgClose});
        else
            ui.postQuit(0);
    };
}

// Turns a path that names a regular file into the folder of the disc image
// it holds; false, with `error` naming the file, when it holds none.
bool openImageArgument(std::string& path, std::string& error) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    auto folder = platform::mountImage(path, &error);
    if (!folder)
        return false;
    path = folder->substr(0, folder->size() - 1);
    return true;
}

} // namespace

int runReligion(const std::vector<std::string>& args, const ProgramExtras& extras) {
#if defined(__GLIBC__)
    // Pictures, decoded frames and screen buffers (hundreds of KiB each) come
    // and go with the screens; mapped apart, they go back to the system when a
    // screen closes instead of staying in the heap at its highest mark. Set
    // here rather than in main so that every build of the program (the test
    // bed, the benchmarks) runs with the same allocator.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    CommandLine line = parseCommandLine(args);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::cout << helpText();
        return 0;
    case CommandLine::Action::Version:
        std::cout << versionText();
        return 0;
    case CommandLine::Action::Error:
        std::cerr << "religion: " << line.error << "\n";
        return line.exitStatus();
    case CommandLine::Action::Run:
        break;
    }
    // The profile's display settings, which the command line then overrides.
    platform::Profile profile(line.options.profile ? *line.options.profile
                                                   : platform::Profile::defaultPath());
    std::vector<std::string> warnings;
    line = parseCommandLine(args, displayDefaults(profile, warnings));
    for (const std::string& warning : warnings)
        std::cerr << "religion: " << profile.path() << ": " << warning << "\n";
    Options options = line.options;
    LogChoice log = logSettings(options, std::getenv("RELIGION_LOG"));
    if (!log.error.empty()) {
        std::cerr << "religion: " << log.error << "\n";
        return 2;
    }
    std::string logError;
    if (log.on && !platform::startLog(log.settings, logError)) {
        std::cerr << "religion: " << logError << "\n";
        return 2;
    }
    // The log's file is closed however the run ends.
    struct LogEnd {
        ~LogEnd() { platform::stopLog(); }
    } logEnd;
    if (platform::logging("startup"))
        platform::logLine("startup", "profile " + profile.path() +
                                         (options.content ? ", content " + *options.content : ""));
    // The platform's own texts in the learner's language, before any window.
    std::string catalogues = catalogueFolder();
    std::string languages = platform::startMessages(options.language.value_or(""), catalogues);
    if (platform::logging("startup"))
        platform::logLine("startup", "messages in " + (languages.empty() ? "English" : languages) +
                                         ", catalogues from " + catalogues);
    // A disc image named on the command line is opened now, so that one that
    // cannot be read says why at once; it is then read as a folder.
    platform::enableDiscImages();
    std::string imageError;
    if (options.content && !openImageArgument(*options.content, imageError)) {
        std::cerr << "religion: --content " << imageError << "\n";
        return 2;
    }
    for (std::string& drive : options.drives) {
        std::string folder = drive.size() > 2 ? drive.substr(2) : "";
        if (!openImageArgument(folder, imageError)) {
            std::cerr << "religion: --drive " << imageError << "\n";
            return 2;
        }
        if (!folder.empty())
            drive = drive.substr(0, 2) + folder;
        if (!platform::driveTable().pinFromArgument(drive)) {
            std::cerr << "religion: --drive " << drive << " names no folder\n";
            return 2;
        }
    }

    DiscFacts disc;
    disc.complete = options.completeDisc;
    disc.listed = options.missingFiles.has_value();
    if (options.missingFiles && !ReadMissingFiles(*options.missingFiles, disc.missing)) {
        std::cerr << "religion: cannot read the list " << *options.missingFiles << "\n";
        return 2;
    }

    platform::BackendSetup setup;
    setup.program = "religion";
    setup.title = "Religion";
    setup.realTimeScript = options.realTime;
    setup.fullScreen = !options.windowed;
    std::string error;
    std::unique_ptr<platform::Backend> backend =
        platform::makeBackend(backendOptions(options), setup, error);
    if (!backend) {
        std::cerr << error << "\n";
        return 1;
    }

    RegisterTitleScreens();
    SetQuizFixedSeed(options.seed);
    if (extras.registerScreens)
        extras.registerScreens();

    // The voice outlives the windows, which may speak until they go. A
    // scripted run only records what would be said.
    platform::Speech speech(
        options.headless ? nullptr : std::make_unique<platform::SpeechDispatcherOutput>("el"));
    speech.setEnabled(options.speech);
    platform::WindowSystem ui(*backend);
    ui.setSpeech(&speech);
    InstallSpeechKeys(ui, speech);
    // Where the keyboard lands is said: the control's label and its state.
    ui.setFocusObserver([](platform::Window& control) { announceFocus(control); });
    CDriveTableVolumes volumes(platform::driveTable());
    CPlatformMessageBoxes messageBoxes(ui);
    CPlatformFolderChooser folderChooser(ui);
    CMediaVideoLibrary video;
    CShellServices services;
    services.profile = &profile;
    services.volumes = &volumes;
    services.folderChooser = &folderChooser;
    services.messageBoxes = &messageBoxes;
    CProgramApp theApp(
        services, &video,
        [&ui](CMessageBoxes* messages) { return std::make_unique<CInitWindow>(ui, messages); }, ui,
        extras.firstScreen.value_or(CMainFrame::kFirstScreen), options.windowed);
    theApp.SetContentOverride(options.content);
    theApp.SetInstalledContent(installedDiscFolder());

    platform::Automation automation(ui);
    automation.hooks().fillState = [&theApp](platform::JsonObject& state) {
        fillAppState(state, theApp);
        FillExploreState(state);
    };
    addFrameHooks(automation.hooks(), ui);
    platform::addMediaState(automation.hooks());
    platform::addMediaChecks(automation.hooks());
    AddTitleChecks(automation.hooks(), theApp, ui, std::move(disc));
    backend->setAutomationHost(&automation);

    bool started = theApp.InitInstance();
    if (started)
        ui.run();
    theApp.ExitInstance();
    backend->setAutomationHost(nullptr);
    if (backend->exitStatus() != 0)
        return backend->exitStatus();
    return started ? 0 : 1;
}

} // namespace app
