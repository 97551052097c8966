#pragma once
// The religion-by-issue matrix of the contemporary issues: the chosen pair
// selects an issue page or a series of issue slides, shown as a picture and
// a text page. Four issues first offer their sub-themes in a small panel.
// Further buttons lead to a believer's personal view, toggle a quotation
// page in the text pane and go on to the issue comparison.

#include "screens/compare/chooser_panels.h"
#include "screens/compare/slide_pane.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/picture_hotspot.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;

// The top-level issue of an issue or sub-theme index.
int ParentIssue(int issue);

class CIssuesMatrix : public CContextWindow {
public:
    static constexpr int kFirstReligion = 1025;
    static constexpr int kFirstIssue = 1034;
    static constexpr int kCompare = 1044;
    static constexpr int kPView = 1045;
    static constexpr int kSlideLeft = 1046;
    static constexpr int kSlideRight = 1047;
    static constexpr int kSelect = 1048;
    static constexpr int kChoose1 = 1049;
    static constexpr int kChoose2 = 1050;
    static constexpr int kQuote = 1051;

    // The tool box stands a little narrower and wider here than elsewhere.
    static constexpr platform::Rect kToolBoxClosed{2, 445, 110, 476};
    static constexpr platform::Rect kToolBoxOpen{2, 445, 641, 476};

    // Where the sub-theme panel of a top-level issue opens.
    static platform::Point SubThemePanelAt(int issue);

    CIssuesMatrix();
    ~CIssuesMatrix() override; // the tool box is only declared here

    bool CreateContext(const CContextParam& param) override;
    void Deactivate() override;
    bool Reactivate() override;

    std::string AutomationState() const override;
    std::string SpokenOnView() const override { return spokenSlide_; }

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;

private:
    // What a click on the picture does: the picture in full.
    void OpenFullPicture();
    std::string SlideName() const;
    void ShowSlide();
    void ToggleQuote();
    void ChooseSlide();
    void ChooseReligion(int slot);
    void ChooseIssue(int issue);
    // Marks the issue's top-level button and shows its first slide.
    void ShowIssue(int issue);
    bool CreateIssueButton(int issue, bool marked);
    void ReMarkIssue(int from, int to);

    CReligionApp* app_ = nullptr;
    CCUILayout layout_;
    std::array<CCUIButton, kIssueReligionOrder.size()> religions_;
    std::array<CCUIButton, 7> issues_;
    CCUIButton compare_, pview_, left_, right_, select_, choose1_, choose2_, quote_;
    int markedReligion_ = -1; // slot, -1 when none
    int markedIssue_ = 0;
    CSubThemeDlg subThemes_;
    int slideCount_ = 0;
    // The slide's place and title, as a voice says them.
    std::string spokenSlide_;
    CSlidePane slide_;
    CPictureHotspot pictureKey_;
    bool viewAvailable_ = false, quoteAvailable_ = false;
    std::string viewText_, quoteText_;
    bool quoteShown_ = false;
    std::unique_ptr<CToolBox> toolBox_;
    int savedReligion_ = 0, savedIssue_ = 0, savedSlide_ = 1;
    bool selecting_ = false;
    int shows_ = 0;
};

bool RegisterIssuesMatrix();
