// A screen with one of each layout-drawn control, on a layout made in memory:
// a button with a hover look, a plain one, a toggle, an act-on-press button,
// a disabled one, one with a caption, a slider, a position bar bound to a
// media window playing VIDEO (when given) and a tracker. Every notification
// the screen receives is printed on standard output and shown at its foot.
// `press NAME` finds the buttons by their layout names.
//
//   controls_demo [--headless [--script FILE]] [--desktop WxH] [VIDEO]

#include "platform/backend/backend_options.h"
#include "platform/backend/make_backend.h"
#include "platform/gfx/text_layout.h"
#include "platform/media/media_library.h"
#include "platform/ui/automation.h"
#include "platform/ui/window_system.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_control_lookup.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_slider.h"
#include "toolkit/cui_tracker.h"
#include "toolkit/cui_writer.h"
#include "toolkit/prog_bar.h"

#include <iostream>

using namespace platform;

namespace {

constexpr ColorRef kBackdrop = rgb(24, 48, 72);
constexpr ColorRef kMagenta = rgb(255, 0, 255);
constexpr ColorRef kLabel = rgb(230, 230, 230);

// Where each look lies in the picture: the normal looks on the backdrop, the
// others in the strip below it.
struct Look {
    const char* name;
    Rect normal;
    const char* label;
};
const Look kButtons[] = {
    {"HOVER", {40, 60, 180, 100}, "Κίνηση"},      {"PLAIN", {40, 120, 180, 160}, "Απλό"},
    {"TOGGLE", {40, 180, 180, 220}, "Διακόπτης"}, {"PRESS", {40, 240, 180, 280}, "Πάτημα"},
    {"OFF", {40, 300, 180, 340}, "Ανενεργό"},     {"CAPTION", {40, 360, 180, 400}, ""},
};
constexpr int kButtonW = 140, kButtonH = 40;
Rect pressedLook(int i) {
    return Rect::fromSize({i * kButtonW, 480}, {kButtonW, kButtonH});
}
Rect hoverLook(int i) {
    return Rect::fromSize({i * kButtonW, 520}, {kButtonW, kButtonH});
}
const Rect kSliderBack{240, 80, 450, 96}, kSliderThumb{0, 560, 10, 576};
const Rect kBarBack{240, 160, 450, 176}, kBarPlay{20, 560, 30, 576}, kBarPause{40, 560, 50, 576};
const Rect kTrackerBack{520, 220, 544, 420}, kTrackerTrack{522, 224, 542, 416},
    kTrackerThumb{60, 560, 80, 576}, kTrackerPressed{90, 560, 110, 576};
const Rect kVideo{480, 60, 600, 150};

void face(DeviceContext& dc, const Rect& r, ColorRef fill, ColorRef edge, const char* label) {
    dc.fillRect(r, Brush::solid(edge));
    dc.fillRect(r.inflate(-2, -2), Brush::solid(fill));
    Rect text = r;
    dc.setTextColor(rgb(255, 255, 255));
    dc.drawText(label, text, kTextCenter | kTextVCenter | kTextSingleLine);
}

// A thumb with magenta corners, which the controls leave out.
void thumb(DeviceContext& dc, const Rect& r, ColorRef fill) {
    dc.fillRect(r, Brush::solid(fill));
    for (Point p : {r.topLeft(), Point{r.right - 1, r.top}, Point{r.left, r.bottom - 1},
                    Point{r.right - 1, r.bottom - 1}})
        dc.setPixel(p, kMagenta);
}

std::optional<std::string> makeLayoutBytes() {
    Surface s(840, 580);
    DeviceContext dc(s);
    dc.setBkMode(BackgroundMode::Transparent);
    dc.fillRect({0, 0, 640, 480}, Brush::solid(kBackdrop));
    dc.setTextColor(kLabel);
    dc.textOut({40, 20}, "Στοιχεία ελέγχου από το σχέδιο της οθόνης");
    dc.textOut({240, 60}, "Ολισθητής");
    dc.textOut({240, 140}, "Θέση του βίντεο");
    dc.textOut({500, 196}, "Κύλιση");
    dc.fillRect({0, 430, 640, 431}, Brush::solid(kLabel));
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        const Look& b = kButtons[i];
        face(dc, b.normal, rgb(60, 100, 150), rgb(20, 30, 50), b.label);
        face(dc, pressedLook(int(i)), rgb(220, 150, 30), rgb(120, 60, 0), b.label);
        face(dc, hoverLook(int(i)), rgb(100, 160, 220), rgb(240, 240, 255), b.label);
    }
    for (const Rect& back : {kSliderBack, kBarBack}) {
        dc.fillRect(back, Brush::solid(rgb(10, 20, 30)));
        dc.fillRect({back.left, back.top + 7, back.right, back.top + 9}, Brush::solid(kLabel));
    }
    thumb(dc, kSliderThumb, rgb(240, 200, 60));
    thumb(dc, kBarPlay, rgb(80, 200, 80));
    thumb(dc, kBarPause, rgb(220, 80, 60));
    dc.fillRect(kTrackerTrack, Brush::solid(rgb(10, 20, 30)));
    thumb(dc, kTrackerThumb, rgb(200, 200, 200));
    thumb(dc, kTrackerPressed, rgb(240, 200, 60));

    auto dib = Dib::create(s.width(), s.height(), 24);
    if (!dib)
        return std::nullopt;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            dib->setValue(x, y, s.pixel(x, y) & 0xFFFFFF);
    CuiFileContents c{std::move(*dib), {}, {}};
    c.rects.push_back({"backdrop", {0, 0, 640, 480}});
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        std::string name = kButtons[i].name;
        c.rects.push_back({name, kButtons[i].normal});
        c.rects.push_back({name + "_HI", pressedLook(int(i))});
        c.rects.push_back({name + "_MID", hoverLook(int(i))});
    }
    c.rects.push_back({"SLIDEBACK_AREA", kSliderBack});
    c.rects.push_back({"SLIDE_AREA", kSliderThumb});
    c.rects.push_back({"BAR_BACK", kBarBack});
    c.rects.push_back({"SLIDE_PLAY", kBarPlay});
    c.rects.push_back({"SLIDE_PAUSE", kBarPause});
    c.rects.push_back({"TRK_BACK", kTrackerBack});
    c.rects.push_back({"TRK_TRACK", kTrackerTrack});
    c.rects.push_back({"TRK_THUMB", kTrackerThumb});
    c.rects.push_back({"TRK_THUMB_HI", kTrackerPressed});
    return WriteCuiFile(c);
}

class DemoScreen : public Window {
public:
    CCUILayout layout;
    CCUIButton buttons[std::size(kButtons)];
    CCUISlider slider{&layout};
    CProgBar bar;
    CCUITracker tracker;
    MediaWindow* video = nullptr;
    std::string last = "—";

    DemoScreen() {
        for (CCUIButton& b : buttons)
            b.SetLayout(&layout);
    }
    ~DemoScreen() override { destroy(); }

    bool makeControls(const std::string& videoFile) {
        bool ok =
            buttons[0].CreateNamed(*this, 1, "HOVER", "HOVER_HI", nullptr, "HOVER_MID") &&
            buttons[1].CreateNamed(*this, 2, "PLAIN", "PLAIN_HI") &&
            buttons[2].CreateToggleNamed(*this, 3, "TOGGLE", "TOGGLE_HI") &&
            buttons[3].CreatePressNamed(*this, 4, "PRESS", "PRESS_HI") &&
            buttons[4].CreateNamed(*this, 5, "OFF", "OFF_HI") &&
            buttons[5].CreateNamed(*this, 6, "CAPTION", "CAPTION_HI", nullptr, "CAPTION_MID") &&
            slider.CreateHorizontal(*this, 10, kMagenta) && slider.SetRange(0, 100) &&
            bar.Create(*this, 11, &layout, kMagenta, "BAR_BACK", "SLIDE_PLAY", "SLIDE_PAUSE") &&
            tracker.Create(kStyleChild | kStyleVisible | CCUITracker::kVertical |
                               CCUITracker::kTransparentThumb,
                           &layout, *this, 12, "TRK_TRACK", "TRK_BACK", "TRK_THUMB",
                           "TRK_THUMB_HI") &&
            tracker.SetRange(0, 20);
        if (!ok)
            return false;
        buttons[4].enable(false);
        buttons[5].SetCaption("Λεζάντα", {0, 0, kButtonW, kButtonH}, {0, 0, kButtonW, kButtonH},
                              rgb(255, 255, 255), rgb(128, 128, 128));
        if (!videoFile.empty()) {
            WindowHandle h = mediaWindowCreate(handle(), nullptr,
                                               kStyleChild | kStyleVisible | kMwNoPlayBar |
                                                   kMwNoMenu | kMwNoAutoSizeWindow,
                                               videoFile.c_str());
            video = findMediaWindow(h);
            if (!video || video->send({kMwGetDeviceId}) == 0)
                return false;
            video->move(kVideo);
            video->send({kMwSetTimeFormat, 0, reinterpret_cast<int64_t>("ms")});
            bar.Bind(*video);
        }
        return true;
    }

protected:
    void onPaint(DeviceContext& dc, const Rect& area) override {
        if (!layout.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", &area, 0))
            dc.fillRect(clientRect(), Brush::solid(kBackdrop));
        dc.setBkMode(BackgroundMode::Transparent);
        dc.setTextColor(kLabel);
        dc.textOut({40, 444}, last);
    }
    bool onEraseBackground(DeviceContext&) override { return true; }
    bool onCommand(const Command& c) override {
        if (c.sender == &tracker || c.id == 12)
            tell("tracker " + std::to_string(c.value & 0xFFFF) + " at " +
                 std::to_string(tracker.GetPos()));
        else
            tell("command " + std::to_string(c.id));
        return true;
    }
    void onHScroll(int code, int pos, Window* from) override {
        tell(std::string(from == &bar ? "bar " : "slider ") + std::to_string(code) + " " +
             std::to_string(pos));
    }

private:
    void tell(std::string what) {
        std::cout << what << "\n";
        std::cout.flush();
        last = std::move(what);
        invalidate(Rect{0, 432, 640, 480});
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    BackendOptions options;
    std::string error;
    if (!takeBackendOptions(args, options, error)) {
        std::cerr << "controls_demo: " << error << "\n";
        return 2;
    }
    if (args.size() > 1) {
        std::cerr << "usage: controls_demo [--headless [--script FILE]] [--desktop WxH] [VIDEO]\n";
        return 2;
    }
    BackendSetup setup;
    setup.program = "controls_demo";
    setup.title = "Controls";
    std::unique_ptr<Backend> owned = makeBackend(options, setup, error);
    if (!owned) {
        std::cerr << error << "\n";
        return 1;
    }
    WindowSystem ui(*owned);
    if (mediaLibraryStart() != 0) {
        std::cerr << "controls_demo: this build cannot play AVI and WAV files\n";
        return 1;
    }
    DemoScreen screen;
    auto bytes = makeLayoutBytes();
    if (!bytes || !screen.layout.LoadData(*bytes)) {
        std::cerr << "controls_demo: cannot make the layout\n";
        return 1;
    }
    Automation automation(ui);
    automation.hooks().screenClass = [] { return std::string("ControlsDemo"); };
    automation.hooks().locate = [&](const std::string& name) {
        return FindCUIButtonCentre(screen, name);
    };
    automation.hooks().fillState = [&](JsonObject& o) {
        JsonObject c;
        for (const CCUIButton& b : screen.buttons)
            c.set(b.GetLayoutName(), b.GetState());
        o.setRaw("buttons", c.str());
        o.set("slider", screen.slider.GetPos());
        o.set("bar", screen.bar.GetPos());
        o.set("playing", screen.bar.IsPlaying());
        o.set("tracker", screen.tracker.GetPos());
    };
    owned->setAutomationHost(&automation);

    if (!screen.createTopLevel(ui, {0, 0, 640, 480}, kStyleVisible | kStyleClipChildren,
                               "Controls")) {
        std::cerr << "controls_demo: cannot create the window\n";
        return 1;
    }
    ui.setMainWindow(&screen);
    if (!screen.makeControls(args.empty() ? std::string() : args[0])) {
        std::cerr << "controls_demo: cannot make the controls"
                  << (args.empty() ? "" : " or play " + args[0]) << "\n";
        return 1;
    }
    ui.run();
    screen.destroy();
    mediaLibraryStop();
    owned->setAutomationHost(nullptr);
    return owned->exitStatus();
}
