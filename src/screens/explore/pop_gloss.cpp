#include "screens/explore/pop_gloss.h"

#include "platform/base/paths.h"
#include "shell/content_location.h"

CPopGloss::CPopGloss() = default;

CPopGloss::~CPopGloss() {
    destroy();
}

std::string CPopGloss::PagePath() {
    // The base folder ends with a separator; the page is looked for there
    // even when path.inf maps other content elsewhere.
    return platform::toNativeSeparators(ContentLocation().BasePath() + "data\\glossary\\frames.html");
}

int CPopGloss::DoModal(platform::WindowSystem& ui, platform::Window* owner) {
    const platform::Rect frame = dialogRect(0, 0, 356, 210);
    if (!createDialog(ui, owner, kCaption, frame.size()))
        return -1;
    const int result = runModal();
    destroy();
    return result;
}

void CPopGloss::onInitDialog() {
    using namespace platform;
    ok_.createButton(*this, kResultOk, "OK", dialogRect(299, 189, 50, 14),
                     kStyleVisible | kButtonDefault);
    applyDialogFont();
    if (browser_.create(*this, kBrowserRect, kStyleChild | kStyleVisible, kBrowserId))
        browser_.navigate(PagePath());
    centerOnOwner();
}
