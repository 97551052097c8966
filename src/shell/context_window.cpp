#include "shell/context_window.h"

#include "platform/ui/window_system.h"
#include "shell/context_registry.h"
#include "shell/shell_main_frame.h"
#include "toolkit/accessible_labels.h"
#include "toolkit/spoken.h"

bool CContextWindow::CreateContext(const CContextParam&) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (!frame)
        return false;
    return CreateChild({}, 0, frame->clientRect(), 0);
}

void CContextWindow::Deactivate() {
    // The keys go to the screen on view, not to a control of a covered one.
    if (platform::WindowSystem* ui = system())
        if (platform::Window* focus = ui->focus(); focus && focus->isDescendantOf(this))
            ui->setFocus(nullptr);
    hide();
}

void CContextWindow::AnnounceOnView() {
    // A line end between the two: voices pause there.
    std::string text = ScreenTitle(class_).value_or("");
    std::string more = SpokenOnView();
    if (!text.empty() && !more.empty())
        text += '\n';
    Say(*this, text + more);
}

bool CContextWindow::Reactivate() {
    show();
    return true;
}

bool CContextWindow::CreateChild(std::string_view name, uint32_t style, const platform::Rect& rect,
                                 int id) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (!frame || !frame->exists())
        return false;
    return create(*frame, rect, style | platform::kStyleChild | platform::kStyleClipSiblings, id,
                  name);
}

bool CContextWindow::SwitchTo(std::string_view className, CContextParam param) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame && frame->CreateContext(className, std::move(param), false);
}

void CContextWindow::GoBack() {
    if (CShellMainFrame* frame = CShellMainFrame::Instance())
        frame->GoBackTo({});
}

bool CContextWindow::IsCurrent() const {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    return frame && frame->GetCurrentContext() == this;
}

bool CContextWindow::IsKindOf(std::string_view className) const {
    return CContextRegistry::Global().IsDerivedFrom(class_, className);
}
