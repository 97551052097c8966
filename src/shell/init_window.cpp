#include "shell/init_window.h"

#include "platform/ui/window_system.h"

namespace {

constexpr platform::Size kClientSize{320, 84};

} // namespace

CInitWindow::CInitWindow(platform::WindowSystem& system, CMessageBoxes* messages)
    : CShellInit(messages), system_(system) {}

bool CInitWindow::create() {
    if (!form_.createForm(system_, nullptr, kClientSize))
        return false;
    form_.setText(kInitWindowText);
    // Sunken frames round the text half and the bar half.
    upperFrame_.createStatic(form_, -1, "", {6, 6, 314, 44},
                             platform::kStyleVisible | platform::kStaticSunken);
    lowerFrame_.createStatic(form_, -1, "", {6, 48, 314, 78},
                             platform::kStyleVisible | platform::kStaticSunken);
    statusText_.createStatic(form_, kStatusId, status_, {12, 16, 308, 36},
                             platform::kStyleVisible | platform::kStaticNoWrap);
    progress_.createProgress(form_, kProgressId, {12, 54, 308, 72});
    progress_.setRange(0, total_);
    progress_.setPos(done_);
    system_.settle();
    return true;
}

bool CInitWindow::Run() {
    // Without a window the steps still run: the window only shows them.
    create();
    bool ok = RunItems();
    form_.destroy();
    system_.settle();
    return ok;
}

void CInitWindow::SetStatus(std::string_view text) {
    status_ = text;
    if (statusText_.exists())
        statusText_.setText(status_);
}

void CInitWindow::SetProgress(int done, int total) {
    done_ = done;
    total_ = total;
    if (progress_.exists()) {
        progress_.setRange(0, total);
        progress_.setPos(done);
    }
}

void CInitWindow::DispatchPendingMessages() {
    system_.settle();
}
