#include "screens/explore/visit_publish.h"

#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

CReligionApp* VisitApp() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

void PublishVisitBlank() {
    if (CReligionApp* app = VisitApp()) {
        app->currentSlideName = "blank";
        app->currentSlideNumber = 1;
        app->currentPageName.clear();
    }
}
