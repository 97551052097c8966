#pragma once
// The framework's application object: runs the initialisation sequence,
// makes the main frame, finds the content and hears about removable media.
// The window parts derive from it and supply the frame.

#include "shell/shell_init.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Profile;
}
class CContentLocation;
class CFolderChooser;
class CMessageBoxes;
class CVolumeTable;

// What the application object works with; each is borrowed.
struct CShellServices {
    platform::Profile* profile = nullptr;    // the settings; required
    CContentLocation* location = nullptr;    // none: the process's ContentLocation()
    const CVolumeTable* volumes = nullptr;   // none: no drive is scanned
    CFolderChooser* folderChooser = nullptr; // none: the learner can't be asked
    CMessageBoxes* messageBoxes = nullptr;   // none: messages go unshown
};

class CShellWinApp {
public:
    explicit CShellWinApp(CShellServices services);
    virtual ~CShellWinApp();
    CShellWinApp(const CShellWinApp&) = delete;
    CShellWinApp& operator=(const CShellWinApp&) = delete;

    // Start-up: the initialisation sequence, then the main frame. False ends
    // the program before its message loop.
    virtual bool InitInstance();
    // When the message loop ended: the sequence's steps are undone.
    virtual int ExitInstance();

    virtual std::unique_ptr<CShellInit> CreateInitSequence() { return nullptr; }
    // The window part makes the frame here; without one start-up fails.
    virtual bool CreateMainFrame() { return false; }
    // Settings, then the drive scan, then the learner.
    virtual bool LocateContent();
    // Asks the learner; true with `folder` set when a folder was confirmed.
    virtual bool BrowseForContent(std::string& folder);
    virtual void OnMediaArrived(std::string_view /*root*/) {}
    // Whether the volume that holds the base folder may go.
    virtual bool QueryMediaRemove() { return true; }
    virtual void OnMediaRemoved() {}
    // The about command of the frame's system menu; the main menu shows the box.
    virtual void OnAppAbout() {}

    // path.inf of the program's folder, with both folders at the program's;
    // when it is not there and a content folder was given for this run, the
    // one in that folder; failing both, the installed sample disc's.
    bool LoadContentMap();

    // A content folder for this run only, used as if "Base" held it; the
    // setting itself is not written.
    void SetContentOverride(std::optional<std::string> folder) { override_ = std::move(folder); }

    // The sample disc installed with the program (PREFIX/share/religion/disc):
    // the last resort, taken when neither this run nor "Base" names a folder or an image
    // and neither the program's folder nor the drive scan hold the content.
    // It is not saved, so a disc inserted later is still found by the scan.
    void SetInstalledContent(std::optional<std::string> folder) { installed_ = std::move(folder); }

    // The drive letter of the volume that holds the base folder, for the
    // frame's device reports.
    std::optional<char> BaseDriveLetter() const;

    CContentLocation& Location() const { return *services_.location; }
    platform::Profile& Profile() const { return *services_.profile; }
    const CShellServices& Services() const { return services_; }
    CShellInit* InitSequence() const { return initSequence_.get(); }

private:
    // "Base", or the folder given for this run; a file there counts as none.
    std::string baseSetting() const;
    void showMessage(std::string_view text) const;

    CShellServices services_;
    std::optional<std::string> override_;
    std::optional<std::string> installed_;
    std::string unreadableImage_; // Base= names it, and it cannot be read
    std::unique_ptr<CShellInit> initSequence_;
};
