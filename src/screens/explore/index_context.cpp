#include "screens/explore/index_context.h"

#include "content/index_catalogue.h"
#include "platform/gfx/font.h"
#include "platform/gfx/text_layout.h"
#include "screens/explore/explore_app.h"
#include "screens/explore/index_rules.h"
#include "shell/content_location.h"
#include "shell/religion_app.h"

using platform::Rect;

namespace {

// The slide title's font: 16 pixels at 96 dpi, kept the same size on the
// screen at other resolutions.
platform::FontPtr TitleFont(int dpi) {
    platform::FontDescription desc;
    desc.face = "MS Sans Serif";
    desc.height = CReligionApp::AdjustFontHeight(16, dpi, dpi);
    desc.weight = 400;
    desc.charset = 161;
    return platform::Font::create(desc);
}

} // namespace

CIndexContext::CIndexContext() = default;

bool CIndexContext::CreateContext(const CContextParam&) {
    PublishNoPage();
    layout_.Load(ResolveContentPath("Index.cui"));
    selectedEntry_ = selectedItem_ = -1;
    slideTitle_ = kNoSelection;
    layout_.FindRect("SlideTitle", titleRect_);
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    if (!index_.Create(*this))
        return false;
    if (!go_.CreateNamed(*this, kGoCommand, "GO", "GO_HI", nullptr, "GO_MID"))
        return false;
    if (!toolBox_.Create(*this))
        return false;
    titleFont_ = TitleFont(platform::logicalDpi());
    PublishBlankSlide();
    return true;
}

bool CIndexContext::Reactivate() {
    // Back from the matrix GO opened, which published its page.
    PublishNoPage();
    PublishBlankSlide();
    return CContextWindow::Reactivate();
}

void CIndexContext::onPaint(platform::DeviceContext& dc, const Rect& area) {
    PublishBlankSlide();
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "bg", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    if (titleFont_)
        dc.selectFont(titleFont_);
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(0, 0, 0));
    Rect t = titleRect_.GetRect();
    dc.drawText(slideTitle_, t,
                platform::kTextCenter | platform::kTextWordBreak | platform::kTextNoPrefix);
}

void CIndexContext::Pick(int entry, int item) {
    selectedEntry_ = entry;
    selectedItem_ = item;
    std::string title;
    if (IndexCatalogue().GetItemTitle(entry, item, title))
        slideTitle_ = title;
    invalidate(titleRect_.GetRect());
}

void CIndexContext::Go() {
    if (selectedEntry_ < 1 || selectedItem_ < 1)
        return;
    std::optional<CIndexTarget> target =
        IndexGoTarget(IndexCatalogue().GetItemLink(selectedEntry_, selectedItem_));
    if (!target)
        return;
    if (CReligionApp* app = ExploreApp()) {
        app->religion = target->religion;
        (target->issues ? app->issue : app->theme) = target->subject;
        app->slide = target->slide;
    }
    lastRequest_ = target->screen;
    SwitchTo(target->screen);
}

bool CIndexContext::onCommand(const platform::Command& c) {
    switch (c.id) {
    case CIndex::kId:
        Pick(int(c.value & 0xFFFF), int(c.value >> 16 & 0xFFFF));
        return true;
    case kGoCommand:
        Go();
        return true;
    default:
        return false;
    }
}

void CIndexContext::onMouseMove(platform::Point, uint32_t) {
    // Below the lists: the index window hears no move of its own.
    if (index_.exists())
        index_.MouseLeft();
}
