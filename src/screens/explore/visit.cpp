#include "screens/explore/visit.h"

#include "content/vocabulary.h"
#include "screens/explore/visit_publish.h"
#include "shell/content_location.h"
#include "shell/religion_app.h"

CVisit::CVisit() = default;

std::string CVisit::PageName(int religion) {
    return "VI" + ReligionCode(religion) + ".html";
}

bool CVisit::CreateContext(const CContextParam&) {
    if (!layout_.Load(ResolveContentPath(kLayout)))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    pane_.Create(*this, kPane.left, kPane.top, kPane.width(), kPane.height());
    CReligionApp* app = VisitApp();
    page_ = ResolveContentPath(PageName(app ? app->religion : 0));
    // A missing page shows what the pane shows for a missing file.
    pane_.Navigate(page_);
    toolBox_.Create(*this);
    PublishVisitBlank();
    return true;
}

bool CVisit::Reactivate() {
    PublishVisitBlank();
    return CContextWindow::Reactivate();
}

bool CVisit::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}
