#include "screens/popups/pop_gloss.h"

#include "platform/backend/keys.h"
#include "platform/base/paths.h"
#include "platform/ui/window_system.h"
#include "shell/content_location.h"

CPopGloss::CPopGloss() = default;

std::string CPopGloss::PagePath() {
    // The base folder ends with a separator; the page is looked for there
    // even when path.inf maps other content elsewhere.
    return platform::toNativeSeparators(ContentLocation().BasePath() +
                                        "data\\glossary\\frames.html");
}

int CPopGloss::DoModal(platform::WindowSystem& ui, platform::Window* owner) {
    const platform::Rect frame = dialogRect(0, 0, 356, 210);
    if (!createDialog(ui, owner, kCaption, frame.size()))
        return -1;
    const int result = runModal();
    destroy();
    return result;
}

namespace {

void describe(const platform::HtmlView& view, std::string& out) {
    if (!out.empty())
        out += ' ';
    if (!view.frameName().empty())
        out += view.frameName() + '=';
    out += platform::fileNameOf(view.location());
    for (const auto& frame : view.frames())
        describe(*frame, out);
}

} // namespace

std::string CPopGloss::automationText() const {
    std::string out;
    if (browser_.exists())
        describe(browser_, out);
    return out;
}

void CPopGloss::onInitDialog() {
    using namespace platform;
    ok_.createButton(*this, kResultOk, "OK", dialogRect(299, 189, 50, 14),
                     kStyleVisible | kButtonDefault);
    applyDialogFont();
    // Its own pages, missing, leave it empty; a link followed to a missing
    // page says so.
    browser_.setFailureDisplay(FailureDisplay::Empty);
    browser_.setKeyboardLinks(true);
    if (browser_.create(*this, kBrowserRect, kStyleChild | kStyleVisible, kBrowserId)) {
        browser_.setNavigable(true);
        browser_.navigate(PagePath());
        // A glossary is there to be read: the keys scroll it from the start.
        browser_.setFocus();
    }
    centerOnOwner();
}

bool CPopGloss::onDialogKey(int key) {
    using namespace platform;
    WindowSystem* ui = system();
    Window* focus = ui ? ui->focus() : nullptr;
    const bool inPane = focus && (focus == &browser_ || focus->isDescendantOf(&browser_));
    if (key == kKeyTab) {
        const bool back = ui && (ui->keyModifiers() & kModifierShift);
        // The pane's links are stops of their own between OK and OK.
        if (inPane) {
            if (!browser_.stepLink(back) && ok_.exists())
                ok_.setFocus();
        } else if (browser_.exists()) {
            browser_.setFocus();
            browser_.stepLink(back);
        }
        return true;
    }
    if (key == kKeyEnter && inPane && browser_.followMarkedLink())
        return true;
    return Dialog::onDialogKey(key);
}
