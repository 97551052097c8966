// The main frame's stack of screens: pushing a screen by class or as an
// object, and going back down the stack.

#include "platform/base/log.h"
#include "platform/ui/weak_window.h"
#include "platform/ui/window_system.h"
#include "shell/context_registry.h"
#include "shell/context_window.h"
#include "shell/shell_main_frame.h"

bool CShellMainFrame::CreateContext(std::string_view className, const CContextParam& param,
                                    bool keepPreviousVisible) {
    std::unique_ptr<CContextWindow> screen = CContextRegistry::Global().Create(className);
    if (!screen) {
        platform::logLine("content", "no screen is registered as " + std::string(className));
        ShowLowResources();
        return false;
    }
    return AddContext(std::move(screen), param, keepPreviousVisible);
}

bool CShellMainFrame::AddContext(std::unique_ptr<CContextWindow> screen, const CContextParam& param,
                                 bool keepPreviousVisible) {
    if (!screen)
        return false;
    if (!screen->AcceptsParam(param)) {
        screen.reset();
        ShowLowResources();
        return false;
    }
    CContextWindow* previous = GetCurrentContext();
    CContextWindow* added = nullptr;
    {
        CPaletteMaster::UpdateLock lock(paletteMaster_);
        if (!screen->CreateContext(param)) {
            platform::logLine("content", "the screen " + screen->ContextClass() +
                                             " could not be opened (its files are named above)");
            screen.reset();
            ShowLowResources();
            return false;
        }
        added = screen.get();
        contexts_.push_back(std::move(screen));
        if (previous && !keepPreviousVisible)
            previous->Deactivate();
        RecalcLayout(true);
        added->show();
    }
    // Said once the palette lock is gone and the screen is shown.
    if (added->exists() && GetCurrentContext() == added)
        added->AnnounceOnView();
    return true;
}

bool CShellMainFrame::GoBackTo(std::string_view className) {
    if (contexts_.size() < 2)
        return false;
    size_t target = contexts_.size();
    for (size_t i = contexts_.size() - 1; i-- > 0;) {
        if (className.empty() || contexts_[i]->IsKindOf(className)) {
            target = i;
            break;
        }
    }
    if (target == contexts_.size())
        return false;
    // Each screen's window goes now, from the one above the target up to the
    // one on view; the objects go in the same order once the message being
    // handled is done, since this is often called from inside their handlers.
    while (contexts_.size() > target + 1) {
        auto it = contexts_.begin() + static_cast<std::ptrdiff_t>(target) + 1;
        std::unique_ptr<CContextWindow> gone = std::move(*it);
        contexts_.erase(it);
        gone->destroy();
        closed_.push_back(std::move(gone));
    }
    ui_.deferInvoke([frame = platform::WeakWindow<CShellMainFrame>(this)] {
        if (CShellMainFrame* f = frame.get())
            f->freeClosedContexts();
    });
    CContextWindow* shown = contexts_[target].get();
    bool result = shown->Reactivate();
    RecalcLayout(true);
    if (shown->exists() && GetCurrentContext() == shown)
        shown->AnnounceOnView();
    return result;
}

void CShellMainFrame::freeClosedContexts() {
    std::vector<std::unique_ptr<CContextWindow>> closed;
    closed.swap(closed_);
    for (auto& c : closed)
        c.reset();
}

CContextWindow* CShellMainFrame::GetCurrentContext() const {
    return contexts_.empty() ? nullptr : contexts_.back().get();
}

std::vector<CContextWindow*> CShellMainFrame::Contexts() const {
    std::vector<CContextWindow*> out;
    for (const auto& c : contexts_)
        out.push_back(c.get());
    return out;
}
