#include "shell/about_dlg.h"

#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "shell/content_location.h"
#include "toolkit/rich_text_file.h"

namespace {

constexpr platform::Size kClientSize{325, 300};
constexpr platform::Rect kCreditsRect{25, 40, 300, 250};
constexpr platform::Rect kOkRect{225, 262, 300, 285};

} // namespace

int CAboutDlg::DoModal(platform::WindowSystem& system, platform::Window* owner) {
    if (!createDialog(system, owner ? owner : system.mainWindow(), kCaption, kClientSize))
        return -1;
    ok_ = std::make_unique<platform::Button>();
    if (!ok_->createButton(*this, platform::kResultOk, "OK", kOkRect,
                           platform::kStyleVisible | platform::kButtonDefault))
        return -1;
    applyDialogFont();
    return runModal();
}

void CAboutDlg::onInitDialog() {
    credits_ = std::make_unique<platform::RichTextView>();
    uint32_t style = platform::kStyleChild | platform::kStyleVisible | platform::kStyleBorder |
                     platform::kStyleVScroll;
    if (!credits_->create(*this, kCreditsRect, style, kCreditsId)) {
        credits_.reset();
        return;
    }
    // A missing file leaves the pane empty.
    StreamInRtfFile(*credits_, kStreamFormatRtf, ResolveContentPath(kCreditsFile));
}

std::string CAboutDlg::automationText() const {
    return credits_ ? credits_->document().plainText() : std::string();
}

void ShowAboutBox(platform::WindowSystem& system) {
    platform::OwnedWindow<CAboutDlg> box;
    box.DoModal(system, system.mainWindow());
}
