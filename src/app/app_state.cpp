#include "app/app_state.h"

#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"
#include "screens/explore/tutorial_state.h"
#include "shell/content_location.h"
#include "shell/context_window.h"
#include "shell/init_window.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "shell/tool_box.h"

namespace app {

namespace {

// The page pane of the title's screens.
constexpr int kPagePaneId = 2112;

// The sequence's last status text and progress; null when there is none.
std::string initJson(const CReligionApp& app) {
    CShellInit* sequence = app.InitSequence() ? app.InitSequence() : CShellInit::Current();
    platform::JsonObject init;
    if (auto* window = dynamic_cast<CInitWindow*>(sequence)) {
        init.set("status", window->Status());
        init.set("done", window->Done());
        init.set("total", window->Total());
        init.set("shown", window->IsShown());
    } else if (auto* plain = dynamic_cast<CPlainInit*>(sequence)) {
        init.set("status", plain->Status());
        init.set("done", plain->Done());
        init.set("total", plain->Total());
        init.set("shown", false);
    } else {
        return "null";
    }
    return init.str();
}

// The tool box of the screen on view: whether it is open and which of its
// buttons show, left to right; null when the screen has none.
std::string toolBoxJson() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    CContextWindow* screen = frame ? frame->GetCurrentContext() : nullptr;
    auto* box = screen ? dynamic_cast<CToolBox*>(screen->findChild(CToolBox::kWindowId)) : nullptr;
    if (!box)
        return "null";
    platform::JsonObject out;
    out.set("open", box->IsOpen());
    out.set("step", int64_t{box->RevealStep()});
    std::string shown = "[";
    for (int id = CToolBox::kExport; id <= CToolBox::kIndex; ++id) {
        CCUIButton* b = box->GetButton(id);
        if (b && b->isVisible() && !b->rect().isEmpty())
            shown += (shown.size() > 1 ? "," : "") + platform::jsonString(b->GetLayoutName());
    }
    out.setRaw("shown", shown + "]");
    return out.str();
}

// The page view in the page pane (identifier 2112) of the screen on view, or
// none.
const platform::HtmlView* pageView() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    CContextWindow* screen = frame ? frame->GetCurrentContext() : nullptr;
    platform::Window* pane = screen ? screen->findChild(kPagePaneId) : nullptr;
    if (!pane)
        return nullptr;
    for (platform::Window* child : pane->children())
        if (auto* view = dynamic_cast<platform::HtmlView*>(child))
            return view;
    return nullptr;
}

// The address that page view shows; null when there is none.
std::string pageJson() {
    const platform::HtmlView* view = pageView();
    return view ? platform::jsonString(view->location()) : "null";
}

// How far that page view is scrolled, as {"x":…,"y":…}; null when there is
// none.
std::string pageScrollJson() {
    const platform::HtmlView* view = pageView();
    if (!view)
        return "null";
    platform::JsonObject at;
    at.set("x", int64_t{view->scrollPosition().x});
    at.set("y", int64_t{view->scrollPosition().y});
    return at.str();
}

// How many page views under `w` show the page that says a page cannot be
// shown (frames counted one by one).
int errorPagesUnder(const platform::Window& w) {
    if (!w.isVisible())
        return 0;
    int n = 0;
    if (auto* view = dynamic_cast<const platform::HtmlView*>(&w))
        n += view->showsError();
    for (const platform::Window* child : w.children())
        n += errorPagesUnder(*child);
    return n;
}

// Over every window on view: the panes of the screen on view and of any dialog.
int errorPagesOnView() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    platform::WindowSystem* ui = frame ? frame->system() : nullptr;
    int n = 0;
    if (ui)
        for (const platform::Window* top : ui->topLevels())
            n += errorPagesUnder(*top);
    return n;
}

} // namespace

void fillAppState(platform::JsonObject& state, const CReligionApp& app) {
    using platform::JsonObject;
    std::string stack = "[";
    if (CShellMainFrame* frame = CShellMainFrame::Instance()) {
        for (CContextWindow* screen : frame->Contexts()) {
            if (stack.size() > 1)
                stack += ',';
            stack += platform::jsonString(screen->ContextClass());
        }
    }
    state.setRaw("stack", stack + "]");
    JsonObject selection;
    selection.set("religion", int64_t{app.religion});
    selection.set("religion2", int64_t{app.religion2});
    selection.set("theme", int64_t{app.theme});
    selection.set("issue", int64_t{app.issue});
    selection.set("slide", int64_t{app.slide});
    selection.set("slide2", int64_t{app.slide2});
    state.setRaw("selection", selection.str());
    JsonObject published;
    published.set("currentSlideName", app.currentSlideName);
    published.set("currentSlideNumber", int64_t{app.currentSlideNumber});
    published.set("currentPageName", app.currentPageName);
    published.set("slideAvailable", int64_t{app.slideAvailable});
    published.set("quoteSlideName", app.quoteSlideName);
    state.setRaw("published", published.str());
    std::string trail = "[";
    for (size_t i = 0; i < app.trail.GetCount(); ++i) {
        const CTrailSaveItem* item = app.trail.GetAt(ptrdiff_t(i));
        JsonObject entry;
        entry.set("slide", item->GetSlideName());
        entry.set("title", item->GetTitle());
        trail += (i ? "," : "") + entry.str();
    }
    state.setRaw("trail", trail + "]");
    state.setRaw("init", initJson(app));
    state.setRaw("toolbox", toolBoxJson());
    // Where the content was found, for scripts that check the search.
    JsonObject content;
    content.set("base", app.Location().BasePath());
    content.set("map", app.Location().PathMapPath());
    state.setRaw("content", content.str());
    state.setRaw("page", pageJson());
    state.setRaw("pageScroll", pageScrollJson());
    state.set("errorPages", int64_t{errorPagesOnView()});
    state.setRaw("tutorial", TutorialStateJson());
    // Last, so that what a screen tells stands next to the media list.
    CShellMainFrame* frame = CShellMainFrame::Instance();
    CContextWindow* screen = frame ? frame->GetCurrentContext() : nullptr;
    std::string own = screen ? screen->AutomationState() : std::string();
    state.setRaw("screen", own.empty() ? "null" : own);
}

} // namespace app
