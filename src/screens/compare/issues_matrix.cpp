#include "screens/compare/issues_matrix.h"

#include "content/content_names.h"
#include "content/position_text.h"
#include "content/vocabulary.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/owned_window.h"
#include "screens/compare/compare_app.h"
#include "screens/compare/pview.h"
#include "screens/compare/slide_select.h"
#include "screens/popups/full_pic.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/navigation_groups.h"
#include "toolkit/spoken.h"

namespace {

std::string SlotName(int slot) {
    const int religion = kIssueReligionOrder[size_t(slot)];
    return religion == 0 ? std::string(WorldButtonName()) : std::string(ReligionName(religion));
}

int SlotOf(int religion) {
    for (size_t k = 0; k < kIssueReligionOrder.size(); ++k)
        if (kIssueReligionOrder[k] == religion)
            return int(k);
    return -1;
}

// NAME, NAME_HI, no disabled look, `hover`.
bool CreateToolButton(CCUIButton& b, platform::Window& parent, int id, const std::string& name,
                      const std::string& hover) {
    return b.CreateNamed(parent, id, name, name + "_HI", nullptr, hover.c_str());
}

} // namespace

int ParentIssue(int issue) {
    // A stored selection out of range falls back to the first issue.
    const int parent = IssueParent(issue);
    return parent < 0 ? 0 : parent;
}

platform::Point CIssuesMatrix::SubThemePanelAt(int issue) {
    const std::string_view name = IssueName(issue);
    if (name == "GOD")
        return {360, 200};
    if (name == "LIFESTYLE")
        return {300, 210};
    return {350, 210};
}

CIssuesMatrix::CIssuesMatrix()
    : toolBox_(std::make_unique<CToolBox>(kToolBoxClosed, kToolBoxOpen)) {
    for (auto& b : religions_)
        b.SetLayout(&layout_);
    for (auto& b : issues_)
        b.SetLayout(&layout_);
    for (CCUIButton* b :
         {&compare_, &pview_, &left_, &right_, &select_, &choose1_, &choose2_, &quote_})
        b->SetLayout(&layout_);
}

CIssuesMatrix::~CIssuesMatrix() = default;

bool CIssuesMatrix::CreateIssueButton(int issue, bool marked) {
    CCUIButton& b = issues_[size_t(issue)];
    const std::string name(IssueName(issue));
    const std::string mid = name + "_MID";
    if (!b.CreateNamed(*this, kFirstIssue + issue, marked ? mid : name, mid, mid.c_str(),
                       mid.c_str()))
        return false;
    b.setNavigationGroup(kNavigateIssues);
    // A marked button stands where its issue's name places it, not its picture's.
    if (marked)
        if (const auto* at = layout_.FindItem<CCUIRect>(name))
            b.MoveTo(at->GetRect());
    return true;
}

bool CIssuesMatrix::CreateContext(const CContextParam&) {
    app_ = TheReligionApp();
    if (!app_ || !layout_.Load(ContentFile("issuesmatrix.cui")))
        return false;
    if (!CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    // First, so that every control lies above it.
    pictureKey_.Create(*this, [this] { OpenFullPicture(); });
    for (int k = 0; k < int(religions_.size()); ++k) {
        const std::string name = SlotName(k), mid = name + "_MID";
        religions_[size_t(k)].CreateNamed(*this, kFirstReligion + k, name, mid, mid.c_str(),
                                          mid.c_str());
        religions_[size_t(k)].setNavigationGroup(kNavigateReligions);
    }
    markedIssue_ = ParentIssue(app_->issue);
    for (int i = 0; i < int(issues_.size()); ++i)
        CreateIssueButton(i, i == markedIssue_);
    CreateToolButton(compare_, *this, kCompare, "COMPARE", "COMPARE_MID");
    CreateToolButton(pview_, *this, kPView, "PVIEW", "PVIEW_MID");
    CreateToolButton(left_, *this, kSlideLeft, "SLIDELEFT", "SLIDELEFT_MID");
    CreateToolButton(right_, *this, kSlideRight, "SLIDERIGHT", "SLIDERIGHT_MID");
    CreateToolButton(select_, *this, kSelect, "SELECT", "SELECT_HI");
    CreateToolButton(choose1_, *this, kChoose1, "CHOOSE1", "CHOOSE1_MID");
    CreateToolButton(choose2_, *this, kChoose2, "CHOOSE2", "CHOOSE2_MID");
    CreateToolButton(quote_, *this, kQuote, "QUOTE", "QUOTE_MID");
    // Laid out on this screen but with nothing to do: they say so.
    for (CCUIButton* b : {&choose1_, &choose2_})
        if (b->exists())
            b->enable(false);
    toolBox_->Create(*this);
    // The first picture always lays the screen out.
    slide_.Create(*this, layout_, "image", "text", CSlidePane::Orientation::kUndetermined);
    ShowSlide();
    markedReligion_ = SlotOf(app_->religion);
    if (markedReligion_ >= 0 && religions_[size_t(markedReligion_)].exists())
        religions_[size_t(markedReligion_)].enable(false);
    if (issues_[size_t(markedIssue_)].exists())
        issues_[size_t(markedIssue_)].enable(false);
    return true;
}

void CIssuesMatrix::Deactivate() {
    savedReligion_ = app_->religion;
    savedIssue_ = app_->issue;
    // The slide too: a screen above may page another series.
    savedSlide_ = app_->slide;
    CContextWindow::Deactivate();
}

bool CIssuesMatrix::Reactivate() {
    app_->religion = savedReligion_;
    app_->issue = savedIssue_;
    app_->slide = savedSlide_;
    ShowSlide();
    return CContextWindow::Reactivate();
}

std::string CIssuesMatrix::SlideName() const {
    return IssueSlideName(app_->religion, app_->issue, app_->slide);
}

void CIssuesMatrix::ShowSlide() {
    ++shows_;
    CSlideTexts& texts = TheSlideTexts();
    slideCount_ = texts.IssueSlideCount(app_->religion, app_->issue);
    // A slide kept from another series starts this one at its first slide.
    app_->slide = SlideInRange(app_->slide, slideCount_);
    if (select_.exists())
        select_.SetCaption(SlidePositionText(app_->slide, slideCount_));
    viewAvailable_ = false;
    quoteShown_ = false;
    const std::string base = SlideName();
    slide_.Show(ContentFile(base + ".bmp"), ContentFile(base + ".html"));
    pictureKey_.Place(slide_.ShownPictureArea(),
                      texts.IssueSlideCaption(app_->religion, app_->issue, app_->slide));
    app_->slideAvailable = 1;
    viewText_ = texts.IssueViewText(app_->religion, app_->issue, app_->slide);
    viewAvailable_ = !viewText_.empty();
    if (pview_.exists())
        pview_.enable(viewAvailable_);
    quoteText_ = texts.IssueQuoteText(app_->religion, app_->issue, app_->slide);
    quoteAvailable_ = !quoteText_.empty();
    if (quote_.exists())
        quote_.enable(quoteAvailable_);
    app_->currentSlideName = base;
    app_->currentSlideNumber = app_->slide;
    app_->currentPageName = base + ".html";
    app_->slideAvailable = 1;
    spokenSlide_ = JoinSpoken({SlidePositionText(app_->slide, slideCount_),
                               texts.IssueSlideTitle(app_->religion, app_->issue, app_->slide)});
    // Paged on view; coming on view, the frame says it after the title.
    if (isShown())
        Say(*this, spokenSlide_);
}

void CIssuesMatrix::ToggleQuote() {
    std::string page, slideName;
    if (!quoteShown_) {
        app_->quoteSlideName = app_->currentSlideName;
        page = ContentFile(quoteText_ + ".html");
        slideName = quoteText_;
    } else {
        slideName = SlideName();
        page = ContentFile(slideName + ".html");
    }
    slide_.Navigate(page);
    app_->currentPageName = page;
    app_->currentSlideName = slideName;
    app_->currentSlideNumber = quoteShown_ ? app_->slide : 1;
    // A quotation page may not go into a trail; the slide page again may.
    app_->slideAvailable = quoteShown_ ? 1 : 0;
    quoteShown_ = !quoteShown_;
}

bool CIssuesMatrix::onEraseBackground(platform::DeviceContext& dc) {
    if (!layout_.DrawNamed(dc, {0, 0, 640, 480}, "backdrop", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(255, 255, 255)));
    return true;
}

void CIssuesMatrix::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    slide_.Paint(dc);
}

void CIssuesMatrix::onLeftDown(platform::Point p, uint32_t) {
    if (slide_.InPicture(p))
        OpenFullPicture();
}

void CIssuesMatrix::OpenFullPicture() {
    const CFullPicParams params{
        SlideName(), TheSlideTexts().IssueSlideCaption(app_->religion, app_->issue, app_->slide)};
    SwitchTo("CFullPic", params);
}

void CIssuesMatrix::ChooseReligion(int slot) {
    subThemes_.Close();
    app_->slide = 1;
    app_->religion = kIssueReligionOrder[size_t(slot)];
    ShowSlide();
    if (markedReligion_ >= 0 && religions_[size_t(markedReligion_)].exists())
        religions_[size_t(markedReligion_)].enable(true);
    if (religions_[size_t(slot)].exists())
        religions_[size_t(slot)].enable(false);
    markedReligion_ = slot;
}

void CIssuesMatrix::ReMarkIssue(int from, int to) {
    // Later marks are shown by the pictures alone: the re-made buttons stay
    // enabled.
    issues_[size_t(from)].destroy();
    if (CreateIssueButton(from, false))
        issues_[size_t(from)].show();
    issues_[size_t(to)].destroy();
    if (CreateIssueButton(to, true))
        issues_[size_t(to)].show();
}

void CIssuesMatrix::ChooseIssue(int issue) {
    subThemes_.Close();
    if (SubThemeCount(issue) == 0) {
        ShowIssue(issue);
        return;
    }
    // The slide on view, its caption and the mark stay until a sub-theme is
    // chosen: the panel may close without one.
    subThemes_.SetIssue(issue);
    subThemes_.Create(platform::kStyleVisible, SubThemePanelAt(issue), *this);
}

void CIssuesMatrix::ShowIssue(int issue) {
    const int top = ParentIssue(issue);
    ReMarkIssue(markedIssue_, top);
    markedIssue_ = top;
    app_->slide = 1;
    app_->issue = issue;
    ShowSlide();
}

bool CIssuesMatrix::onCommand(const platform::Command& c) {
    if (c.id >= kFirstReligion && c.id < kFirstReligion + int(religions_.size())) {
        ChooseReligion(c.id - kFirstReligion);
    } else if (c.id >= kFirstIssue && c.id < kFirstIssue + int(issues_.size())) {
        ChooseIssue(c.id - kFirstIssue);
    } else if (c.id == kCompare) {
        SwitchTo("CIssueCompare");
    } else if (c.id == kPView) {
        SwitchTo("CPView", CPViewParams{viewText_});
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
    } else if (c.id == kQuote) {
        ToggleQuote();
    } else if (c.id == CSubThemeDlg::kCommand) {
        const int64_t v = c.value;
        if (v >= 0 && v < kIssueCount)
            ShowIssue(int(v));
    }
    // CHOOSE1 and CHOOSE2 carry no action here (they are disabled).
    return true;
}

void CIssuesMatrix::ChooseSlide() {
    if (selecting_ || !system())
        return;
    selecting_ = true;
    platform::OwnedWindow<CSlideSelect1> dialog(1, app_->slide - 1);
    const int result = dialog.DoModal(*system(), this);
    selecting_ = false;
    if (result == platform::kResultOk && dialog.chosenEntry >= 0) {
        app_->slide = dialog.chosenEntry + 1;
        ShowSlide();
    }
}

std::string CIssuesMatrix::AutomationState() const {
    platform::JsonObject out;
    out.set("shows", int64_t{shows_});
    out.set("panes", int64_t{slide_.Panes()});
    out.set("slideCount", int64_t{slideCount_});
    using Orientation = CSlidePane::Orientation;
    const Orientation o = slide_.orientation();
    out.set("orientation", o == Orientation::kLandscape ? "landscape"
                           : o == Orientation::kUpright ? "upright"
                                                        : "undetermined");
    const CDib& picture = slide_.Picture();
    out.set("picture", std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
    out.set("select", select_.text());
    out.set("markedReligion", int64_t{markedReligion_});
    out.set("markedIssue", int64_t{markedIssue_});
    std::string disabled = "[";
    for (size_t k = 0; k < religions_.size(); ++k)
        if (religions_[k].exists() && !religions_[k].isEnabled())
            disabled += (disabled.size() > 1 ? "," : "") + SlotName(int(k));
    for (size_t i = 0; i < issues_.size(); ++i)
        if (issues_[i].exists() && !issues_[i].isEnabled())
            disabled += (disabled.size() > 1 ? "," : "") + std::string(IssueName(int(i)));
    out.set("disabled", disabled + "]");
    if (subThemes_.IsOpen()) {
        const platform::Rect r = subThemes_.rect();
        out.setRaw("subThemePanel", "{\"issue\":" + std::to_string(subThemes_.Issue()) +
                                        ",\"at\":[" + std::to_string(r.left) + "," +
                                        std::to_string(r.top) + "]}");
    } else {
        out.setRaw("subThemePanel", "null");
    }
    out.set("viewAvailable", viewAvailable_);
    out.set("viewText", viewText_);
    out.set("quoteAvailable", quoteAvailable_);
    out.set("quoteShown", quoteShown_);
    out.set("pviewEnabled", pview_.exists() && pview_.isEnabled());
    out.set("quoteEnabled", quote_.exists() && quote_.isEnabled());
    out.set("choose1Enabled", choose1_.exists() && choose1_.isEnabled());
    out.set("choose2Enabled", choose2_.exists() && choose2_.isEnabled());
    const platform::Rect strip = toolBox_->exists() ? toolBox_->rect() : platform::Rect{};
    out.setRaw("toolBoxRect", "[" + std::to_string(strip.left) + "," + std::to_string(strip.top) +
                                  "," + std::to_string(strip.right) + "," +
                                  std::to_string(strip.bottom) + "]");
    return out.str();
}

bool RegisterIssuesMatrix() {
    return RegisterContext<CIssuesMatrix>("CIssuesMatrix");
}
