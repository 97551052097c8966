#pragma once
// Two religions side by side on one theme. Each side has its own religion
// and slide, shown as a picture or as a text page, with its own paging
// buttons, slide list and picture/text toggle. Religion and theme choosers
// open as small panels over the screen. The issue comparison is the same
// screen on an issue: it overrides the topic hooks below.

#include "platform/ui/json_writer.h"
#include "screens/compare/chooser_panels.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/dib.h"
#include "toolkit/ms_dbrowser.h"
#include "toolkit/picture_hotspot.h"

#include <array>
#include <memory>
#include <string>

class CReligionApp;

class CAspectCompare : public CContextWindow {
public:
    static constexpr int kReligion1 = 1025;
    static constexpr int kReligion2 = 1026;
    static constexpr int kTheme = 1027;
    static constexpr int kLeft1 = 1029;
    static constexpr int kLeft2 = 1030;
    static constexpr int kRight1 = 1031;
    static constexpr int kRight2 = 1032;
    static constexpr int kToggle1 = 1033;
    static constexpr int kToggle2 = 1034;
    static constexpr int kChoose1 = 1035;
    static constexpr int kChoose2 = 1036;
    static constexpr int kPaneId1 = 2112;
    static constexpr int kPaneId2 = 2021;
    static constexpr int kBothSides = 3;

    CAspectCompare();
    ~CAspectCompare() override; // the tool box is only declared here

    bool CreateContext(const CContextParam& param) override;
    void Deactivate() override;
    bool Reactivate() override;

    bool ShowsText(int side) const { return sides_[Index(side)].showText; }
    std::string AutomationState() const override;
    std::string SpokenOnView() const override;

protected:
    // The topic the two sides show: its layout, button, slides and panel.
    virtual const char* LayoutFile() const { return "aspectcompare.cui"; }
    virtual const char* TopicButton() const { return "THEME"; }
    virtual ReligionDlg::Form ReligionForm() const { return ReligionDlg::kAspect; }
    virtual int SlideCount(int religion);
    virtual std::string SlideName(int religion, int slide) const;
    virtual std::string SlideCaption(int religion, int slide);
    virtual std::string SlideTitle(int religion, int slide);
    virtual int ChooseFromList(int side, int entry);
    virtual void OnTopicButton() { ToggleThemePanel(); }
    // Closes the topic's panel, if open.
    virtual void CloseTopicPanel() { themePanel_.Close(); }
    virtual void AddTopicState(platform::JsonObject& out) const;

    void Refresh(int which);
    void CloseReligionPanel() { religionPanel_.Close(); }
    CReligionApp* app_ = nullptr;
    CCUILayout layout_;

    bool onEraseBackground(platform::DeviceContext& dc) override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;
    bool onCommand(const platform::Command& c) override;

private:
    struct Side {
        bool showText = true;
        bool paneExists = false;
        platform::Rect area;
        CDib picture;
        CMSDbrowser pane;
        // The keyboard's way to the picture, while one shows.
        CPictureHotspot pictureKey;
        int slideCount = 0;
        CCUIButton left, right, choose, toggle;
        bool choosing = false;
        int panesMade = 0;
        int refreshes = 0;
        // The side's slide place and title, as a voice says them.
        std::string spoken;
    };
    static size_t Index(int side) { return side == 2 ? 1 : 0; }
    int& SlideOf(int side);
    int ReligionOf(int side) const;
    void RefreshSide(int side);
    void CreateToggle(int side);
    void ToggleSide(int side);
    // What a click on the side's picture does: the picture in full.
    void OpenFullPicture(int side);
    void Page(int side, int step);
    void ChooseSlide(int side);
    void ToggleReligionPanel(int side);
    void ToggleThemePanel();

    CCUIButton religion1_, religion2_, theme_;
    std::array<Side, 2> sides_;
    ReligionDlg religionPanel_;
    CThemeDlg themePanel_;
    std::unique_ptr<CToolBox> toolBox_;
    int savedReligion_ = 0, savedReligion2_ = 0, savedTheme_ = 0, savedSlide_ = 1, savedSlide2_ = 1;
};

bool RegisterAspectCompare();
