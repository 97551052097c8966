#include "screens/explore/visit_menu.h"

#include "content/vocabulary.h"
#include "screens/explore/visit.h"
#include "screens/explore/visit_publish.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/navigation_groups.h"

CVisitMenu::CVisitMenu() {
    for (CCUIButton& b : buttons_)
        b.SetLayout(&layout_);
}

bool CVisitMenu::CreateContext(const CContextParam&) {
    if (!layout_.Load(ResolveContentPath(kLayout)))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    for (int i = 1; i <= kButtonCount; ++i) {
        const std::string name(ReligionName(i));
        const std::string pressed = name + "_HI", hover = name + "_MID";
        CCUIButton& b = buttons_[size_t(i - 1)];
        // A door missing from the layout is left out; the others still work.
        if (!b.CreateNamed(*this, i, name, pressed, nullptr, hover.c_str()))
            continue;
        b.setNavigationGroup(kNavigateReligions);
        CCUIRect at;
        if (layout_.FindRect(name, at))
            b.MoveTo(at);
        b.show();
    }
    toolBox_.Create(*this);
    PublishVisitBlank();
    return true;
}

bool CVisitMenu::Reactivate() {
    PublishVisitBlank();
    return CContextWindow::Reactivate();
}

bool CVisitMenu::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

bool CVisitMenu::onCommand(const platform::Command& c) {
    if (c.id < 1 || c.id > kLastVisit)
        return c.id == kButtonCount;
    if (CReligionApp* app = VisitApp())
        app->religion = c.id;
    SwitchTo("CVisit");
    return true;
}

bool RegisterVisitScreens() {
    return RegisterContext<CVisitMenu>("CVisitMenu") && RegisterContext<CVisit>("CVisit");
}
