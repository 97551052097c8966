#include "platform/gfx/device_context.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Everything the state stack keeps, as one comparable value.
struct Seen {
    Point origin;
    std::optional<Rect> clip;
    ColorRef text, bk;
    BackgroundMode mode;
    const Font* font;
    Brush brush;
    const Palette* palette;
    bool background;
    bool operator==(const Seen&) const = default;
};

Seen seen(const DeviceContext& dc) {
    return {dc.origin(),  dc.clipRect(),      dc.textColor(),
            dc.bkColor(), dc.bkMode(),        dc.font(),
            dc.brush(),   dc.palette().get(), dc.paletteInBackground()};
}

// Changes every part of the state to something other than its default.
void changeAll(DeviceContext& dc, const FontPtr& font, const PalettePtr& palette, int k) {
    dc.setOrigin({3 + k, 4 + k});
    dc.selectClipRect(Rect{1, 1, 5 + k, 6});
    dc.setTextColor(rgb(10, 20, 30 + k));
    dc.setBkColor(rgb(40, 50, 60 + k));
    dc.setBkMode(k % 2 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    dc.selectFont(font);
    dc.selectBrush(Brush::monoPattern({uint8_t(k), 0x55, 0xAA, 0, 0, 0, 0, 0}));
    dc.selectPalette(palette, k % 2 == 0);
}

FontPtr testFont(int height) {
    FontDescription d;
    d.face = "Arial";
    d.height = height;
    return Font::create(d);
}

TEST(DeviceContextState, RestorePutsBackEveryPartInNestedOrder) {
    Surface s(8, 8);
    DeviceContext dc(s);
    const Seen fresh = seen(dc);
    FontPtr f1 = testFont(-12), f2 = testFont(-20);
    PalettePtr p1 = std::make_shared<Palette>(), p2 = std::make_shared<Palette>();

    dc.save();
    changeAll(dc, f1, p1, 1);
    const Seen first = seen(dc);
    ASSERT_NE(first, fresh);
    dc.save();
    changeAll(dc, f2, p2, 2);
    ASSERT_NE(seen(dc), first);
    EXPECT_EQ(dc.savedStates(), 2u);

    EXPECT_TRUE(dc.restore());
    EXPECT_EQ(seen(dc), first);
    EXPECT_TRUE(dc.restore());
    EXPECT_EQ(seen(dc), fresh);
    // An unbalanced restore changes nothing and says so.
    EXPECT_FALSE(dc.restore());
    EXPECT_EQ(seen(dc), fresh);
}

TEST(DeviceContextState, SaverRestoresOnEveryWayOut) {
    Surface s(8, 8);
    DeviceContext dc(s);
    dc.selectClipRect(Rect{0, 0, 6, 6});
    const Seen before = seen(dc);
    FontPtr f = testFont(-12);
    auto helper = [&](bool early) {
        StateSaver saved(dc);
        dc.intersectClipRect({2, 2, 10, 10});
        EXPECT_EQ(dc.clipRect(), (Rect{2, 2, 6, 6}));
        dc.selectFont(f);
        if (early)
            return;
        dc.setTextColor(rgb(1, 2, 3));
    };
    helper(true);
    EXPECT_EQ(seen(dc), before);
    helper(false);
    EXPECT_EQ(seen(dc), before);
    EXPECT_EQ(dc.savedStates(), 0u);
}

TEST(DeviceContextState, WindowClipAndPixelsAreNotState) {
    Surface s(4, 1);
    DeviceContext dc(s);
    dc.setWindowClip({{0, 0, 2, 1}});
    {
        StateSaver saved(dc);
        dc.fillRect({0, 0, 4, 1}, Brush::solid(rgb(255, 0, 0)));
        dc.setWindowClip({{0, 0, 4, 1}});
    }
    // What was drawn stays, and so does the owner's clip set inside.
    EXPECT_EQ(s.pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(s.pixel(2, 0), 0u);
    EXPECT_EQ(dc.clipRects().size(), 1u);
    EXPECT_EQ(dc.clipRects()[0], (Rect{0, 0, 4, 1}));
}

TEST(DeviceContextState, IntersectClipWithoutAClipTakesTheRectangle) {
    Surface s(8, 8);
    DeviceContext dc(s);
    dc.intersectClipRect({1, 2, 3, 4});
    EXPECT_EQ(dc.clipRect(), (Rect{1, 2, 3, 4}));
    dc.intersectClipRect({5, 5, 6, 6});
    EXPECT_TRUE(dc.clipRect()->isEmpty());
    EXPECT_TRUE(dc.clipRects().empty());
}

} // namespace
} // namespace platform
