#include "platform/ui/message_box.h"

#include "platform/base/i18n.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
} // namespace

MessageBox::MessageBox() = default;

int MessageBox::cancelCommand() const {
    switch (kind_) {
    case MessageBoxButtons::Ok:
        return kResultOk;
    case MessageBoxButtons::OkCancel:
        return kResultCancel;
    case MessageBoxButtons::YesNo:
        return kResultNo;
    }
    return 0;
}

bool MessageBox::createBox(WindowSystem& system, Window* owner, std::string_view text,
                           std::string_view caption, MessageBoxButtons buttons) {
    message_ = std::string(text);
    kind_ = buttons;
    std::vector<std::pair<int, const char*>> labels;
    switch (buttons) {
    case MessageBoxButtons::Ok:
        labels = {{kResultOk, tr("OK")}};
        break;
    case MessageBoxButtons::OkCancel:
        labels = {{kResultOk, tr("OK")}, {kResultCancel, tr("Cancel")}};
        break;
    case MessageBoxButtons::YesNo:
        labels = {{kResultYes, tr("Yes")}, {kResultNo, tr("No")}};
        break;
    }
    // The text wraps at about five eighths of the screen, as the system's boxes do.
    const ScreenMetrics& m = system.metrics();
    int maxText = std::max(m.desktop.cx * 5 / 8 - 2 * kMargin, 100);
    const FontPtr& font = Font::systemFont();
    Rect measured{0, 0, maxText, 0};
    if (font)
        measured = layoutText(*font, message_, measured, kTextWordBreak | kTextNoPrefix).bounds;
    int rowWidth = int(labels.size()) * kButtonWidth + (int(labels.size()) - 1) * kButtonGap;
    int width = std::max(measured.width(), rowWidth) + 2 * kMargin;
    int height = kMargin + measured.height() + kMargin + kButtonHeight + kMargin;
    textRect_ = {kMargin, kMargin, width - kMargin, kMargin + measured.height()};
    if (!createDialog(system, owner, caption.empty() ? std::string_view(tr("Error")) : caption,
                      {width, height}))
        return false;
    int x = (width - rowWidth) / 2;
    int y = height - kMargin - kButtonHeight;
    buttons_.clear();
    for (size_t i = 0; i < labels.size(); ++i) {
        auto b = std::make_unique<Button>();
        uint32_t style = kStyleVisible | (i == 0 ? kButtonDefault : 0);
        if (!b->createButton(*this, labels[i].first, labels[i].second,
                             Rect::fromSize({x, y}, {kButtonWidth, kButtonHeight}), style))
            return false;
        x += kButtonWidth + kButtonGap;
        buttons_.push_back(std::move(b));
    }
    return true;
}

void MessageBox::onPaint(DeviceContext& dc, const Rect&) {
    dc.setBkMode(BackgroundMode::Transparent);
    dc.setTextColor(rgb(0, 0, 0));
    Rect r = textRect_;
    dc.drawText(message_, r, kTextWordBreak | kTextNoPrefix);
}

int messageBox(WindowSystem& system, Window* owner, std::string_view text, std::string_view caption,
               MessageBoxButtons buttons) {
    OwnedWindow<MessageBox> box;
    // A box without an owner is still modal to the program.
    if (!owner)
        owner = system.mainWindow();
    if (!box.createBox(system, owner, text, caption, buttons))
        return 0;
    int result = box.runModal();
    // Ended by the close of the program: the cancelling answer.
    return result == kResultCancel && buttons != MessageBoxButtons::OkCancel
               ? (buttons == MessageBoxButtons::YesNo ? kResultNo : kResultOk)
               : result;
}

} // namespace platform
