#include "toolkit/cui_control_lookup.h"

#include "platform/web/html_view.h"
#include "toolkit/cui_button.h"
#include "toolkit/picture_hotspot.h"
#include "toolkit/prog_bar.h"

std::string TitleControlName(platform::Window& w) {
    if (auto* b = dynamic_cast<CCUIButton*>(&w))
        return b->GetLayoutName();
    if (dynamic_cast<CProgBar*>(&w))
        return "position bar";
    if (dynamic_cast<platform::HtmlView*>(&w))
        return "page";
    if (dynamic_cast<CPictureHotspot*>(&w))
        return "picture";
    return {};
}

CCUIButton* FindCUIButton(platform::Window& root, std::string_view name) {
    if (!root.isShown() || name.empty())
        return nullptr;
    const auto& children = root.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (CCUIButton* found = FindCUIButton(**it, name))
            return found;
    auto* button = dynamic_cast<CCUIButton*>(&root);
    return button && button->GetLayoutName() == name ? button : nullptr;
}

std::optional<platform::Point> FindCUIButtonCentre(platform::Window& root, std::string_view name) {
    CCUIButton* button = FindCUIButton(root, name);
    if (!button)
        return std::nullopt;
    return button->clientScreenRect().center();
}

void CollectCUIButtons(platform::Window& root, std::vector<platform::AutomationControl>& out) {
    if (!root.isVisible() || !root.isEnabled())
        return;
    if (auto* button = dynamic_cast<CCUIButton*>(&root))
        out.push_back({std::string(button->GetLayoutName()), button->screenRect()});
    for (platform::Window* child : root.children())
        CollectCUIButtons(*child, out);
}
