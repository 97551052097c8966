#include "platform/ui/automation.h"

#include "platform/base/process_usage.h"
#include "platform/gfx/png.h"
#include "platform/ui/automation_checks.h"
#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "platform/ui/window_system.h"

namespace platform {

Automation::Automation(WindowSystem& system, AutomationHooks hooks)
    : system_(system), hooks_(std::move(hooks)) {}

void Automation::settle() {
    system_.settle();
}

Window* Automation::findCaptioned(Window& root, const std::string& name) {
    const auto& kids = root.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Window* c = *it;
        if (!c->isVisible())
            continue;
        if (c->isEnabled() && c->text() == name)
            return c;
        if (Window* d = findCaptioned(*c, name))
            return d;
    }
    return nullptr;
}

std::optional<Point> Automation::locate(const std::string& name, std::string& why) {
    settle();
    // The title knows its layout names, on its screens and its own modals;
    // failing that, a caption in the modal on view (only it takes input), or
    // anywhere when there is none.
    if (hooks_.locate) {
        if (auto p = hooks_.locate(name))
            return p;
    }
    Window* modal = system_.activeModal();
    Window* found = nullptr;
    if (modal) {
        found = findCaptioned(*modal, name);
    } else {
        const auto& tops = system_.topLevels();
        for (auto it = tops.rbegin(); it != tops.rend() && !found; ++it)
            if ((*it)->isVisible() && (*it)->isEnabled())
                found = findCaptioned(**it, name);
    }
    if (!found) {
        why = modal ? "not on the modal window on view" : "not on view";
        return std::nullopt;
    }
    return found->clientScreenRect().center();
}

std::string Automation::stateJson() {
    settle();
    return stateLine(true);
}

std::string Automation::ruleStateJson() {
    settle();
    return stateLine(false);
}

std::optional<BrokenRule> Automation::checkRules() {
    settle();
    if (auto broken = checkModalWindows(system_))
        return broken;
    return hooks_.check ? hooks_.check() : std::nullopt;
}

std::string Automation::stateLine(bool withProcess) {
    JsonObject o;
    o.set("t", system_.nowMs());
    o.setRaw("stack", "[]");
    Window* modal = system_.activeModal();
    if (!modal) {
        o.setNull("modal");
    } else {
        JsonObject m;
        auto* d = dynamic_cast<Dialog*>(modal);
        m.set("kind", d ? d->automationKind() : std::string("window"));
        m.set("title", modal->text());
        m.set("text", d ? d->automationText() : std::string());
        if (d)
            d->automationDetails(m);
        o.setRaw("modal", m.str());
    }
    if (hooks_.fillState)
        hooks_.fillState(o);
    if (Speech* speech = system_.speech()) {
        std::string spoken = "[";
        for (const std::string& s : speech->recent())
            spoken += (spoken.size() > 1 ? "," : "") + jsonString(s);
        o.setRaw("spoken", spoken + "]");
        JsonObject state;
        state.set("on", speech->enabled());
        state.set("stops", speech->stops());
        o.setRaw("speech", state.str());
    }
    // Where the keyboard is, while the ring shows it.
    if (Window* f = system_.focusRingWindow()) {
        std::string name = hooks_.focusName ? hooks_.focusName(*f) : std::string();
        if (name.empty())
            name = !f->text().empty()          ? f->text()
                   : dynamic_cast<ListBox*>(f) ? "list"
                   : dynamic_cast<Edit*>(f)    ? "edit"
                                               : "control";
        o.set("focus", name);
    }
    // The arrow is the rule; any other shape is news to a test.
    if (system_.cursorShape() != CursorShape::Arrow)
        o.set("cursor", std::string(cursorShapeName(system_.cursorShape())));
    if (auto usage = withProcess ? readProcessUsage() : std::nullopt) {
        JsonObject p;
        p.set("resident_kib", usage->residentKiB);
        p.set("file_kib", usage->fileKiB);
        p.set("open_files", usage->openFiles);
        o.setRaw("process", p.str());
    }
    return o.str();
}

bool Automation::isScreen(const std::string& name, std::string& why) {
    settle();
    std::string on = hooks_.screenClass ? hooks_.screenClass() : std::string();
    if (on == name)
        return true;
    why = on.empty() ? "no screen on view" : "the screen on view is " + on;
    return false;
}

bool Automation::screenshot(const std::string& path, std::string& why) {
    settle();
    return writePng(system_.screen(), path, &why);
}

namespace {

// The platform's own controls under `root` that are on view and take clicks.
void addPlatformControls(Window& root, std::vector<AutomationControl>& out) {
    for (Window* c : root.children()) {
        if (!c->isVisible() || !c->isEnabled())
            continue;
        if (dynamic_cast<Button*>(c) || dynamic_cast<ListBox*>(c) || dynamic_cast<Edit*>(c))
            out.push_back({c->text(), c->screenRect()});
        addPlatformControls(*c, out);
    }
}

} // namespace

std::vector<AutomationControl> Automation::controls() {
    settle();
    std::vector<AutomationControl> out;
    if (Window* modal = system_.activeModal()) {
        addPlatformControls(*modal, out);
    } else {
        for (Window* top : system_.topLevels())
            if (top->isVisible() && top->isEnabled())
                addPlatformControls(*top, out);
    }
    if (hooks_.controls)
        hooks_.controls(out);
    return out;
}

std::string Automation::screenClass() {
    settle();
    return hooks_.screenClass ? hooks_.screenClass() : std::string();
}

void Automation::home() {
    settle();
    if (hooks_.home && !system_.activeModal()) {
        hooks_.home();
        settle();
    }
}

void Automation::quit() {
    if (hooks_.quit) {
        hooks_.quit();
        return;
    }
    if (Window* main = system_.mainWindow())
        main->post({kMsgClose});
    else
        system_.postQuit(0);
}

} // namespace platform
