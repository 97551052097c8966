#include "platform/ui/automation_checks.h"

#include "platform/ui/window_system.h"

namespace platform {

namespace {

std::string describe(const Window& w) {
    return w.text().empty() ? std::string("(untitled)") : "\"" + w.text() + "\"";
}

} // namespace

std::optional<BrokenRule> checkModalWindows(const WindowSystem& system) {
    std::vector<Window*> modals = system.modalWindows();
    for (size_t i = 1; i < modals.size(); ++i) {
        const Window* below = modals[i - 1];
        const Window* owner = modals[i]->owner();
        if (owner && (owner == below || owner->isDescendantOf(below)))
            continue;
        return BrokenRule{"one-modal", "the modal window " + describe(*modals[i]) +
                                           " runs beside " + describe(*below) + ", not over it"};
    }
    return std::nullopt;
}

} // namespace platform
