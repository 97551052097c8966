#include "testbed_controls.h"

#include "platform/gfx/color.h"
#include "platform/gfx/text_layout.h"
#include "shell/content_location.h"

#include <iostream>

namespace {

using platform::Rect;

constexpr platform::ColorRef kMagenta = platform::rgb(255, 0, 255);
const Rect kFoot{10, 448, 630, 472};
const Rect kBarAt{60, 305, 508, 329}, kSliderAt{60, 360, 508, 384};
const Rect kTrackerAt{580, 100, 596, 338}, kVideoAt{530, 360, 610, 420};

} // namespace

CTestbedControls::CTestbedControls() {
    for (CCUIButton& b : buttons_)
        b.SetLayout(&menu_);
}

bool CTestbedControls::CreateContext(const CContextParam&) {
    if (!menu_.Load(ResolveContentPath("mainmenu.cui")) ||
        !aspects_.Load(ResolveContentPath("aspectsmenu.cui")) ||
        !index_.Load(ResolveContentPath("Index.cui")) || !CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    bool ok =
        buttons_[0].CreateNamed(*this, 1, "ASPECTS", "ASPECTS_HI", nullptr, "ASPECTS_MID") &&
        buttons_[1].CreateToggleNamed(*this, 2, "CONTEMP", "CONTEMP_HI") &&
        buttons_[2].CreatePressNamed(*this, 3, "VISIT", "VISIT_HI") &&
        buttons_[3].CreateNamed(*this, 4, "QUIZ", "QUIZ_HI", nullptr, "QUIZ_MID") &&
        buttons_[4].CreateNamed(*this, 8, "INDEX", "INDEX_HI") &&
        bar_.Create(*this, kBar, &aspects_, kMagenta, "SLIDEBACK_AREA", "SLIDE_PLAY",
                    "SLIDE_PAUSE") &&
        slider_.CreateHorizontal(*this, kSlider, kMagenta, "SLIDEBACK_AREA", "SLIDE_PLAY") &&
        slider_.SetRange(0, 100) &&
        tracker_.Create(platform::kStyleChild | platform::kStyleVisible | CCUITracker::kVertical,
                        &index_, *this, kTracker, "scroll1l", "scroll1l", "scrolln", "scrolls") &&
        tracker_.SetRange(0, 20);
    if (!ok)
        return false;
    bar_.MoveTo(kBarAt);
    slider_.MoveTo(kSliderAt);
    tracker_.move(kTrackerAt);
    std::string logo = ResolveContentPath("logo.avi");
    if (video_.Create(CMciWnd::kPaneStyle, *this, logo.c_str())) {
        video_.move(kVideoAt);
        bar_.Bind(video_);
    }
    setFocus();
    return true;
}

bool CTestbedControls::onEraseBackground(platform::DeviceContext& dc) {
    dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(48, 48, 64)));
    return true;
}

void CTestbedControls::onPaint(platform::DeviceContext& dc, const Rect&) {
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(240, 240, 240));
    Rect title{10, 20, 630, 60};
    dc.drawText("Controls on the sample disc's layouts", title,
                platform::kTextCenter | platform::kTextSingleLine);
    Rect foot = kFoot;
    dc.drawText(last_, foot, platform::kTextLeft | platform::kTextSingleLine);
}

void CTestbedControls::Report(std::string line) {
    std::cout << line << std::endl;
    last_ = std::move(line);
    invalidate(kFoot);
}

bool CTestbedControls::onCommand(const platform::Command& c) {
    // The tracker sends its event code in the second parameter.
    if (c.id == kTracker) {
        Report("tracker code " + std::to_string(c.value & 0xFFFF) + " pos " +
               std::to_string(tracker_.GetPos()));
        return true;
    }
    Report("command " + std::to_string(c.id) + " code " + std::to_string(c.code));
    return true;
}

void CTestbedControls::onHScroll(int code, int pos, platform::Window* from) {
    std::string who = from == &bar_ ? "bar" : from == &slider_ ? "slider" : "?";
    Report("hscroll " + who + " code " + std::to_string(code) + " pos " + std::to_string(pos));
}

bool CTestbedControls::onKeyDown(int key) {
    if (key != 'D' && key != 'd')
        return false;
    CCUIButton& quiz = buttons_[3];
    quiz.enable(!quiz.isEnabled());
    Report(quiz.isEnabled() ? "QUIZ enabled" : "QUIZ disabled");
    return true;
}
