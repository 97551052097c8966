#include "toolkit/spoken.h"

#include "platform/ui/list_box.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"

namespace {

constexpr std::string_view kDisabledWords = "μη διαθέσιμο";
constexpr std::string_view kMarkedWords = "επιλεγμένο";
// For a control with neither label nor text: something is heard.
constexpr std::string_view kUnlabelled = "χωρίς ετικέτα";
// A list is named by what it is, its chosen line and where that line is.
constexpr std::string_view kListWord = "Λίστα";
constexpr std::string_view kEmptyListWords = "κενή";

std::string ListLabel(const platform::ListBox& list) {
    if (list.count() == 0)
        return JoinSpoken({kListWord, kEmptyListWords});
    const int at = list.currentSelection();
    if (at < 0)
        return std::string(kListWord);
    return JoinSpoken({kListWord, list.getText(at),
                       std::to_string(at + 1) + " από " + std::to_string(list.count())});
}

// A page pane is named by what it is and its first line (its heading).
constexpr std::string_view kPageWord = "Σελίδα";
constexpr size_t kPageHeadingBytes = 120;

std::string PageLabel(const platform::HtmlView& page) {
    std::string text = page.readingText();
    std::string first = text.substr(0, text.find('\n'));
    if (first.size() > kPageHeadingBytes) {
        size_t cut = kPageHeadingBytes;
        while (cut > 0 && (static_cast<unsigned char>(first[cut]) & 0xC0) == 0x80)
            --cut; // never inside a character
        first.resize(cut);
    }
    return JoinSpoken({kPageWord, first});
}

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
    if (label.empty()) {
        if (const auto* page = dynamic_cast<const platform::HtmlView*>(&control))
            label = PageLabel(*page);
        else if (const auto* list = dynamic_cast<const platform::ListBox*>(&control))
            label = ListLabel(*list);
    }
    if (label.empty())
        label = kUnlabelled;
    return JoinSpoken({label, control.isEnabled() ? "" : kDisabledWords,
                       control.accessibleMarked() ? kMarkedWords : ""});
}

void announceFocus(platform::Window& control) {
    Say(control, FocusAnnouncement(control));
}
