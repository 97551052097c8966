#include "screens/compare/aspects_menu.h"

#include "content/content_names.h"
#include "content/vocabulary.h"
#include "platform/ui/json_writer.h"
#include "screens/compare/compare_app.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/navigation_groups.h"
#include "toolkit/palette_master.h"

CAspectsMenu::CAspectsMenu() : toolBox_(std::make_unique<CToolBox>(kToolBoxClosed, kToolBoxOpen)) {
    toggle_.SetLayout(&layout_);
    matrix_.SetLayout(&layout_);
    for (auto& b : religions_)
        b.SetLayout(&layout_);
}

CAspectsMenu::~CAspectsMenu() = default;

bool CAspectsMenu::CreateContext(const CContextParam&) {
    app_ = TheReligionApp();
    if (!app_)
        return false;
    // Without its layout the screen still opens, its panes in an empty place.
    if (layout_.Load(ContentFile("aspectsmenu.cui"))) {
        layout_.FindRect("MEDIA", mediaRect_);
        layout_.FindRect("VIDEO_BAR", barRect_);
    }
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    page_.Create(*this, mediaRect_.left, mediaRect_.top, mediaRect_.width(), mediaRect_.height());
    // The text view is left below for the video view before anything is
    // painted: its page is published, but not read and laid out for nobody.
    Load(false);
    CreateToggle(true);
    matrix_.CreateNamed(*this, kCommandMatrix, "MATRIX", "MATRIX_HI", nullptr, "MATRIX_MID");
    for (int religion = 0; religion < kReligionCount; ++religion) {
        const std::string name(ReligionName(religion));
        const std::string hi = name + "_HI";
        religions_[size_t(religion)].CreateNamed(*this, CommandOf(religion), name, hi, hi.c_str(),
                                                 hi.c_str());
        religions_[size_t(religion)].setNavigationGroup(kNavigateReligions);
    }
    toolBox_->Create(*this);
    Toggle();
    EnableReligion(app_->religion, false);
    return true;
}

void CAspectsMenu::Deactivate() {
    if (!textView_) {
        bar_.SetPlaying(false);
        bar_.destroy();
    }
    savedReligion_ = app_->religion;
    CContextWindow::Deactivate();
}

bool CAspectsMenu::Reactivate() {
    app_->religion = savedReligion_;
    app_->currentPageName = AspectOverviewName(app_->religion) + ".html";
    app_->slideAvailable = 1;
    if (!textView_) {
        CreateBar();
        Load();
    }
    return CContextWindow::Reactivate();
}

bool CAspectsMenu::onEraseBackground(platform::DeviceContext& dc) {
    if (CPaletteMaster* palettes = CPaletteMaster::Instance())
        palettes->Realize(&dc);
    app_->currentSlideName = "blank";
    app_->currentSlideNumber = 1;
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

bool CAspectsMenu::onCommand(const platform::Command& c) {
    if (c.id >= 1 && c.id <= 9)
        Select(c.id);
    else if (c.id == kCommandGeneral)
        Select(0);
    else if (c.id == kCommandMatrix) {
        app_->slide = 1;
        SwitchTo("CAspectMatrix");
    } else if (c.id == kCommandToggle)
        Toggle();
    return true;
}

void CAspectsMenu::Load(bool readPage) {
    ++loads_;
    const std::string base = AspectOverviewName(app_->religion);
    // Either view offers the overview page of the religion on view.
    app_->currentPageName = base + ".html";
    app_->slideAvailable = 1;
    if (textView_) {
        if (readPage)
            page_.Navigate(ContentFile(base + ".html"));
        return;
    }
    // A missing video leaves the pane empty and the bar with nothing to play.
    video_.destroy();
    if (video_.Create(CMciWnd::kPaneStyle, *this, ContentFile(base + ".avi").c_str())) {
        video_.move(mediaRect_);
        bar_.Bind(video_);
        video_.Realize(true);
    } else {
        bar_.Bind(static_cast<CProgBarMedia*>(nullptr));
    }
}

void CAspectsMenu::Select(int religion) {
    EnableReligion(app_->religion, true);
    if (religion != app_->religion) {
        app_->religion = religion;
        Load();
        if (!textView_)
            bar_.SetPlaying(false);
    }
    app_->religion = religion;
    EnableReligion(religion, false);
}

void CAspectsMenu::Toggle() {
    if (textView_) {
        CreateToggle(false);
        page_.Destroy();
        CreateBar();
    } else {
        CreateToggle(true);
        video_.destroy();
        bar_.destroy();
        page_.Create(*this, mediaRect_.left, mediaRect_.top, mediaRect_.width(),
                     mediaRect_.height());
    }
    textView_ = !textView_;
    Load();
}

bool CAspectsMenu::CreateToggle(bool offerVideo) {
    // The button may be the one being pressed: its window goes, the object
    // stays and is made again.
    toggle_.destroy();
    const bool made = offerVideo
                          ? toggle_.CreateNamed(*this, kCommandToggle, "TOGGLE_VIDEO_MID",
                                                "TOGGLE_VIDEO_HI", nullptr, "TOGGLE_VIDEO_MID")
                          : toggle_.CreateNamed(*this, kCommandToggle, "TOGGLE_TEXT_MID",
                                                "TOGGLE_TEXT_HI", nullptr, "TOGGLE_TEXT_HI");
    if (made)
        if (const auto* at = layout_.FindItem<CCUIRect>("TOGGLE_TEXT"))
            toggle_.MoveTo(at->GetRect());
    return made;
}

void CAspectsMenu::CreateBar() {
    bar_.destroy();
    if (bar_.Create(*this, kCommandBar, &layout_, platform::rgb(255, 0, 255), "SLIDEBACK_AREA",
                    "SLIDE_PLAY", "SLIDE_PAUSE"))
        bar_.MoveTo(barRect_);
}

void CAspectsMenu::EnableReligion(int religion, bool on) {
    if (religion >= 0 && religion < kReligionCount && religions_[size_t(religion)].exists())
        religions_[size_t(religion)].enable(on);
}

std::string CAspectsMenu::AutomationState() const {
    platform::JsonObject out;
    out.set("textView", textView_);
    out.set("loads", int64_t{loads_});
    out.set("page", page_.exists());
    out.set("video", video_.exists());
    out.set("bar", bar_.exists());
    out.set("playing", bar_.IsPlaying());
    std::string disabled = "[";
    for (int religion = 0; religion < kReligionCount; ++religion)
        if (religions_[size_t(religion)].exists() && !religions_[size_t(religion)].isEnabled())
            disabled += (disabled.size() > 1 ? "," : "") + std::to_string(religion);
    out.setRaw("disabled", disabled + "]");
    return out.str();
}

bool RegisterAspectsMenu() {
    return RegisterContext<CAspectsMenu>("CAspectsMenu");
}
