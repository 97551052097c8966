#include "screens/popups/pop_gloss.h"

#include "platform/base/paths.h"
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
    if (browser_.create(*this, kBrowserRect, kStyleChild | kStyleVisible, kBrowserId)) {
        browser_.setNavigable(true);
        browser_.navigate(PagePath());
    }
    centerOnOwner();
}
