#include "toolkit/spoken.h"

#include "platform/ui/window_system.h"

namespace {

constexpr std::string_view kDisabledWords = "μη διαθέσιμο";
constexpr std::string_view kMarkedWords = "επιλεγμένο";
// For a control with neither label nor text: something is heard.
constexpr std::string_view kUnlabelled = "χωρίς ετικέτα";

} // namespace

void Say(const platform::Window& from, std::string_view text) {
    if (platform::WindowSystem* ui = from.system())
        ui->say(text);
}

std::string JoinSpoken(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        if (p.empty())
            continue;
        if (!out.empty())
            out += ", ";
        out += p;
    }
    return out;
}

std::string FocusAnnouncement(const platform::Window& control) {
    std::string label = control.accessibleLabel();
    if (label.empty())
        label = kUnlabelled;
    return JoinSpoken({label, control.isEnabled() ? "" : kDisabledWords,
                       control.accessibleMarked() ? kMarkedWords : ""});
}

void announceFocus(platform::Window& control) {
    Say(control, FocusAnnouncement(control));
}
