#include "screens/explore/explore_app.h"

#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

namespace {
std::optional<uint32_t> gQuizSeed;
}

CReligionApp* ExploreApp() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

void PublishBlankSlide() {
    if (CReligionApp* app = ExploreApp()) {
        app->currentSlideName = "blank";
        app->currentSlideNumber = 1;
    }
}

void PublishNoPage() {
    if (CReligionApp* app = ExploreApp())
        app->currentPageName.clear();
}

void SetQuizFixedSeed(std::optional<uint32_t> seed) {
    gQuizSeed = seed;
}

std::optional<uint32_t> QuizFixedSeed() {
    return gQuizSeed;
}
