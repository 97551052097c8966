#include "trails/trail_help.h"

#include "shell/content_location.h"
#include "toolkit/rich_text_file.h"

int CTrailHelp::Run(platform::WindowSystem& system, platform::Window* owner) {
    using namespace platform;
    if (!createDialog(system, owner, kCaption, {325, 295}))
        return -1;
    if (!text_.create(*this, kTextRect, kStyleVisible | kStyleBorder | kStyleVScroll, kTextId) ||
        !ok_.createButton(*this, kResultOk, "OK", {128, 260, 203, 283},
                          kStyleVisible | kButtonDefault)) {
        destroy();
        return -1;
    }
    applyDialogFont();
    // A missing text leaves the view empty; the dialog still opens.
    StreamInRtfFile(text_, kStreamFormatRtf, ResolveContentPath(kTextFile));
    return runModal();
}
