#include "app/invariants.h"

#include "platform/base/files.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"
#include "screens/compare/aspect_compare.h"
#include "screens/compare/aspect_matrix.h"
#include "screens/compare/issues_matrix.h"
#include "shell/content_location.h"
#include "shell/context_window.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"
#include "shell/tool_box.h"
#include "trails/trail_save_edit.h"
#include "trails/trail_save_view.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

namespace app {

using platform::BrokenRule;
using Broken = std::optional<BrokenRule>;

namespace {

std::string lowered(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c == '\\')
            c = '/';
    }
    return s;
}

bool isBlank(const std::string& name) {
    return name.empty() || lowered(name) == "blank";
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Every window inside `root` that shows on screen, `root` first.
template <typename F> void forShown(platform::Window& root, F&& f) {
    if (!root.isVisible())
        return;
    f(root);
    for (platform::Window* child : root.children())
        forShown(*child, f);
}

// The selection member a position caption of the screen shows, by the
// caption's control; none where the caption stands for no selection member.
std::optional<int> captionSlide(const CContextWindow& screen, int id, const CReligionApp& app) {
    if (dynamic_cast<const CAspectMatrix*>(&screen) && id == CAspectMatrix::kSelect)
        return app.slide;
    if (dynamic_cast<const CIssuesMatrix*>(&screen) && id == CIssuesMatrix::kSelect)
        return app.slide;
    if (dynamic_cast<const CAspectCompare*>(&screen)) {
        if (id == CAspectCompare::kChoose1)
            return app.slide;
        if (id == CAspectCompare::kChoose2)
            return app.slide2;
    }
    return std::nullopt;
}

// A missing slide-text file gives the count 0, and the caption then reads
// "1 από 0": that much is allowed, nothing else out of range.
bool inRange(int n, int count) {
    return count == 0 ? n == 1 : n >= 1 && n <= count;
}

Broken checkCaptions(CContextWindow& screen, const CReligionApp& app) {
    Broken broken;
    forShown(screen, [&](platform::Window& w) {
        auto position = broken ? std::nullopt : ParseSlidePosition(w.text());
        if (!position)
            return;
        const auto [n, count] = *position;
        const std::string where = quoted(w.text()) + " on " + screen.ContextClass() + " (control " +
                                  std::to_string(w.id()) + ")";
        if (!inRange(n, count)) {
            broken = BrokenRule{"caption-range", where};
        } else if (auto slide = captionSlide(screen, w.id(), app); slide && *slide != n) {
            broken = BrokenRule{"caption-selection", where + " while the selection's slide is " +
                                                         std::to_string(*slide)};
        }
    });
    if (broken)
        return broken;
    // The trail viewer draws its "n από N" line itself.
    if (auto* view = dynamic_cast<CTrailSaveView*>(&screen)) {
        const int n = view->CurrentIndex() + 1, count = view->Total();
        const std::string where =
            "the trail viewer's " + quoted(std::to_string(n) + " από " + std::to_string(count));
        if (!inRange(n, count))
            return BrokenRule{"caption-range", where};
        if (size_t(count) != app.trail.GetCount())
            return BrokenRule{"caption-selection", where + " over a trail of " +
                                                       std::to_string(app.trail.GetCount()) +
                                                       " items"};
    }
    return std::nullopt;
}

Broken checkTrailEditor(CContextWindow& screen, const CReligionApp& app) {
    auto* editor = dynamic_cast<CTrailSaveEdit*>(&screen);
    if (!editor)
        return std::nullopt;
    platform::ListBox& list = editor->List();
    const size_t items = app.trail.GetCount();
    for (size_t i = 0; i < std::max(items, size_t(list.count())); ++i) {
        const CTrailSaveItem* item = i < items ? app.trail.GetAt(ptrdiff_t(i)) : nullptr;
        const bool hasLine = int(i) < list.count();
        std::string line = hasLine ? list.getText(int(i)) : std::string();
        if (item && hasLine && line == item->GetTitle())
            continue;
        return BrokenRule{"trail-editor",
                          "line " + std::to_string(i + 1) + " shows " +
                              (hasLine ? quoted(line) : std::string("nothing")) + ", item " +
                              std::to_string(i + 1) + " is " +
                              (item ? quoted(item->GetTitle()) : std::string("none")) + " (" +
                              std::to_string(list.count()) + " lines, " + std::to_string(items) +
                              " items)"};
    }
    return std::nullopt;
}

Broken checkStack(CShellMainFrame& frame) {
    std::vector<CContextWindow*> stack = frame.Contexts();
    if (stack.empty())
        return std::nullopt;
    CContextWindow* top = stack.back();
    if (!top->isVisible())
        return BrokenRule{"screen-on-view",
                          "the top of the stack, " + top->ContextClass() + ", is hidden"};
    for (size_t i = 0; i + 1 < stack.size(); ++i)
        if (stack[i]->isVisible())
            return BrokenRule{"screen-on-view", stack[i]->ContextClass() + ", " +
                                                    std::to_string(stack.size() - 1 - i) +
                                                    " below the top (" + top->ContextClass() +
                                                    "), is on view"};
    return std::nullopt;
}

Broken checkErrorPages(platform::WindowSystem& ui) {
    Broken broken;
    for (platform::Window* top : ui.topLevels()) {
        forShown(*top, [&](platform::Window& w) {
            auto* view = dynamic_cast<platform::HtmlView*>(&w);
            if (!broken && view && view->showsError())
                broken = BrokenRule{"error-page",
                                    "a pane shows the error page for " + quoted(view->location())};
        });
    }
    return broken;
}

class TitleChecks {
public:
    TitleChecks(CReligionApp& app, platform::WindowSystem& ui, DiscFacts disc)
        : app_(app), ui_(ui), disc_(std::move(disc)) {}

    Broken check() {
        CShellMainFrame* frame = CShellMainFrame::Instance();
        CContextWindow* screen = frame ? frame->GetCurrentContext() : nullptr;
        if (!screen)
            return std::nullopt;
        if (auto b = checkStack(*frame))
            return b;
        if (auto b = checkCaptions(*screen, app_))
            return b;
        if (auto b = checkPublished(*screen))
            return b;
        if (auto b = checkTrailEditor(*screen, app_))
            return b;
        if (auto b = checkToolBox(*screen))
            return b;
        if (disc_.complete)
            return checkErrorPages(ui_);
        return std::nullopt;
    }

private:
    // Whether the content file resolves, through the title's own rules, to a
    // file on the disc or to one taken away on purpose.
    bool onDisc(const std::string& name) {
        auto [it, fresh] = files_.try_emplace(name, false);
        if (fresh) {
            std::string path = ResolveContentPath(name);
            it->second = (platform::fileExists(path) && !platform::isDirectory(path)) ||
                         disc_.missing.count(lowered(ContentLocation().RelativeContentPath(name)));
        }
        return it->second;
    }

    Broken checkPublished(CContextWindow& screen) {
        if (!disc_.knowsFiles() || !app_.slideAvailable)
            return std::nullopt;
        std::vector<std::string> files;
        if (!isBlank(app_.currentSlideName)) {
            files.push_back(app_.currentSlideName + ".html");
            // The screens that show the slide's picture beside its page.
            if (dynamic_cast<CAspectMatrix*>(&screen) || dynamic_cast<CIssuesMatrix*>(&screen))
                files.push_back(app_.currentSlideName + ".bmp");
        }
        if (!app_.currentPageName.empty())
            files.push_back(app_.currentPageName);
        for (const std::string& f : files)
            if (!onDisc(f))
                return BrokenRule{"published-file", "on " + screen.ContextClass() + ", the slide " +
                                                        quoted(app_.currentSlideName) + " (page " +
                                                        quoted(app_.currentPageName) +
                                                        ") is published as available, and " +
                                                        quoted(f) + " is not on the disc"};
        return std::nullopt;
    }

    // Open, with the pointer outside it, no button touched and no modal window
    // up: the wait starts again whenever one of these stops being so.
    Broken checkToolBox(CContextWindow& screen) {
        auto* box = dynamic_cast<CToolBox*>(screen.findChild(CToolBox::kWindowId));
        const uint64_t buttons = ui_.buttonEvents();
        const bool touched = buttons != buttonEvents_ || ui_.buttonHeld();
        buttonEvents_ = buttons;
        const platform::Point at = ui_.cursorPos();
        const bool waiting = box && box->IsOpen() && box->isShown() &&
                             !box->screenRect().contains(at) && !ui_.activeModal();
        const platform::WindowHandle handle = box ? box->handle() : 0;
        if (!waiting || handle != box_ || touched) {
            box_ = handle;
            leftAt_ = waiting ? std::optional<int64_t>(ui_.nowMs()) : std::nullopt;
            return std::nullopt;
        }
        if (!leftAt_)
            leftAt_ = ui_.nowMs();
        const int64_t open = ui_.nowMs() - *leftAt_;
        if (open <= kToolBoxLeaveMs)
            return std::nullopt;
        return BrokenRule{"tool-box", "the tool box of " + screen.ContextClass() +
                                          " is still open " + std::to_string(open) +
                                          " ms after the pointer left it for (" +
                                          std::to_string(at.x) + ", " + std::to_string(at.y) + ")"};
    }

    CReligionApp& app_;
    platform::WindowSystem& ui_;
    DiscFacts disc_;
    std::map<std::string, bool> files_;
    platform::WindowHandle box_ = 0;
    std::optional<int64_t> leftAt_;
    uint64_t buttonEvents_ = 0;
};

} // namespace

std::optional<std::pair<int, int>> ParseSlidePosition(std::string_view text) {
    static constexpr std::string_view kOf = " από ";
    const size_t of = text.find(kOf);
    if (of == std::string_view::npos)
        return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (digits.empty() || digits.front() == '-' || digits.front() == '+' || ec != std::errc() ||
            end != digits.data() + digits.size())
            return std::nullopt;
        return n;
    };
    auto n = number(text.substr(0, of));
    auto count = number(text.substr(of + kOf.size()));
    if (!n || !count)
        return std::nullopt;
    return std::pair{*n, *count};
}

bool ReadMissingFiles(const std::string& path, std::set<std::string>& out) {
    auto text = platform::readFile(path, 1 << 24);
    if (!text)
        return false;
    size_t pos = 0;
    while (pos < text->size()) {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos)
            end = text->size();
        std::string line = lowered(text->substr(pos, end - pos));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        while (line.starts_with("./"))
            line.erase(0, 2);
        if (!line.empty())
            out.insert(line);
        pos = end + 1;
    }
    return true;
}

void AddTitleChecks(platform::AutomationHooks& hooks, CReligionApp& app, platform::WindowSystem& ui,
                    DiscFacts disc) {
    auto checks = std::make_shared<TitleChecks>(app, ui, std::move(disc));
    hooks.check = [checks, after = std::move(hooks.check)]() -> Broken {
        if (auto broken = checks->check())
            return broken;
        return after ? after() : std::nullopt;
    };
}

} // namespace app
