#pragma once
// What a scripted run asks of the window system: the point to press, the
// state line, the class of the screen on view, screenshots, quitting and the
// rules that random runs check. The
// platform answers from the window tree (the caption of a button in the modal
// on view, the modal's kind, title and text); the title installs hooks for
// the rest: its layout names, its screen stack, its selection and its exit.

#include "platform/backend/backend.h"
#include "platform/ui/json_writer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WindowSystem;
class Window;

struct AutomationHooks {
    // Adds the title's fields ("stack", "selection", "published", "trail",
    // "media" ...) to the state line; the platform has set "t" and "modal".
    std::function<void(JsonObject&)> fillState;
    // The screen point of the control whose layout name is `name` on the
    // topmost screen or the title's modal on view, or nullopt to let the
    // platform look for a button caption.
    std::function<std::optional<Point>(const std::string& name)> locate;
    // The class name of the screen on view.
    std::function<std::string()> screenClass;
    // Ends the program as the title's own exit does.
    std::function<void()> quit;
    // Adds the title's own controls (layout buttons, by layout name) of the
    // modal on view, else of the windows on view, for the random runs.
    std::function<void(std::vector<AutomationControl>&)> controls;
    // Goes back to the title's first screen (its main menu).
    std::function<void()> home;
    // The name the state line gives the control the focus ring is on (its
    // layout name); empty lets the platform name it by its caption or kind.
    std::function<std::string(Window&)> focusName;
    // The title's rules of the state on view, checked after every event of a
    // random run: the first one broken, or none. Checks may keep what they
    // saw for the next call (the time a rule started to wait).
    std::function<std::optional<BrokenRule>()> check;
};

class Automation final : public AutomationHost {
public:
    explicit Automation(WindowSystem& system, AutomationHooks hooks = {});
    void setHooks(AutomationHooks hooks) { hooks_ = std::move(hooks); }
    AutomationHooks& hooks() { return hooks_; }

    void settle() override;
    std::optional<Point> locate(const std::string& name, std::string& why) override;
    std::string stateJson() override;
    bool isScreen(const std::string& name, std::string& why) override;
    bool screenshot(const std::string& path, std::string& why) override;
    void quit() override;
    std::vector<AutomationControl> controls() override;
    std::string screenClass() override;
    void home() override;
    // The window system's own rules first (one modal window), then the hook's.
    std::optional<BrokenRule> checkRules() override;
    std::string ruleStateJson() override;

    // A visible, enabled window captioned `name` inside `root`, or none.
    static Window* findCaptioned(Window& root, const std::string& name);

private:
    std::string stateLine(bool withProcess);

    WindowSystem& system_;
    AutomationHooks hooks_;
};

} // namespace platform
