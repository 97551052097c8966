#include "layout_parts.h"

namespace mkdisc {

namespace {

void DrawArrow(Surface& s, const Rect& r, bool left, Pixel colour) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    int h = std::max(4, r.height() / 3), w = h;
    if (left)
        FillTriangle(s, cx + w / 2, cy - h, cx + w / 2, cy + h, cx - w / 2 - 2, cy, colour);
    else
        FillTriangle(s, cx - w / 2, cy - h, cx - w / 2, cy + h, cx + w / 2 + 2, cy, colour);
}

} // namespace

void ArrowButton(Sheet& sheet, const std::string& name, const Rect& at, bool left,
                 const std::string& normalName, bool midIsNormal) {
    ButtonLook look{0x336699, 12};
    Surface& s = sheet.Art();
    DrawButton(s, at, "", look, State::Normal);
    DrawArrow(s, at, left, 0xFFFFFF);
    sheet.AddRect(normalName.empty() ? name : normalName, at);
    Rect hi = sheet.Alloc(at.width(), at.height());
    DrawButton(s, hi, "", look, State::Pressed);
    DrawArrow(s, hi.offset(1, 1), left, 0xCCCCCC);
    sheet.AddRect(name + "_HI", hi);
    Rect mid = sheet.Alloc(at.width(), at.height());
    DrawButton(s, mid, "", look, midIsNormal ? State::Normal : State::Hover);
    DrawArrow(s, mid, left, midIsNormal ? 0xFFFFFF : 0xFFFF99);
    sheet.AddRect(name + "_MID", mid);
}

void PositionBar(Sheet& sheet, const Rect& bar) {
    Surface& s = sheet.Art();
    s.fill(bar, 0x000033);
    Bevel(s, bar, 0x000000, 0x999999, 1);
    int cy = (bar.top + bar.bottom) / 2;
    s.fill({bar.left + 4, cy - 1, bar.right - 4, cy + 2}, 0x666699);
    sheet.AddRect("SLIDEBACK_AREA", bar);
    int h = bar.height();
    for (int playing = 0; playing < 2; ++playing) {
        Rect t = sheet.Image(playing ? "SLIDE_PAUSE" : "SLIDE_PLAY", h, h);
        s.fill(t, kMagenta);
        int r = h / 2 - 1;
        int cx = t.left + h / 2, cyy = t.top + h / 2;
        FillCircle(s, cx, cyy, r, kGold);
        FillCircle(s, cx, cyy, r - 2, playing ? 0x990000 : 0x006600);
        if (playing) {
            s.fill({cx - 4, cyy - 5, cx - 1, cyy + 5}, 0xFFFFFF);
            s.fill({cx + 1, cyy - 5, cx + 4, cyy + 5}, 0xFFFFFF);
        } else {
            FillTriangle(s, cx - 3, cyy - 6, cx - 3, cyy + 6, cx + 6, cyy, 0xFFFFFF);
        }
    }
}

void ChooserPanel(Sheet& sheet, const std::string& backName,
                  const std::vector<PanelButton>& buttons, int buttonWidth, bool hover) {
    const int pad = 6, step = 26, bh = 24;
    int w = buttonWidth + 2 * pad, h = int(buttons.size()) * step + 2 * pad - 2;
    Rect back = sheet.Image(backName, w, h);
    Surface& s = sheet.Art();
    Gradient(s, back, 0x333366, 0x000033, 6);
    Frame(s, back, kGold, 2);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        Rect at{back.left + pad, back.top + pad + int(i) * step, back.left + pad + buttonWidth,
                back.top + pad + int(i) * step + bh};
        ButtonLook look{b.colour, 13};
        DrawButton(s, at, b.label, look, State::Normal);
        sheet.AddRect(b.name, at);
        Rect hi = sheet.Alloc(at.width(), at.height());
        DrawButton(s, hi, b.label, look, State::Pressed);
        sheet.AddRect(b.stateName + "_HI", hi);
        if (hover) {
            Rect mid = sheet.Alloc(at.width(), at.height());
            DrawButton(s, mid, b.label, look, State::Hover);
            sheet.AddRect(b.stateName + "_MID", mid);
        }
    }
}

} // namespace mkdisc
