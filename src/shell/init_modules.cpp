#include "shell/init_modules.h"

#include "shell/shell_win_app.h"

std::string CInitModules::GetStepText(int step) const {
    std::string text = kInitStepPrefix;
    switch (step) {
    case 0:
        return text + "Βίντεο";
    case 1:
        return text + "Βάση Δεδομένων";
    case 2:
        return text + "Τέλος.";
    default:
        return text;
    }
}

bool CInitModules::DoStep(int step) {
    switch (step) {
    case 0:
        videoReady_ = video_ && video_->StartVideoLibrary() == 0;
        if (!videoReady_) {
            SetReason(kVideoFailed);
            return false;
        }
        return true;
    case 1:
        if (!app_.LoadContentMap() || !app_.LocateContent()) {
            SetReason(kLocateFailed);
            return false;
        }
        return true;
    case 2:
        SetComplete();
        return true;
    default:
        return false;
    }
}

void CInitModules::Terminate() {
    if (videoReady_ && video_)
        video_->ShutdownVideoLibrary();
    videoReady_ = false;
}
