#include "sheet.h"

#include "toolkit/cui_writer.h"

#include <algorithm>

namespace mkdisc {

namespace {
constexpr int kSpriteHeight = 2400;
} // namespace

Pixel ReligionColour(int religion) {
    static const Pixel colours[] = {0x006699, 0x990033, 0x003399, 0xCC6600, 0x996600,
                                    0xCC0000, 0x660066, 0xCC3300, 0x006633, 0x666666};
    return religion >= 0 && religion < 10 ? colours[religion] : 0x333333;
}

void DrawButton(Surface& s, const Rect& r, std::string_view label, const ButtonLook& look,
                State state) {
    Pixel base = look.colour;
    if (state == State::Pressed)
        base = Shade(base, 55);
    if (state == State::Hover)
        base = Shade(base, 135);
    Gradient(s, r, Shade(base, 125), base, 4);
    Frame(s, r, 0x000000);
    Rect inner = r.inflate(-1, -1);
    Bevel(s, inner, Shade(base, 160), Shade(base, 50), 2, state == State::Pressed);
    if (state == State::Hover)
        Frame(s, inner, kGold);
    if (label.empty())
        return;
    TextStyle st;
    st.size = FitTextSize(label, r.width() - 8, look.textSize);
    st.colour = state == State::Hover ? 0xFFFF99 : 0xFFFFFF;
    st.hasShadow = true;
    st.shadow = 0x000000;
    Rect tr = state == State::Pressed ? r.offset(1, 1) : r;
    Text(s, tr, label, st);
}

Sheet::Sheet(int width, int height) : art_(width, height + kSpriteHeight), screenHeight_(height) {
    art_.fill(kMagenta); // what no image covers stays transparent
}

Rect Sheet::Alloc(int w, int h) {
    int width = art_.width();
    if (shelfX_ + w > width) {
        shelfY_ += shelfH_ + 2;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    Rect r{shelfX_, screenHeight_ + shelfY_, shelfX_ + w, screenHeight_ + shelfY_ + h};
    shelfX_ += w + 2;
    shelfH_ = std::max(shelfH_, h);
    used_ = std::max(used_, shelfY_ + shelfH_);
    return r;
}

void Sheet::AddRect(std::string_view name, const Rect& r) {
    rects_.emplace_back(name, r);
}
void Sheet::AddInt(std::string_view name, int value) {
    items_.push_back(std::make_unique<CCUIInteger>(name, value));
}
void Sheet::AddString(std::string_view name, std::string_view value) {
    items_.push_back(std::make_unique<CCUIString>(name, value));
}

void Sheet::Button(std::string_view name, const Rect& at, std::string_view label,
                   const ButtonLook& look, bool pressed, bool hover) {
    DrawButton(art_, at, label, look, State::Normal);
    AddRect(name, at);
    StateImages(name, at.width(), at.height(), label, look, pressed, hover);
}

void Sheet::StateImages(std::string_view name, int w, int h, std::string_view label,
                        const ButtonLook& look, bool pressed, bool hover) {
    std::string n(name);
    if (pressed) {
        Rect r = Alloc(w, h);
        DrawButton(art_, r, label, look, State::Pressed);
        AddRect(n + "_HI", r);
    }
    if (hover) {
        Rect r = Alloc(w, h);
        DrawButton(art_, r, label, look, State::Hover);
        AddRect(n + "_MID", r);
    }
}

void Sheet::SpriteButton(std::string_view name, int w, int h, std::string_view label,
                         const ButtonLook& look) {
    Rect r = Image(name, w, h);
    DrawButton(art_, r, label, look, State::Normal);
    StateImages(name, w, h, label, look);
}

Rect Sheet::Image(std::string_view name, int w, int h) {
    Rect r = Alloc(w, h);
    AddRect(name, r);
    return r;
}

void Sheet::Screen(std::string_view title, Pixel top, Pixel bottom, std::string_view backdropName) {
    Rect all{0, 0, 640, 480};
    Gradient(art_, all, top, bottom, 24);
    // a faint pattern of stars, the same on every screen
    unsigned seed = 12345;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        int x = int(seed >> 8) % 640;
        seed = seed * 1103515245u + 12345u;
        int y = 44 + int(seed >> 8) % 390;
        art_.setPixel(x, y, Shade(bottom, 190));
    }
    Gradient(art_, {0, 0, 640, 40}, 0x660000, 0x330000, 4);
    art_.fill({0, 40, 640, 42}, kGold);
    FillCircle(art_, 22, 20, 12, kGold);
    FillCircle(art_, 22, 20, 7, 0x660000);
    TextStyle st;
    st.size = 22;
    st.colour = kGold;
    st.hasShadow = true;
    st.flags = 0x24; // left, vertically centred, single line
    Text(art_, {44, 0, 630, 40}, title, st);
    // the tool box's strip
    Gradient(art_, {0, 438, 640, 480}, 0x333366, 0x000033, 4);
    art_.fill({0, 438, 640, 439}, kGold);
    AddRect(backdropName, all);
}

void Sheet::Panel(const Rect& r, Pixel fill) {
    art_.fill(r, fill);
    Bevel(art_, r.inflate(2, 2), 0x000000, 0x999999, 2);
}

bool Sheet::Save(Disc& disc, std::string_view fileName, std::string* error) {
    int height = screenHeight_ + (used_ ? used_ + 2 : 0);
    Surface cropped(art_.width(), height);
    for (int y = 0; y < height; ++y)
        std::copy(art_.row(y), art_.row(y) + art_.width(), cropped.row(y));
    CuiFileContents c;
    c.picture = ToPaletted(cropped, true);
    c.rects = rects_;
    for (const auto& item : items_)
        c.items.push_back(item.get());
    auto bytes = WriteCuiFile(c, error);
    if (!bytes)
        return false;
    if (!disc.Put(fileName, *bytes)) {
        if (error)
            *error = disc.Error();
        return false;
    }
    return true;
}

} // namespace mkdisc
