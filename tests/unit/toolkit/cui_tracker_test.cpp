// The layout-drawn tracker: laying a range out on its track, value and
// offset conversions in plain and snap mode, the notifications it posts and
// what it draws.

#include "control_fixture.h"
#include "platform/ui/owned_window.h"
#include "toolkit/cui_tracker.h"

namespace controltest {
namespace {

constexpr int kId = 77;
constexpr uint32_t kChildVisible = kStyleChild | kStyleVisible;
// A vertical tracker at (300, 0): the track runs from y 10 to 120 in the
// window; a thumb 10 high shortens it to 15 .. 115, 100 pixels.
const Rect kBackRect{300, 0, 320, 130}, kTrack{300, 10, 320, 120}, kThumb{330, 0, 350, 10},
    kPressedThumb{330, 20, 350, 30};

class CUITracker : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(loadLayout(
            layout, coordinatePicture(400, 140),
            {CCUIRect("BACK", kBackRect), CCUIRect("TRACK", kTrack), CCUIRect("THUMB", kThumb),
             CCUIRect("THUMB_HI", kPressedThumb), CCUIRect("SHORT", {300, 10, 320, 60}),
             CCUIRect("ODD", {330, 40, 350, 51}), CCUIRect("HBACK", {0, 0, 130, 20}),
             CCUIRect("HTRACK", {10, 0, 120, 20}), CCUIRect("HTHUMB", {0, 30, 10, 50})}));
    }
    bool create(CCUITracker& t, uint32_t flags, const char* track = "TRACK",
                const char* thumb = "THUMB", const char* pressed = "THUMB_HI") {
        return t.Create(kChildVisible | flags, &layout, screen, kId, track, "BACK", thumb, pressed);
    }
    // The codes posted so far, each checked for its form.
    std::vector<int> codes() {
        std::vector<int> out;
        for (const Heard& h : std::exchange(screen.heard, {})) {
            EXPECT_EQ(h.message, kMsgCommand);
            EXPECT_EQ(h.id, kId);
            EXPECT_EQ(h.code, 0);
            EXPECT_EQ(h.value >> 16, h.value & 0xFFFF) << "the code in both halves";
            out.push_back(int(h.value & 0xFFFF));
        }
        return out;
    }
    CCUILayout layout;
};

TEST_F(CUITracker, CreationAndRanges) {
    platform::OwnedWindow<CCUITracker> t;
    EXPECT_FALSE(create(t, CCUITracker::kVertical, "TRACK", "THUMB", "ODD")) << "thumbs differ";
    EXPECT_FALSE(create(t, CCUITracker::kVertical, "TRACK", "THUMB", "MISSING"));
    EXPECT_FALSE(create(t, CCUITracker::kVertical | CCUITracker::kSnap, "SHORT"))
        << "40 pixels cannot hold the default 100 steps";
    ASSERT_TRUE(create(t, CCUITracker::kVertical));
    EXPECT_EQ(t.rect(), kBackRect);
    EXPECT_EQ(t.style() & 0xFFFF, CCUITracker::kVertical);
    EXPECT_EQ(t.GetTrackRect(), (Rect{0, 15, 20, 115}));
    EXPECT_EQ(t.GetTrackLength(), 100);
    EXPECT_EQ(t.GetThumbRect(), (Rect{0, 10, 20, 20}));

    EXPECT_FALSE(t.SetRange(5, 5));
    EXPECT_FALSE(t.SetRange(6, 5));
    EXPECT_FALSE(t.SetMax(0));
    ASSERT_TRUE(t.SetRange(10, 50));
    int lo = 0, hi = 0;
    t.GetRange(lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 50);
    EXPECT_EQ(t.GetPos(), 10) << "the position is kept inside the range";
    EXPECT_FALSE(t.SetPos(9));
    EXPECT_FALSE(t.SetPos(51));
    ASSERT_TRUE(t.SetPos(30));
    EXPECT_EQ(t.GetThumbOffset(), 50);
    EXPECT_EQ(t.GetThumbRect(), (Rect{0, 60, 20, 70}));

    platform::OwnedWindow<CCUITracker> snap;
    ASSERT_TRUE(create(snap, CCUITracker::kVertical | CCUITracker::kSnap));
    EXPECT_TRUE(snap.SetRange(0, 100)) << "exactly one pixel a step";
    EXPECT_FALSE(snap.SetRange(0, 101));
    EXPECT_FALSE(snap.SetMin(-1));
    EXPECT_EQ(snap.GetMin(), 0);
}

TEST_F(CUITracker, ValuesAndOffsetsInPlainAndSnapMode) {
    struct Row {
        const char* what;
        uint32_t flags;
        int min, max;
        std::vector<std::pair<int, int>> valueToOffset, offsetToValue, pointerToOffset;
    };
    // Plain 0..40 on 100 pixels: 2 pixels a unit, half a unit 1.
    // Snap 0..30 on 100 pixels: 3 pixels a unit and 10 left over, so the
    // first ten steps are 4 pixels wide.
    const Row table[] = {
        {"plain",
         CCUITracker::kVertical,
         0,
         40,
         {{0, 0}, {1, 2}, {3, 7}, {20, 50}, {40, 100}},
         {{0, 0}, {1, 0}, {2, 1}, {7, 3}, {50, 20}, {100, 40}},
         {{0, 0}, {15, 0}, {22, 7}, {115, 100}, {300, 100}}},
        {"plain, offset minimum",
         CCUITracker::kVertical,
         -20,
         20,
         {{-20, 0}, {-17, 7}, {20, 100}},
         // -16.8 truncated toward zero
         {{7, -16}, {100, 20}},
         {{65, 50}}},
        {"snap",
         CCUITracker::kVertical | CCUITracker::kSnap,
         0,
         30,
         {{0, 0}, {1, 4}, {10, 40}, {11, 43}, {30, 100}},
         {{0, 0}, {3, 0}, {4, 1}, {40, 10}, {41, 10}, {43, 11}, {100, 30}},
         // pointer - 15 + 1, then snapped to its step
         {{15, 0}, {17, 0}, {18, 4}, {57, 43}, {200, 100}}},
        {"horizontal plain", 0, 0, 40, {{3, 7}}, {{7, 3}}, {{22, 7}}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        platform::OwnedWindow<CCUITracker> t;
        bool vertical = row.flags & CCUITracker::kVertical;
        ASSERT_TRUE(vertical ? create(t, row.flags)
                             : t.Create(kChildVisible | row.flags, &layout, screen, kId, "HTRACK",
                                        "HBACK", "HTHUMB", "HTHUMB"));
        ASSERT_EQ(t.GetTrackLength(), 100);
        ASSERT_TRUE(t.SetRange(row.min, row.max));
        for (auto [v, o] : row.valueToOffset)
            EXPECT_EQ(t.ValueToOffset(v), o) << "value " << v;
        for (auto [o, v] : row.offsetToValue)
            EXPECT_EQ(t.OffsetToValue(o), v) << "offset " << o;
        for (auto [p, o] : row.pointerToOffset)
            EXPECT_EQ(t.PointerToOffset(p), o) << "pointer " << p;
    }
}

TEST_F(CUITracker, MouseNotifiesTheOwnerAndDrawsThePressedThumb) {
    platform::OwnedWindow<CCUITracker> t;
    ASSERT_TRUE(create(t, CCUITracker::kVertical));
    ASSERT_TRUE(t.SetRange(0, 40));
    run();
    EXPECT_EQ(shown(300, 10), from(330, 0)) << "the thumb at the top";
    EXPECT_EQ(shown(300, 50), from(300, 50)) << "the background elsewhere";

    move({310, 60});
    run();
    EXPECT_EQ(codes(), (std::vector<int>{102}));
    down({310, 65}); // offset 50: value 20
    run();
    EXPECT_TRUE(t.IsPressed());
    EXPECT_EQ(ui.capture(), &t);
    EXPECT_EQ(t.GetPos(), 20);
    EXPECT_EQ(shown(300, 60), from(330, 20)) << "the pressed thumb";
    EXPECT_EQ(shown(300, 10), from(300, 10)) << "the old place repainted";
    move({310, 66});  // offset 51: still 20
    move({310, 75});  // offset 60: 24
    move({310, 500}); // clamped to the end: 40
    up({310, 500});
    run();
    EXPECT_EQ(codes(), (std::vector<int>{101, 5, 5, 4}));
    EXPECT_FALSE(t.IsPressed());
    EXPECT_EQ(t.GetPos(), 40);
    EXPECT_EQ(ui.capture(), nullptr);
    EXPECT_EQ(shown(300, 110), from(330, 0)) << "the thumb at the end, not pressed";

    // A press beside the track and the thumb does nothing.
    down({310, 3});
    up({310, 3});
    run();
    EXPECT_EQ(codes(), (std::vector<int>{}));
    EXPECT_EQ(t.GetPos(), 40);
}

} // namespace
} // namespace controltest
