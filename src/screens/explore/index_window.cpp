#include "screens/explore/index_window.h"

#include "content/index_catalogue.h"
#include "screens/explore/index_rules.h"
#include "shell/content_location.h"
#include "shell/context_window.h"
#include "toolkit/font_spec.h"

using platform::Point;
using platform::Rect;

namespace {

constexpr platform::ColorRef kBlack = platform::rgb(0, 0, 0);
constexpr platform::ColorRef kMagenta = platform::rgb(255, 0, 255);
constexpr uint32_t kScrollStyle =
    platform::kStyleChild | platform::kStyleVisible | CCUITracker::kVertical;
const Rect kIndexRect{0, 0, 640, 370};

// Where each button stands, by its layout name.
const char* const kButtonPlace[] = {"backn", "up1p", "down1p", "up2p", "down2p"};

} // namespace

bool CIndex::Create(platform::Window& parent) {
    layout_.Load(ResolveContentPath("Index.cui"));
    if (const CCUIString* spec = layout_.FindItem<CCUIString>("list_font"))
        CreateFontFromSpec(font_, spec->GetValue());
    if (!IndexCatalogue().OpenIndex(ContentLocation(), "index"))
        return false;
    for (int b = 0; b < kButtonCount; ++b) {
        CCUIRect r;
        if (layout_.FindRect(kButtonPlace[b], r))
            buttons_[size_t(b)] = r.GetRect();
    }
    // Its children paint all of themselves; the buttons are drawn around them.
    if (!create(parent, kIndexRect,
                platform::kStyleChild | platform::kStyleVisible | platform::kStyleClipChildren, kId,
                "index"))
        return false;
    if (!BuildEntries()) {
        destroy();
        return false;
    }
    return true;
}

bool CIndex::BuildEntries() {
    CCUIRect at;
    if (!layout_.FindRect("list1n", at) || !list1_.Create(*this, kEntryList, at, &layout_, font_))
        return false;
    const CIndexCatalogue& index = IndexCatalogue();
    for (int e = 1; e <= index.GetEntryCount(); ++e) {
        std::string title;
        if (!index.GetEntryTitle(e, title))
            return false;
        entryTitles_.push_back(title);
    }
    list1_.Fill(entryTitles_, "list1n", "list1s", kBlack, kMagenta);
    if (!scroll1_.Create(kScrollStyle, &layout_, *this, kEntryScroll, "scroll1l", "scroll1bg",
                         "scrolln", "scrolls"))
        return false;
    SizeScrollBar(scroll1_, list1_);
    return true;
}

bool CIndex::SizeScrollBar(CCUITracker& bar, const CListBocks& list) {
    const int max = IndexScrollMax(list.ContentHeight(), list.WindowHeight());
    if (max > 0 && bar.SetRange(0, max)) {
        bar.SetPos(0);
        bar.show();
        return true;
    }
    bar.hide();
    return false;
}

void CIndex::PickEntry(int entry) {
    currentEntry_ = entry;
    CCUIRect at;
    if (!layout_.FindRect("list2n", at))
        return;
    if (list2_.exists())
        list2_.Clear();
    else if (!list2_.Create(*this, kItemList, at, &layout_, font_))
        return;
    itemTitles_.clear();
    const CIndexCatalogue& index = IndexCatalogue();
    for (int i = 1; i <= index.GetItemCount(entry); ++i) {
        std::string title;
        if (!index.GetItemTitle(entry, i, title))
            break;
        itemTitles_.push_back(title);
    }
    list2_.Fill(itemTitles_, "list2n", "list2s", kBlack, kMagenta);
    if (!scroll2_.exists() && !scroll2_.Create(kScrollStyle, &layout_, *this, kItemScroll,
                                               "scroll2l", "scroll2bg", "scrolln", "scrolls"))
        return;
    SizeScrollBar(scroll2_, list2_);
    // The item list's arrows come with it, the first time; their look
    // follows whether the list scrolls.
    secondList_ = true;
    invalidate(buttons_[kUp2]);
    invalidate(buttons_[kDown2]);
}

void CIndex::Scrolled(CListBocks& list, const CCUITracker& bar) {
    list.ClearHover();
    list.SetOffset(IndexScrollOffset(bar.GetPos(), list.ContentHeight(), list.WindowHeight()));
}

void CIndex::Arrow(CListBocks& list, CCUITracker& bar, bool up) {
    const int page = list.WindowHeight();
    list.ClearHover();
    list.SetOffset(list.Offset() + (up ? page : -page));
    if (bar.exists()) {
        int pos = bar.GetPos() + (up ? -kArrowSteps : kArrowSteps);
        bar.SetPos(std::clamp(pos, bar.GetMin(), bar.GetMax()));
    }
}

bool CIndex::onCommand(const platform::Command& c) {
    switch (c.id) {
    case kEntryList:
        // The pointer may jump from one list to the other with no move over
        // the window between them.
        if (c.code == CListBocks::kNotifyMove) {
            if (list2_.exists())
                list2_.ClearHover();
            SetHot(kNone);
        }
        if (c.code == CListBocks::kNotifyDown && list1_.Hovered() >= 0)
            PickEntry(list1_.Hovered() + 1);
        return true;
    case kItemList:
        if (c.code == CListBocks::kNotifyMove) {
            list1_.ClearHover();
            SetHot(kNone);
        }
        if (c.code == CListBocks::kNotifyDown && list2_.Hovered() >= 0 && parent()) {
            const int item = list2_.Hovered() + 1;
            parent()->postCommand(kId, int64_t(currentEntry_ & 0xFFFF) | int64_t(item & 0xFFFF)
                                                                             << 16);
        }
        return true;
    case kEntryScroll:
        SetHot(kNone);
        Scrolled(list1_, scroll1_);
        return true;
    case kItemScroll:
        SetHot(kNone);
        if (list2_.exists())
            Scrolled(list2_, scroll2_);
        return true;
    default:
        return false;
    }
}

int CIndex::ButtonAt(Point p) const {
    for (int b = 0; b < kButtonCount; ++b) {
        if ((b == kUp2 || b == kDown2) && !secondList_)
            continue;
        if (buttons_[size_t(b)].contains(p))
            return b;
    }
    return kNone;
}

void CIndex::SetHot(int button) {
    if (button == hot_)
        return;
    if (hot_ != kNone)
        invalidate(buttons_[size_t(hot_)]);
    hot_ = button;
    if (hot_ != kNone)
        invalidate(buttons_[size_t(hot_)]);
}

std::string CIndex::ButtonImage(int button, int state) const {
    if (button == kBack)
        return state == 0 ? "backn" : "backh";
    const bool up = button == kUp1 || button == kUp2;
    const bool entry = button == kUp1 || button == kDown1;
    // Arrows of a list that does not scroll keep their normal look.
    const CCUITracker& bar = entry ? scroll1_ : scroll2_;
    const std::string base = up ? "up1" : "down1";
    if (state == 0 || !bar.exists() || !bar.isVisible())
        return base + "n";
    if (state == 1)
        return base + "h";
    return kButtonPlace[button];
}

void CIndex::onPaint(platform::DeviceContext& dc, const Rect& area) {
    // The screen's background shows through; the index lies at its top left.
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "bg", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    for (int b = 0; b < kButtonCount; ++b) {
        if ((b == kUp2 || b == kDown2) && !secondList_)
            continue;
        const Rect& r = buttons_[size_t(b)];
        if (r.isEmpty() || !r.intersects(area))
            continue;
        int state = b == pressed_ && b == hot_ ? 2 : b == hot_ ? 1 : 0;
        layout_.DrawNamed(dc, r, ButtonImage(b, state), &area, 0);
    }
}

void CIndex::onMouseMove(Point p, uint32_t) {
    MouseLeft();
    SetHot(ButtonAt(p));
}

void CIndex::MouseLeft() {
    list1_.ClearHover();
    if (list2_.exists())
        list2_.ClearHover();
    SetHot(kNone);
}

void CIndex::onLeftDown(Point p, uint32_t) {
    const int button = ButtonAt(p);
    SetHot(button);
    if (button == kNone)
        return;
    pressed_ = button;
    invalidate(buttons_[size_t(button)]);
    switch (button) {
    case kUp1:
    case kDown1:
        Arrow(list1_, scroll1_, button == kUp1);
        break;
    case kUp2:
    case kDown2:
        if (secondList_)
            Arrow(list2_, scroll2_, button == kUp2);
        break;
    case kBack:
        if (platform::Window* owner = parent())
            owner->postCommand(0, 0);
        CContextWindow::GoBack();
        return;
    default:
        break;
    }
}

void CIndex::onLeftUp(Point, uint32_t) {
    if (pressed_ == kNone)
        return;
    const int was = pressed_;
    pressed_ = kNone;
    invalidate(buttons_[size_t(was)]);
}
