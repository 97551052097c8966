#include "screens/compare/aspect_matrix.h"

#include "content/content_names.h"
#include "content/position_text.h"
#include "content/vocabulary.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/owned_window.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/slide_select.h"
#include "screens/popups/full_pic.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/navigation_groups.h"
#include "toolkit/spoken.h"

namespace {

std::string MatrixName(int religion) {
    return religion == 0 ? std::string(WorldButtonName()) : std::string(ReligionName(religion));
}

// NAME, NAME_MID for every other look.
bool CreateGridButton(CCUIButton& b, platform::Window& parent, int id, const std::string& name) {
    const std::string mid = name + "_MID";
    return b.CreateNamed(parent, id, name, mid, mid.c_str(), mid.c_str());
}

// NAME, NAME_HI, no disabled look, `hover`.
bool CreateToolButton(CCUIButton& b, platform::Window& parent, int id, const std::string& name,
                      const std::string& hover) {
    return b.CreateNamed(parent, id, name, name + "_HI", nullptr, hover.c_str());
}

} // namespace

CAspectMatrix::CAspectMatrix() : toolBox_(std::make_unique<CToolBox>()) {
    for (auto& b : religions_)
        b.SetLayout(&layout_);
    for (auto& b : themes_)
        b.SetLayout(&layout_);
    for (CCUIButton* b : {&compare_, &left_, &right_, &select_})
        b->SetLayout(&layout_);
}

CAspectMatrix::~CAspectMatrix() = default;

bool CAspectMatrix::CreateContext(const CContextParam&) {
    app_ = TheReligionApp();
    if (!app_ || !layout_.Load(ContentFile("aspectmatrix.cui")))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    // First, so that every control lies above it.
    pictureKey_.Create(*this, [this] { OpenFullPicture(); });
    for (int religion = 0; religion < kReligionCount; ++religion) {
        CreateGridButton(religions_[size_t(religion)], *this, kFirstReligion + religion,
                         MatrixName(religion));
        religions_[size_t(religion)].setNavigationGroup(kNavigateReligions);
    }
    for (int theme = 0; theme < kThemeCount; ++theme) {
        CreateGridButton(themes_[size_t(theme)], *this, kFirstTheme + theme,
                         std::string(ThemeName(theme)));
        themes_[size_t(theme)].setNavigationGroup(kNavigateThemes);
    }
    CreateToolButton(compare_, *this, kCompare, "COMPARE", "COMPARE_MID");
    CreateToolButton(left_, *this, kSlideLeft, "SLIDELEFT", "SLIDELEFT_MID");
    CreateToolButton(right_, *this, kSlideRight, "SLIDERIGHT", "SLIDERIGHT_MID");
    CreateToolButton(select_, *this, kSelect, "SELECT", "SELECT_HI");
    toolBox_->Create(*this);
    slide_.Create(*this, layout_, "imageH", "textH", CSlidePane::Orientation::kLandscape);
    ShowSlide();
    EnableReligion(app_->religion, false);
    EnableTheme(app_->theme, false);
    return true;
}

void CAspectMatrix::Deactivate() {
    savedReligion_ = app_->religion;
    savedTheme_ = app_->theme;
    savedSlide_ = app_->slide;
    CContextWindow::Deactivate();
}

bool CAspectMatrix::Reactivate() {
    app_->religion = savedReligion_;
    app_->theme = savedTheme_;
    app_->slide = savedSlide_;
    ShowSlide();
    return CContextWindow::Reactivate();
}

void CAspectMatrix::ShowSlide() {
    ++shows_;
    CSlideTexts& texts = TheSlideTexts();
    slideCount_ = texts.AspectSlideCount(app_->religion, app_->theme);
    // A slide kept from another series starts this one at its first slide.
    app_->slide = SlideInRange(app_->slide, slideCount_);
    if (select_.exists())
        select_.SetCaption(SlidePositionText(app_->slide, slideCount_));
    const std::string base = AspectSlideName(app_->religion, app_->theme, app_->slide);
    slide_.Show(ContentFile(base + ".bmp"), ContentFile(base + ".html"));
    pictureKey_.Place(slide_.ShownPictureArea(),
                      texts.AspectSlideCaption(app_->religion, app_->theme, app_->slide));
    app_->currentPageName = base + ".html";
    app_->slideAvailable = 1;
    app_->currentSlideName = base;
    app_->currentSlideNumber = app_->slide;
    spokenSlide_ = JoinSpoken({SlidePositionText(app_->slide, slideCount_),
                               texts.AspectSlideTitle(app_->religion, app_->theme, app_->slide)});
    // Paged on view; coming on view, the frame says it after the title.
    if (isShown())
        Say(*this, spokenSlide_);
}

bool CAspectMatrix::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

void CAspectMatrix::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    slide_.Paint(dc);
}

void CAspectMatrix::onLeftDown(platform::Point p, uint32_t) {
    if (slide_.InPicture(p))
        OpenFullPicture();
}

void CAspectMatrix::OpenFullPicture() {
    const CFullPicParams params{
        AspectSlideName(app_->religion, app_->theme, app_->slide),
        TheSlideTexts().AspectSlideCaption(app_->religion, app_->theme, app_->slide)};
    SwitchTo("CFullPic", params);
}

bool CAspectMatrix::onCommand(const platform::Command& c) {
    if (c.id >= kFirstReligion && c.id < kFirstReligion + kReligionCount) {
        EnableReligion(app_->religion, true);
        app_->slide = 1;
        app_->religion = c.id - kFirstReligion;
        ShowSlide();
        EnableReligion(app_->religion, false);
    } else if (c.id >= kFirstTheme && c.id < kFirstTheme + kThemeCount) {
        EnableTheme(app_->theme, true);
        app_->slide = 1;
        app_->theme = c.id - kFirstTheme;
        ShowSlide();
        EnableTheme(app_->theme, false);
    } else if (c.id == kCompare) {
        SwitchTo("CAspectCompare");
    } else if (c.id == kSlideLeft) {
        if (app_->slide > 1) {
            --app_->slide;
            ShowSlide();
        }
    } else if (c.id == kSlideRight) {
        if (app_->slide < slideCount_) {
            ++app_->slide;
            ShowSlide();
        }
    } else if (c.id == kSelect) {
        ChooseSlide();
    }
    return true;
}

void CAspectMatrix::ChooseSlide() {
    if (selecting_ || !system())
        return;
    selecting_ = true;
    platform::OwnedWindow<CSlideSelect> dialog(1, app_->slide - 1);
    const int result = dialog.DoModal(*system(), this);
    selecting_ = false;
    // OK on an empty list chooses nothing: the slide stays.
    if (result == platform::kResultOk && dialog.chosenEntry >= 0) {
        app_->slide = dialog.chosenEntry + 1;
        ShowSlide();
    }
}

void CAspectMatrix::EnableReligion(int religion, bool on) {
    if (religion >= 0 && religion < kReligionCount && religions_[size_t(religion)].exists())
        religions_[size_t(religion)].enable(on);
}

void CAspectMatrix::EnableTheme(int theme, bool on) {
    if (theme >= 0 && theme < kThemeCount && themes_[size_t(theme)].exists())
        themes_[size_t(theme)].enable(on);
}

std::string CAspectMatrix::AutomationState() const {
    platform::JsonObject out;
    out.set("shows", int64_t{shows_});
    out.set("panes", int64_t{slide_.Panes()});
    out.set("slideCount", int64_t{slideCount_});
    out.set("landscape", slide_.orientation() == CSlidePane::Orientation::kLandscape);
    const CDib& picture = slide_.Picture();
    out.set("picture", std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
    const platform::Rect& r = slide_.ImageRect();
    out.setRaw("imageRect", "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                                std::to_string(r.right) + "," + std::to_string(r.bottom) + "]");
    out.set("select", select_.text());
    return out.str();
}

bool RegisterAspectMatrix() {
    return RegisterContext<CAspectMatrix>("CAspectMatrix");
}
