#include "shell/religion_app.h"

#include "shell/init_modules.h"

CReligionApp::CReligionApp(CShellServices services, CVideoLibrary* video,
                           InitWindowFactory makeInitWindow)
    : CShellWinApp(services), video_(video), makeInitWindow_(std::move(makeInitWindow)) {}

std::unique_ptr<CShellInit> CReligionApp::CreateInitSequence() {
    std::unique_ptr<CShellInit> sequence =
        makeInitWindow_ ? makeInitWindow_(Services().messageBoxes)
                        : std::make_unique<CPlainInit>(Services().messageBoxes);
    if (!sequence)
        return nullptr;
    sequence->Add(std::make_unique<CInitModules>(*this, video_));
    return sequence;
}

bool CReligionApp::InitInstance() {
    if (!CShellWinApp::InitInstance())
        return false;
    religion = 0;
    religion2 = 0;
    theme = 0;
    slide = 1;
    slide2 = 1;
    currentSlideName = "blank";
    currentSlideNumber = 1;
    return true;
}

int CReligionApp::AdjustFontHeight(int height, int dpiX, int dpiY) {
    if ((dpiX == 96 && dpiY == 96) || dpiY <= 0)
        return height;
    return height * 96 / dpiY;
}
