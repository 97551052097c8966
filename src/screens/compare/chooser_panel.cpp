#include "screens/compare/chooser_panel.h"

#include "platform/ui/focus_navigation.h"
#include "toolkit/navigation_groups.h"

CCUIButton* CChooserPanel::Button(int position) {
    if (position < 0 || position >= ButtonCount())
        return nullptr;
    return buttons_[size_t(position)].get();
}

bool CChooserPanel::CreatePanel(CCUILayout* layout, const std::string& background,
                                const std::vector<ButtonSpec>& buttons, uint32_t style,
                                platform::Point position, platform::Window& parent,
                                uint32_t exStyle) {
    if (exists())
        return false;
    layout_ = layout;
    background_ = background;
    // The old buttons' windows went with the old panel window.
    buttons_.clear();
    CCUIRect back;
    const bool hasBack = layout && layout->FindRect(background, back);
    const platform::Rect rect{position.x, position.y, position.x + (hasBack ? back.width() : 0),
                              position.y + (hasBack ? back.height() : 0)};
    if (!create(parent, rect, style | platform::kStyleChild, 0, {}, exStyle))
        return false;
    if (layout)
        layout->SetTransparentColour(kTransparent, 0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonSpec& spec = buttons[i];
        auto button = std::make_unique<CCUIButton>(layout);
        CCUIRect at;
        if (!layout || !layout->FindRect(spec.name, at) ||
            !button->CreateNamed(*this, kFirstButton + int(i), spec.name, spec.pressed,
                                 spec.disabled.empty() ? nullptr : spec.disabled.c_str(),
                                 spec.hover.empty() ? nullptr : spec.hover.c_str()))
            return false;
        // The layout draws the buttons where they sit over the background.
        button->MoveTo(at.GetRect().offset(-back.left, -back.top), false);
        button->setNavigationGroup(kNavigateChooser);
        buttons_.push_back(std::move(button));
    }
    bringToTop();
    // The keyboard goes to the panel's first choice, and back where it was
    // when the panel closes.
    opener_ = platform::WeakWindow<>(system()->focus());
    std::vector<platform::Window*> order =
        platform::navigationOrder(*this, [](const platform::Window&) { return true; });
    if (!order.empty())
        order.front()->setFocus();
    return true;
}

void CChooserPanel::onDestroy() {
    platform::Window* focus = system() ? system()->focus() : nullptr;
    if (focus && focus != this && !focus->isDescendantOf(this))
        return;
    if (platform::Window* back = opener_.get(); back && back != this && !back->isDescendantOf(this))
        back->setFocus();
}

void CChooserPanel::OnButton(int position) {
    Report(ReportCommand(), ReportValue(position));
}

void CChooserPanel::Report(int command, int64_t value) {
    if (platform::Window* opener = parent())
        opener->postCommand(command, value);
    post({platform::kMsgClose, 0, 0});
}

bool CChooserPanel::onEraseBackground(platform::DeviceContext& dc) {
    if (layout_)
        layout_->DrawNamed(dc, clientRect(), background_, nullptr, CCUILayout::kTransparent);
    return true;
}

void CChooserPanel::onLeftUp(platform::Point, uint32_t) {
    destroy();
}

bool CChooserPanel::onCommand(const platform::Command& c) {
    const int position = c.id - kFirstButton;
    if (position < 0 || position >= ButtonCount())
        return false;
    OnButton(position);
    return true;
}
