#include "screens/compare/aspect_compare.h"

#include "content/content_names.h"
#include "content/position_text.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/owned_window.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/slide_select.h"
#include "screens/popups/full_pic.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/spoken.h"

namespace {

// NAME, NAME_HI, no disabled look, `hover`.
bool CreateButton(CCUIButton& b, platform::Window& parent, int id, const std::string& name,
                  const std::string& hover) {
    return b.CreateNamed(parent, id, name, name + "_HI", nullptr, hover.c_str());
}

} // namespace

CAspectCompare::CAspectCompare() : toolBox_(std::make_unique<CToolBox>()) {
    for (CCUIButton* b : {&religion1_, &religion2_, &theme_})
        b->SetLayout(&layout_);
    for (Side& s : sides_)
        for (CCUIButton* b : {&s.left, &s.right, &s.choose, &s.toggle})
            b->SetLayout(&layout_);
}

CAspectCompare::~CAspectCompare() = default;

bool CAspectCompare::CreateContext(const CContextParam&) {
    app_ = TheReligionApp();
    if (!app_ || !layout_.Load(ContentFile(LayoutFile())))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    // First, so that every control lies above them.
    for (int side = 1; side <= 2; ++side)
        sides_[Index(side)].pictureKey.Create(*this, [this, side] { OpenFullPicture(side); });
    CreateButton(religion1_, *this, kReligion1, "RELIGION1", "RELIGION1_MID");
    CreateButton(religion2_, *this, kReligion2, "RELIGION2", "RELIGION2_MID");
    const std::string topic = TopicButton();
    CreateButton(theme_, *this, kTheme, topic, topic + "_MID");
    for (int side = 1; side <= 2; ++side) {
        const std::string n = std::to_string(side);
        CreateButton(sides_[Index(side)].left, *this, kLeft1 + side - 1, "LEFT" + n,
                     "LEFT" + n + "_MID");
    }
    for (int side = 1; side <= 2; ++side) {
        const std::string n = std::to_string(side);
        CreateButton(sides_[Index(side)].right, *this, kRight1 + side - 1, "RIGHT" + n,
                     "RIGHT" + n + "_MID");
    }
    for (int side = 1; side <= 2; ++side) {
        const std::string n = std::to_string(side);
        CreateButton(sides_[Index(side)].choose, *this, kChoose1 + side - 1, "CHOOSE" + n,
                     "CHOOSE" + n + "_HI");
    }
    for (int side = 1; side <= 2; ++side)
        CreateToggle(side);
    for (int side = 1; side <= 2; ++side) {
        CCUIRect r;
        if (layout_.FindRect("area" + std::to_string(side), r))
            sides_[Index(side)].area = r.GetRect();
    }
    Refresh(kBothSides);
    toolBox_->Create(*this);
    return true;
}

void CAspectCompare::Deactivate() {
    savedReligion_ = app_->religion;
    savedReligion2_ = app_->religion2;
    savedTheme_ = app_->theme;
    savedSlide_ = app_->slide;
    savedSlide2_ = app_->slide2;
    CContextWindow::Deactivate();
}

bool CAspectCompare::Reactivate() {
    app_->religion = savedReligion_;
    app_->religion2 = savedReligion2_;
    app_->theme = savedTheme_;
    app_->slide = savedSlide_;
    app_->slide2 = savedSlide2_;
    Refresh(kBothSides);
    return CContextWindow::Reactivate();
}

int& CAspectCompare::SlideOf(int side) {
    return side == 2 ? app_->slide2 : app_->slide;
}

int CAspectCompare::ReligionOf(int side) const {
    return side == 2 ? app_->religion2 : app_->religion;
}

void CAspectCompare::Refresh(int which) {
    sides_[0].slideCount = SlideCount(app_->religion);
    sides_[1].slideCount = SlideCount(app_->religion2);
    if (which != 2)
        RefreshSide(1);
    if (which != 1)
        RefreshSide(2);
}

void CAspectCompare::RefreshSide(int side) {
    Side& s = sides_[Index(side)];
    ++s.refreshes;
    // A slide kept from another series (another theme, issue or religion
    // since the last visit) starts the side again at its first slide.
    const int slide = SlideOf(side) = SlideInRange(SlideOf(side), s.slideCount);
    if (s.choose.exists())
        s.choose.SetCaption(SlidePositionText(slide, s.slideCount));
    const std::string base = SlideName(ReligionOf(side), slide);
    s.spoken =
        JoinSpoken({SlidePositionText(slide, s.slideCount), SlideTitle(ReligionOf(side), slide)});
    // Paged on view; coming on view, the frame says both sides after the title.
    if (isShown())
        Say(*this, s.spoken);
    if (!s.showText) {
        s.picture.LoadFile(ContentFile(base + ".bmp"));
        s.pictureKey.Place(s.picture.IsValid() ? s.area : platform::Rect{},
                           SlideCaption(ReligionOf(side), slide));
        s.pane.Destroy();
        s.paneExists = false;
        invalidate(s.area);
        update();
        return;
    }
    s.pictureKey.Place({}, {});
    if (!s.paneExists) {
        s.pane.Create(*this, s.area.left, s.area.top, s.area.width(), s.area.height(),
                      side == 2 ? kPaneId2 : kPaneId1);
        s.paneExists = true;
        ++s.panesMade;
    }
    s.pane.Navigate(ContentFile(base + ".html"));
    // A comparison page is never offered to the trail under its own name.
    ClearPublishedSlide(*app_);
}

void CAspectCompare::CreateToggle(int side) {
    Side& s = sides_[Index(side)];
    const std::string n = std::to_string(side);
    const std::string name = (s.showText ? "PIC" : "TEXT") + n;
    // The toggle may be the button being pressed: its window goes, the
    // object stays and is made again.
    s.toggle.destroy();
    if (CreateButton(s.toggle, *this, kToggle1 + side - 1, name, name + "_MID"))
        if (const auto* at = layout_.FindItem<CCUIRect>("TEXT" + n))
            s.toggle.MoveTo(at->GetRect());
}

void CAspectCompare::ToggleSide(int side) {
    Side& s = sides_[Index(side)];
    s.showText = !s.showText;
    CreateToggle(side);
    Refresh(side);
}

void CAspectCompare::Page(int side, int step) {
    int& slide = SlideOf(side);
    if (step < 0 ? slide > 1 : slide < sides_[Index(side)].slideCount) {
        slide += step;
        Refresh(side);
    }
}

void CAspectCompare::ChooseSlide(int side) {
    Side& s = sides_[Index(side)];
    if (s.choosing || !system())
        return;
    s.choosing = true;
    const int chosen = ChooseFromList(side, SlideOf(side) - 1);
    s.choosing = false;
    if (chosen >= 0) {
        SlideOf(side) = chosen + 1;
        Refresh(side);
    }
}

int CAspectCompare::ChooseFromList(int side, int entry) {
    platform::OwnedWindow<CSlideSelect> dialog(side, entry);
    const int result = dialog.DoModal(*system(), this);
    // OK on an empty list chooses nothing: the slide stays.
    return result == platform::kResultOk ? dialog.chosenEntry : -1;
}

int CAspectCompare::SlideCount(int religion) {
    return TheSlideTexts().AspectSlideCount(religion, app_->theme);
}

std::string CAspectCompare::SlideName(int religion, int slide) const {
    return AspectSlideName(religion, app_->theme, slide);
}

std::string CAspectCompare::SlideCaption(int religion, int slide) {
    return TheSlideTexts().AspectSlideCaption(religion, app_->theme, slide);
}

std::string CAspectCompare::SlideTitle(int religion, int slide) {
    return TheSlideTexts().AspectSlideTitle(religion, app_->theme, slide);
}

std::string CAspectCompare::SpokenOnView() const {
    return JoinSpoken({sides_[0].spoken, sides_[1].spoken});
}

void CAspectCompare::ToggleReligionPanel(int side) {
    // One panel serves both sides: its button closes it whichever side opened it.
    if (religionPanel_.IsOpen()) {
        religionPanel_.Close();
        return;
    }
    religionPanel_.Create(side, ReligionForm(), &layout_, platform::kStyleVisible,
                          side == 2 ? kReligionPanelAt2 : kReligionPanelAt1, *this);
}

void CAspectCompare::ToggleThemePanel() {
    if (themePanel_.IsOpen()) {
        themePanel_.Close();
        return;
    }
    themePanel_.Create(&layout_, platform::kStyleVisible, kThemePanelAt, *this);
}

bool CAspectCompare::onCommand(const platform::Command& c) {
    switch (c.id) {
    case kReligion1:
    case kReligion2:
        ToggleReligionPanel(c.id - kReligion1 + 1);
        break;
    case kTheme:
        OnTopicButton();
        break;
    case kLeft1:
    case kLeft2:
        Page(c.id - kLeft1 + 1, -1);
        break;
    case kRight1:
    case kRight2:
        Page(c.id - kRight1 + 1, +1);
        break;
    case kToggle1:
    case kToggle2:
        ToggleSide(c.id - kToggle1 + 1);
        break;
    case kChoose1:
    case kChoose2:
        ChooseSlide(c.id - kChoose1 + 1);
        break;
    case ReligionDlg::kCommandSide1:
        app_->slide = 1;
        app_->religion = int(c.value);
        Refresh(1);
        break;
    case ReligionDlg::kCommandSide2:
        app_->slide2 = 1;
        app_->religion2 = int(c.value);
        Refresh(2);
        break;
    case CThemeDlg::kCommand:
        app_->slide = 1;
        app_->slide2 = 1;
        app_->theme = int(c.value);
        Refresh(kBothSides);
        break;
    default:
        break;
    }
    return true;
}

bool CAspectCompare::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

void CAspectCompare::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    for (const Side& s : sides_) {
        if (s.showText || !s.picture.IsValid())
            continue;
        const platform::Rect at =
            CentredPictureRect({s.picture.Width(), s.picture.Height()}, s.area);
        s.picture.Draw(dc, &at, nullptr, &s.area);
    }
}

void CAspectCompare::onLeftDown(platform::Point p, uint32_t) {
    for (int side = 1; side <= 2; ++side) {
        const Side& s = sides_[Index(side)];
        if (s.showText || !s.area.contains(p))
            continue;
        OpenFullPicture(side);
        return;
    }
}

void CAspectCompare::OpenFullPicture(int side) {
    const int religion = ReligionOf(side);
    const int slide = SlideOf(side);
    const CFullPicParams params{SlideName(religion, slide), SlideCaption(religion, slide)};
    SwitchTo("CFullPic", params);
}

void CAspectCompare::onMouseMove(platform::Point, uint32_t) {
    // Moving off a panel onto the screen dismisses it.
    religionPanel_.Close();
    CloseTopicPanel();
}

std::string CAspectCompare::AutomationState() const {
    platform::JsonObject out;
    std::string sides = "[";
    for (const Side& s : sides_) {
        platform::JsonObject side;
        side.set("showText", s.showText);
        side.set("paneExists", s.paneExists);
        side.set("panesMade", int64_t{s.panesMade});
        side.set("refreshes", int64_t{s.refreshes});
        side.set("slideCount", int64_t{s.slideCount});
        side.set("choose", s.choose.text());
        sides += (sides.size() > 1 ? "," : "") + side.str();
    }
    out.setRaw("sides", sides + "]");
    out.setRaw("religionPanel",
               religionPanel_.IsOpen() ? std::to_string(religionPanel_.Side()) : "null");
    AddTopicState(out);
    return out.str();
}

void CAspectCompare::AddTopicState(platform::JsonObject& out) const {
    out.set("themePanel", themePanel_.IsOpen());
}

bool RegisterAspectCompare() {
    return RegisterContext<CAspectCompare>("CAspectCompare");
}
