// The state button driven by input through the headless backend: its state
// machine, the commands its screen receives, and what it draws.

#include "control_fixture.h"
#include "platform/backend/keys.h"
#include "platform/ui/owned_window.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_control_lookup.h"

#include <memory>

namespace controltest {
namespace {

constexpr int kId = 1025;
// The button sits at its normal image, as on a real screen.
const Rect kNormal{10, 10, 50, 30}, kPressedImg{60, 10, 100, 30}, kHoverImg{110, 10, 150, 30},
    kDisabledImg{160, 10, 200, 30};
const Point kInside{30, 20}, kOutside{300, 300};

class CUIButton : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(loadLayout(layout, coordinatePicture(256, 64),
                               {CCUIRect("B", kNormal), CCUIRect("B_HI", kPressedImg),
                                CCUIRect("B_MID", kHoverImg), CCUIRect("B_DIS", kDisabledImg)}));
    }
    // The picture region the button shows, judged from three of its pixels.
    ::testing::AssertionResult shows(const Rect& src) {
        for (Point d : {Point{0, 0}, Point{17, 9}, Point{39, 19}}) {
            Pixel got = shown(kNormal.left + d.x, kNormal.top + d.y);
            if (got != from(src.left + d.x, src.top + d.y))
                return ::testing::AssertionFailure()
                       << "pixel +" << d.x << "," << d.y << " is " << std::hex << got;
        }
        return ::testing::AssertionSuccess();
    }
    int commands() const {
        int n = 0;
        for (const Heard& h : screen.heard)
            n += h.message == kMsgCommand;
        return n;
    }

    CCUILayout layout;
};

enum class Kind { Plain, Hover, Toggle, Press };
enum class Ev { MoveIn, MoveOut, DownIn, UpIn, UpOut };

struct Step {
    Ev ev;
    int state;    // after the event
    int commands; // sent so far
    bool captured;
};
struct Scenario {
    const char* name;
    Kind kind;
    std::vector<Step> steps;
};

TEST_F(CUIButton, StateMachineFollowsThePointer) {
    using enum Ev;
    const std::vector<Scenario> table = {
        {"plain: no hover look, a click sends one command",
         Kind::Plain,
         {{MoveIn, 0, 0, false}, {DownIn, 1, 0, true}, {UpIn, 0, 1, false}}},
        {"plain: dragged out and back, released outside",
         Kind::Plain,
         {{DownIn, 1, 0, true},
          {MoveOut, 0, 0, true},
          {MoveIn, 1, 0, true},
          {MoveOut, 0, 0, true},
          {UpOut, 0, 0, false}}},
        {"hover: over, pressed, released over, left",
         Kind::Hover,
         {{MoveIn, 2, 0, true}, {DownIn, 1, 0, true}, {UpIn, 2, 1, true}, {MoveOut, 0, 1, false}}},
        {"hover: released outside",
         Kind::Hover,
         {{MoveIn, 2, 0, true}, {DownIn, 1, 0, true}, {MoveOut, 0, 0, true}, {UpOut, 0, 0, false}}},
        {"toggle: flips at each release, outside without a command",
         Kind::Toggle,
         {{DownIn, 0, 0, true},
          {UpIn, 1, 1, false},
          {DownIn, 1, 1, true},
          {MoveOut, 1, 1, true},
          {UpOut, 0, 1, false},
          {DownIn, 0, 1, true},
          {UpIn, 1, 2, false}}},
        {"toggle: off, pressed and released outside, turns on",
         Kind::Toggle,
         {{DownIn, 0, 0, true}, {MoveOut, 0, 0, true}, {UpOut, 1, 0, false}}},
        {"act on press: the command goes with the press, nothing is captured",
         Kind::Press,
         {{MoveIn, 0, 0, false}, {DownIn, 0, 1, false}, {UpIn, 0, 1, false}}},
    };
    for (const Scenario& sc : table) {
        SCOPED_TRACE(sc.name);
        screen.heard.clear();
        platform::OwnedWindow<CCUIButton> b(&layout);
        bool made = false;
        switch (sc.kind) {
        case Kind::Plain:
            made = b.CreateNamed(screen, kId, "B", "B_HI");
            break;
        case Kind::Hover:
            made = b.CreateNamed(screen, kId, "B", "B_HI", nullptr, "B_MID");
            break;
        case Kind::Toggle:
            made = b.CreateToggleNamed(screen, kId, "B", "B_HI");
            break;
        case Kind::Press:
            made = b.CreatePressNamed(screen, kId, "B", "B_HI");
            break;
        }
        ASSERT_TRUE(made);
        move(kOutside);
        run();
        EXPECT_TRUE(shows(kNormal));
        for (size_t i = 0; i < sc.steps.size(); ++i) {
            const Step& s = sc.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (s.ev) {
            case MoveIn:
                move(kInside);
                break;
            case MoveOut:
                move(kOutside);
                break;
            case DownIn:
                down(kInside);
                break;
            case UpIn:
                up(kInside);
                break;
            case UpOut:
                up(kOutside);
                break;
            }
            run();
            EXPECT_EQ(b.GetState(), s.state);
            EXPECT_EQ(commands(), s.commands);
            EXPECT_EQ(ui.capture() == &b, s.captured);
            EXPECT_TRUE(shows(b.GetSourceRect(s.state)));
        }
        for (const Heard& h : screen.heard)
            EXPECT_EQ(h, (Heard{kMsgCommand, kId, 0, 0, &b}));
        move(kOutside);
        run();
    }
}

TEST_F(CUIButton, CreationNeedsALoadedLayoutAndEveryGivenName) {
    platform::OwnedWindow<CCUIButton> orphan;
    EXPECT_FALSE(orphan.CreateNamed(screen, kId, "B", "B_HI"));
    EXPECT_FALSE(orphan.CreateRects(screen, kId, kNormal, kPressedImg));
    CCUILayout empty;
    platform::OwnedWindow<CCUIButton> unloaded(&empty);
    EXPECT_FALSE(unloaded.CreateRects(screen, kId, kNormal, kPressedImg));

    platform::OwnedWindow<CCUIButton> b(&layout);
    EXPECT_FALSE(b.CreateNamed(screen, kId, "B", "B_HI", nullptr, "B_GONE"));
    EXPECT_FALSE(b.CreateToggleNamed(screen, kId, "B", "MISSING"));
    EXPECT_FALSE(b.IsToggle()) << "the flag stays only when creation succeeds";
    EXPECT_FALSE(b.CreatePressNamed(screen, kId, "NOPE", "B_HI"));
    EXPECT_FALSE(b.IsActOnPress());
    EXPECT_FALSE(b.exists());

    ASSERT_TRUE(b.CreateNamed(screen, kId, "B", "B_HI", "B_DIS", "B_MID"));
    EXPECT_EQ(b.rect(), kNormal);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.text(), "");
    EXPECT_EQ(b.GetLayoutName(), "B");
    EXPECT_FALSE(b.CreateNamed(screen, kId, "B", "B_HI")) << "the window exists";

    platform::OwnedWindow<CCUIButton> byRects(&layout);
    ASSERT_TRUE(byRects.CreateRects(screen, kId + 1, {200, 40, 240, 60}, kPressedImg));
    EXPECT_EQ(byRects.GetLayoutName(), "");
    EXPECT_FALSE(byRects.HasDisabledImage());
    EXPECT_EQ(byRects.GetSourceRect(CCUIButton::kDisabled), (Rect{200, 40, 240, 60}));
}

TEST_F(CUIButton, SetStateCaptureLossAndEnabling) {
    platform::OwnedWindow<CCUIButton> plain(&layout), toggle(&layout);
    EXPECT_EQ(plain.SetState(1), -1) << "no window yet";
    ASSERT_TRUE(plain.CreateNamed(screen, kId, "B", "B_HI"));
    ASSERT_TRUE(toggle.CreateToggleRects(screen, kId + 1, {200, 40, 240, 60}, kPressedImg));
    run();

    EXPECT_EQ(plain.SetState(2), -1) << "no hover look";
    EXPECT_EQ(plain.SetState(4), -1);
    EXPECT_EQ(plain.SetState(-1), -1);
    EXPECT_EQ(plain.SetState(1), 0);
    EXPECT_TRUE(shows(kPressedImg)) << "repainted at once";
    EXPECT_EQ(plain.SetState(0), 1);
    EXPECT_TRUE(shows(kNormal));

    // Losing the capture mid-press: an ordinary button goes back to normal,
    // a toggle keeps its look.
    down(kInside);
    run();
    ASSERT_EQ(plain.GetState(), 1);
    screen.setCapture();
    run();
    EXPECT_EQ(plain.GetState(), 0);
    EXPECT_EQ(plain.GetTracking(), CCUIButton::kIdle);
    up(kInside);
    run();
    EXPECT_EQ(commands(), 0);
    screen.releaseCapture();

    toggle.SetState(1);
    down({210, 50});
    run();
    screen.setCapture();
    run();
    EXPECT_EQ(toggle.GetState(), 1);
    EXPECT_EQ(toggle.GetTracking(), CCUIButton::kIdle);
    screen.releaseCapture();

    plain.enable(false);
    run();
    EXPECT_EQ(plain.GetState(), 3);
    down(kInside);
    up(kInside);
    run();
    EXPECT_EQ(commands(), 0) << "a disabled button takes no clicks";
    plain.enable(true);
    EXPECT_EQ(plain.GetState(), 0);
}

TEST_F(CUIButton, EnterOrSpaceOnTheFocusedButtonActsAsAClick) {
    struct Case {
        const char* what;
        Kind kind;
        int lookAtOnce; // right after the key
        int lookAfter;  // once the moment is over
    } cases[] = {
        {"ordinary", Kind::Plain, CCUIButton::kPressed, CCUIButton::kNormal},
        {"with hover", Kind::Hover, CCUIButton::kPressed, CCUIButton::kNormal},
        {"toggle: flips and keeps it", Kind::Toggle, CCUIButton::kPressed, CCUIButton::kPressed},
        {"act on press", Kind::Press, CCUIButton::kPressed, CCUIButton::kNormal},
    };
    for (const Case& c : cases) {
        platform::OwnedWindow<CCUIButton> b(&layout);
        bool made = c.kind == Kind::Plain ? b.CreateNamed(screen, kId, "B", "B_HI")
                    : c.kind == Kind::Hover
                        ? b.CreateNamed(screen, kId, "B", "B_HI", nullptr, "B_MID")
                    : c.kind == Kind::Toggle ? b.CreateToggleNamed(screen, kId, "B", "B_HI")
                                             : b.CreatePressNamed(screen, kId, "B", "B_HI");
        ASSERT_TRUE(made) << c.what;
        EXPECT_TRUE(b.isNavigable()) << c.what;
        b.setFocus();
        screen.heard.clear();
        backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeyEnter));
        run();
        EXPECT_EQ(commands(), 1) << c.what;
        EXPECT_EQ(b.GetState(), c.lookAtOnce) << c.what;
        // Inside the focus ring, which the key brought.
        const Rect src = b.GetSourceRect(c.lookAtOnce);
        EXPECT_EQ(shown(kNormal.left + 17, kNormal.top + 9), from(src.left + 17, src.top + 9))
            << c.what;
        run(CCUIButton::kKeyboardPressMs + 20);
        EXPECT_EQ(b.GetState(), c.lookAfter) << c.what;
        EXPECT_EQ(commands(), 1) << c.what;
    }
}

TEST_F(CUIButton, ALookTheScreenGivesOnTheKeysCommandStays) {
    platform::OwnedWindow<CCUIButton> b(&layout);
    ASSERT_TRUE(b.CreateNamed(screen, kId, "B", "B_HI"));
    // As a screen marks the chosen item pressed, or takes it away.
    screen.onHeard = [&] { b.SetState(CCUIButton::kPressed); };
    b.setFocus();
    backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeySpace));
    run(CCUIButton::kKeyboardPressMs + 20);
    EXPECT_EQ(b.GetState(), CCUIButton::kPressed);

    screen.onHeard = [&] { b.enable(false); };
    b.SetState(CCUIButton::kNormal);
    backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeySpace));
    run(CCUIButton::kKeyboardPressMs + 20);
    EXPECT_EQ(b.GetState(), CCUIButton::kDisabled);
    screen.heard.clear();
    backend.queueEvent(InputEvent::keyEvent(InputEvent::Kind::KeyDown, kKeySpace));
    run();
    EXPECT_EQ(commands(), 0) << "a disabled button takes no keys";
}

TEST_F(CUIButton, DisabledLookIsTheDisabledImageOrTheNormalOneDotted) {
    platform::OwnedWindow<CCUIButton> dotted(&layout), own(&layout);
    ASSERT_TRUE(dotted.CreateNamed(screen, kId, "B", "B_HI"));
    ASSERT_TRUE(own.CreateRects(screen, kId + 1, {10, 40, 50, 60}, kPressedImg, &kDisabledImg));
    dotted.enable(false);
    own.enable(false);
    run();
    // Rows 0xAA, 0xFF, 0x55, 0xFF: every other row keeps the image, the rows
    // between are black at every other pixel (the text colour, black).
    for (int y = 0; y < kNormal.height(); ++y) {
        int black = 0, kept = 0;
        for (int x = 0; x < kNormal.width(); ++x) {
            Pixel p = shown(kNormal.left + x, kNormal.top + y);
            black += p == 0;
            kept += p == from(kNormal.left + x, kNormal.top + y);
        }
        EXPECT_EQ(black, y % 2 ? 0 : kNormal.width() / 2) << "row " << y;
        EXPECT_EQ(kept + black, kNormal.width()) << "row " << y;
    }
    // Even rows alternate, shifted by one every fourth row.
    Pixel a = shown(kNormal.left, kNormal.top), b = shown(kNormal.left, kNormal.top + 2);
    EXPECT_NE(a == 0, b == 0);
    EXPECT_EQ(shown(10, 40), from(kDisabledImg.left, kDisabledImg.top));
    EXPECT_EQ(shown(49, 59), from(kDisabledImg.right - 1, kDisabledImg.bottom - 1));
}

TEST_F(CUIButton, CaptionIsCentredAndTakesTheDisabledColour) {
    const ColorRef kText = rgb(0, 0, 255), kGrey = rgb(255, 0, 0);
    platform::OwnedWindow<CCUIButton> b(&layout);
    EXPECT_FALSE(b.SetCaption("OK")) << "no window";
    ASSERT_TRUE(b.CreateRects(screen, kId, {100, 100, 140, 120}, kPressedImg, &kDisabledImg));
    EXPECT_FALSE(b.SetCaption("OK", {50, 0, 60, 10}, {0, 0, 40, 20}, kText, kGrey));
    EXPECT_FALSE(b.HasCaption());
    // Cut to the button: the caption rectangle becomes (0, 0, 40, 20).
    ASSERT_TRUE(b.SetCaption("OK", {-20, -20, 40, 20}, {0, 0, 40, 20}, kText, kGrey));
    EXPECT_EQ(b.GetCaptionRect(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(b.text(), "OK");
    run();
    auto inkBox = [&](Pixel colour) {
        Rect box{1000, 1000, -1, -1};
        for (int y = 100; y < 120; ++y)
            for (int x = 100; x < 140; ++x)
                if (shown(x, y) == colour)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
        return box;
    };
    Rect ink = inkBox(0x0000FF);
    ASSERT_FALSE(ink.isEmpty()) << "the caption is drawn in the text colour";
    EXPECT_LE(std::abs((ink.left + ink.right) - (100 + 140)), 2) << "centred across";
    EXPECT_LE(std::abs((ink.top + ink.bottom) - (100 + 120)), 4) << "centred down";

    b.enable(false);
    run();
    EXPECT_TRUE(inkBox(0x0000FF).isEmpty());
    EXPECT_FALSE(inkBox(0xFF0000).isEmpty());

    // A new text is drawn at once in place of the old one.
    b.enable(true);
    b.setText("OKAY");
    run();
    EXPECT_GT(inkBox(0x0000FF).width(), ink.width());
}

TEST_F(CUIButton, LookupFindsVisibleButtonsByLayoutName) {
    Screen panel;
    ASSERT_TRUE(panel.create(screen, {200, 200, 400, 300}, kStyleChild | kStyleVisible));
    platform::OwnedWindow<CCUIButton> first(&layout), second(&layout), unnamed(&layout);
    ASSERT_TRUE(first.CreateNamed(screen, 1, "B", "B_HI"));
    ASSERT_TRUE(second.CreateNamed(panel, 2, "B_MID", "B_HI"));
    ASSERT_TRUE(unnamed.CreateRects(panel, 3, {0, 0, 40, 20}, kPressedImg));
    EXPECT_EQ(FindCUIButtonCentre(screen, "B"), (Point{30, 20}));
    // Inside the panel: at the panel's (110, 10), on screen (310, 210).
    EXPECT_EQ(FindCUIButtonCentre(screen, "B_MID"), (Point{330, 220}));
    EXPECT_EQ(FindCUIButton(screen, "B_HI"), nullptr) << "only the normal name counts";
    EXPECT_EQ(FindCUIButton(screen, ""), nullptr);
    panel.hide();
    EXPECT_EQ(FindCUIButton(screen, "B_MID"), nullptr) << "hidden with its panel";
    EXPECT_EQ(FindCUIButton(screen, "B"), &first);
}

} // namespace
} // namespace controltest
