#pragma once
// The four chooser panels: religion (aspect or issue form, either side),
// theme, issue and sub-theme. The screens open them at these places.

#include "screens/compare/chooser_panel.h"

#include <array>

// Religions on the issues screens, in the order of their buttons.
inline constexpr std::array<int, 8> kIssueReligionOrder = {0, 3, 4, 1, 7, 8, 2, 9};

inline constexpr platform::Point kReligionPanelAt1{167, 40};
inline constexpr platform::Point kReligionPanelAt2{332, 40};
inline constexpr platform::Point kThemePanelAt{498, 38};
inline constexpr platform::Point kIssuePanelAt{460, 37};

class ReligionDlg : public CChooserPanel {
public:
    static constexpr int kCommandSide1 = 1124;
    static constexpr int kCommandSide2 = 1125;
    enum Form { kAspect, kIssue };

    // `side` is 1 or 2; the layout is the opening screen's.
    bool Create(int side, Form form, CCUILayout* layout, uint32_t style, platform::Point position,
                platform::Window& parent);
    int Side() const { return side_; }
    // The button name of a religion on a side ("WORLD2", "JUDAISM2").
    static std::string ButtonName(int religion, int side);

protected:
    int ReportCommand() const override { return side_ == 2 ? kCommandSide2 : kCommandSide1; }
    int64_t ReportValue(int position) const override;

private:
    int side_ = 1;
    Form form_ = kAspect;
};

class CThemeDlg : public CChooserPanel {
public:
    static constexpr int kCommand = 1126;
    bool Create(CCUILayout* layout, uint32_t style, platform::Point position,
                platform::Window& parent);

protected:
    int ReportCommand() const override { return kCommand; }
};

class CSubThemeDlg : public CChooserPanel {
public:
    static constexpr int kCommand = 1127;
    // The top-level issue whose sub-themes the panel offers (3 to 6).
    void SetIssue(int issue) { issue_ = issue; }
    int Issue() const { return issue_; }
    // Reads the issue's own layout; false when it can't be read or a button
    // can't be made.
    bool Create(uint32_t style, platform::Point position, platform::Window& parent);

protected:
    int ReportCommand() const override { return kCommand; }
    int64_t ReportValue(int position) const override;

private:
    int issue_ = -1;
    CCUILayout ownLayout_;
};

class CIssueDlg : public CChooserPanel {
public:
    static constexpr int kCommandSubTheme = CSubThemeDlg::kCommand;
    bool Create(CCUILayout* layout, uint32_t style, platform::Point position,
                platform::Window& parent);
    CSubThemeDlg& SubThemes() { return subThemes_; }
    const CSubThemeDlg& SubThemes() const { return subThemes_; }
    // Where the sub-theme panel of an issue opens.
    static platform::Point SubThemePosition(int issue);

protected:
    // Issues without sub-themes are chosen at once; the others open their
    // sub-theme panel beside this one, which stays open.
    void OnButton(int position) override;
    int ReportCommand() const override { return kCommandSubTheme; }

private:
    CSubThemeDlg subThemes_;
};
