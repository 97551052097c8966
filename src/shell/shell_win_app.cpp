#include "shell/shell_win_app.h"

#include "platform/base/file_source.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "shell/cdrom_locator.h"
#include "shell/content_location.h"
#include "shell/drive_scan.h"
#include "shell/folder_chooser.h"
#include "shell/message_boxes.h"
#include "shell/volume_table.h"

CShellWinApp::CShellWinApp(CShellServices services) : services_(services) {
    if (!services_.location)
        services_.location = &ContentLocation();
}

CShellWinApp::~CShellWinApp() = default;

bool CShellWinApp::InitInstance() {
    if (!services_.profile)
        return false;
    initSequence_ = CreateInitSequence();
    if (initSequence_ && !initSequence_->Run()) {
        initSequence_->ReportFailure();
        return false;
    }
    return CreateMainFrame();
}

int CShellWinApp::ExitInstance() {
    if (initSequence_) {
        initSequence_->TerminateAll();
        initSequence_.reset();
    }
    return 0;
}

bool CShellWinApp::LoadContentMap() {
    CContentLocation& location = Location();
    if (location.LoadPathMap())
        return true;
    if (override_ && !override_->empty() &&
        location.LoadPathMap(platform::joinPath(*override_, "path.inf"), std::nullopt,
                             std::nullopt))
        return true;
    if (!installed_ || installed_->empty())
        return false;
    return location.LoadPathMap(platform::joinPath(*installed_, "path.inf"), std::nullopt,
                                std::nullopt);
}

std::string CShellWinApp::baseSetting() const {
    std::string base = override_ ? *override_ : Profile().getString("Path", "Base");
    if (!base.empty() && platform::fileExists(base) && !platform::isDirectory(base))
        return {};
    return base;
}

void CShellWinApp::showMessage(std::string_view text) const {
    if (services_.messageBoxes)
        services_.messageBoxes->ShowMessage(text);
}

bool CShellWinApp::LocateContent() {
    if (!services_.profile)
        return false;
    CContentLocation& location = Location();
    platform::Profile& profile = Profile();

    location.SetBasePath(baseSetting());
    location.SetRapidPath(profile.getString("Path", "Rapid"));
    if (location.IsContentPresent())
        return true;

    std::string found;
    if (services_.volumes && ScanDrives(location, profile, *services_.volumes, found)) {
        profile.write("Path", "Base", found);
        return true;
    }

    // A saved disc image that cannot be read still names the content: the
    // installed sample disc does not stand in for it unasked.
    std::string savedBase = override_ ? std::string() : profile.getString("Path", "Base");
    bool unreadableImage = !savedBase.empty() && platform::hasImageName(savedBase) &&
                           platform::fileExists(savedBase) && !platform::isDirectory(savedBase);
    if (unreadableImage)
        unreadableImage_ = savedBase;
    if (installed_ && !installed_->empty() && !override_ && baseSetting().empty() &&
        !unreadableImage) {
        location.SetBasePath(*installed_);
        if (location.IsContentPresent())
            return true;
    }

    // Marks the open dialog for anyone who looks; nothing here reads it.
    profile.write("Path", "Browsing", "Yes");
    std::string folder = baseSetting();
    if (!platform::isDirectory(folder))
        folder.clear();
    bool chosen = BrowseForContent(folder);
    profile.deleteKey("Path", "Browsing");
    if (!chosen)
        return false;

    // An empty choice would mean the program's folder; it is no choice.
    if (!folder.empty()) {
        location.SetBasePath(folder);
        if (location.IsContentPresent()) {
            profile.write("Path", "Base", folder);
            return true;
        }
    }
    showMessage(ContentNotFoundText(folder));
    return false;
}

bool CShellWinApp::BrowseForContent(std::string& folder) {
    if (!services_.folderChooser)
        return false;
    CCDROMLocator locator(Location());
    locator.SetUnreadableImage(unreadableImage_);
    auto chosen = services_.folderChooser->ChooseFolder(CCDROMLocator::Request(folder), locator);
    if (!chosen)
        return false;
    folder = *chosen;
    return true;
}

std::optional<char> CShellWinApp::BaseDriveLetter() const {
    if (!services_.volumes)
        return std::nullopt;
    return DriveLetterOf(*services_.volumes, Location().BasePath());
}
