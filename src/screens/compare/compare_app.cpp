#include "screens/compare/compare_app.h"

#include "shell/content_location.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

#include <algorithm>

CReligionApp* TheReligionApp() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame ? dynamic_cast<CReligionApp*>(&frame->App()) : nullptr;
}

CSlideTexts& TheSlideTexts() {
    static CSlideTexts texts(ContentLocation());
    return texts;
}

std::string ContentFile(std::string_view name) {
    return ResolveContentPath(name);
}

platform::Rect CentredPictureRect(platform::Size size, const platform::Rect& area) {
    platform::Rect r = area;
    if (size.cx < area.width())
        r.left = area.left + (area.width() - size.cx) / 2;
    if (size.cy < area.height())
        r.top = area.top + (area.height() - size.cy) / 2;
    r.right = r.left + size.cx;
    r.bottom = r.top + size.cy;
    return r;
}

void ClearPublishedSlide(CReligionApp& app) {
    app.currentSlideName = "blank";
    app.currentSlideNumber = 1;
    app.currentPageName.clear();
}
