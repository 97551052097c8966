// Layouts of the aspects and issues screens, their chooser panels and the
// sub-theme panels.

#include "content/vocabulary.h"
#include "labels.h"
#include "layout_parts.h"
#include "layouts.h"

#include <string>
#include <vector>

namespace mkdisc {

namespace {

// Religions on the issues screens, in the order of their buttons.
constexpr int kIssueReligionOrder[8] = {0, 3, 4, 1, 7, 8, 2, 9};

std::string MatrixReligionName(int i) {
    return i == 0 ? std::string(WorldButtonName()) : std::string(ReligionName(i));
}
const std::string& ThemeLabel(int t) {
    return t == 0 ? Label("T_GENERAL") : Label(ThemeName(t));
}
const std::string& SubThemeLabel(int issue) {
    return Label("SUB_" + IssueCode(issue));
}

// The picture and text places of a matrix screen, for landscape and upright pictures.
void SlideArea(Sheet& sheet) {
    Surface& s = sheet.Art();
    Rect area{140, 110, 632, 396};
    s.fill(area, 0x000022);
    Bevel(s, area.inflate(2, 2), 0x000000, 0x6666CC, 2);
    sheet.AddRect("imageH", {145, 115, 405, 310});
    sheet.AddRect("textH", {412, 115, 628, 392});
    sheet.AddRect("imageV", {145, 115, 335, 345});
    sheet.AddRect("textV", {342, 115, 628, 392});
    sheet.AddRect("image", {145, 115, 405, 310});
    sheet.AddRect("text", {412, 115, 628, 392});
}

void SlideNavigation(Sheet& sheet, int y) {
    ArrowButton(sheet, "SLIDELEFT", {380, y, 420, y + 28}, true);
    sheet.Button("SELECT", {425, y, 535, y + 28}, "", {0x336699, 13}, true, false);
    ArrowButton(sheet, "SLIDERIGHT", {540, y, 580, y + 28}, false);
}

bool AspectsMenu(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_ASPECTS"));
    for (int i = 0; i < kReligionCount; ++i) {
        std::string name(ReligionName(i));
        sheet.Button(name, {12, 52 + i * 34, 165, 80 + i * 34}, Label(name),
                     {ReligionColour(i), 14}, true, false);
    }
    Rect media{180, 52, 628, 388};
    sheet.Panel(media, 0x000000);
    sheet.AddRect("MEDIA", media);
    Rect bar{180, 398, 628, 422};
    PositionBar(sheet, bar);
    sheet.AddRect("VIDEO_BAR", bar);
    Rect toggle{12, 398, 86, 428};
    ButtonLook look{0x006666, 13};
    DrawButton(sheet.Art(), toggle, Label("TOGGLE_TEXT"), look, State::Normal);
    sheet.AddRect("TOGGLE_TEXT", toggle);
    for (std::string which : {"TOGGLE_VIDEO", "TOGGLE_TEXT"}) {
        Rect mid = sheet.Image(which + "_MID", toggle.width(), toggle.height());
        DrawButton(sheet.Art(), mid, Label(which), look, State::Normal);
        Rect hi = sheet.Image(which + "_HI", toggle.width(), toggle.height());
        DrawButton(sheet.Art(), hi, Label(which), look, State::Pressed);
    }
    sheet.Button("MATRIX", {91, 398, 165, 428}, Label("MATRIX"), {0x663399, 13});
    return sheet.Save(disc, "aspectsmenu.cui", error);
}

bool AspectMatrix(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_ASPMATRIX"));
    for (int i = 0; i < kReligionCount; ++i) {
        std::string name = MatrixReligionName(i);
        sheet.Button(name, {10, 50 + i * 33, 130, 78 + i * 33}, Label(name),
                     {ReligionColour(i), 13}, false, true);
    }
    for (int t = 0; t < kThemeCount; ++t) {
        int row = t / 5, col = t % 5;
        sheet.Button(ThemeName(t), {140 + col * 98, 48 + row * 30, 234 + col * 98, 74 + row * 30},
                     ThemeLabel(t), {0x336666, 13}, false, true);
    }
    SlideArea(sheet);
    sheet.Button("COMPARE", {10, 384, 130, 420}, Label("COMPARE"), {0x663399, 15});
    SlideNavigation(sheet, 402);
    return sheet.Save(disc, "aspectmatrix.cui", error);
}

bool IssuesMatrix(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_ISSUES"));
    for (int k = 0; k < 8; ++k) {
        int religion = kIssueReligionOrder[k];
        std::string name = MatrixReligionName(religion);
        sheet.Button(name, {10, 48 + k * 33, 130, 76 + k * 33}, Label(name),
                     {ReligionColour(religion), 13}, false, true);
    }
    for (int i = 0; i < kTopLevelIssueCount; ++i) {
        int row = i / 4, col = i % 4;
        sheet.Button(IssueName(i), {140 + col * 123, 48 + row * 30, 260 + col * 123, 74 + row * 30},
                     Label("SHORT_" + std::string(IssueName(i))), {0x993333, 14}, false, true);
    }
    SlideArea(sheet);
    sheet.Button("COMPARE", {10, 318, 130, 346}, Label("COMPARE"), {0x663399, 14});
    sheet.Button("PVIEW", {10, 350, 130, 378}, Label("PVIEW"), {0x336633, 12});
    sheet.Button("QUOTE", {10, 382, 130, 410}, Label("QUOTE"), {0x996633, 13});
    sheet.Button("CHOOSE1", {140, 402, 235, 430}, Label("CHOOSE") + " 1", {0x335577, 12});
    sheet.Button("CHOOSE2", {240, 402, 335, 430}, Label("CHOOSE") + " 2", {0x335577, 12});
    SlideNavigation(sheet, 402);
    return sheet.Save(disc, "issuesmatrix.cui", error);
}

// The two-sided comparison screens; `issues` chooses the issue form.
bool Compare(Disc& disc, bool issues, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label(issues ? "TITLE_ISSCOMPARE" : "TITLE_ASPCOMPARE"));
    // the title gives way to the choosers in the banner; their buttons reach
    // down to the panels they open, so the pointer can pass straight on
    sheet.Art().fill({160, 2, 640, 40}, 0x550000);
    ButtonLook look{0x663399, 14};
    sheet.Button("RELIGION1", {167, 8, 327, 40}, Label("RELIGION") + " 1", look);
    sheet.Button("RELIGION2", {332, 8, 492, 40}, Label("RELIGION") + " 2", look);
    if (issues)
        sheet.Button("ISSUE", {497, 8, 634, 40}, Label("ISSUE"), {0x993333, 14});
    else
        sheet.Button("THEME", {497, 8, 634, 40}, Label("THEME"), {0x336666, 14});
    for (int side = 1; side <= 2; ++side) {
        int x = side == 1 ? 10 : 325;
        std::string n = std::to_string(side);
        Rect area{x, 56, x + 305, 380};
        sheet.Panel(area, 0x000022);
        sheet.AddRect("area" + n, area);
        ArrowButton(sheet, "LEFT" + n, {x, 388, x + 40, 416}, true);
        sheet.Button("CHOOSE" + n, {x + 45, 388, x + 155, 416}, "", {0x336699, 13}, true, false);
        ArrowButton(sheet, "RIGHT" + n, {x + 160, 388, x + 200, 416}, false);
        ButtonLook toggle{0x006666, 13};
        Rect at{x + 205, 388, x + 305, 416};
        sheet.Button("TEXT" + n, at, Label("TEXT"), toggle);
        for (Rect r : {sheet.Image("PIC" + n, at.width(), at.height())})
            DrawButton(sheet.Art(), r, Label("PIC"), toggle, State::Normal);
        Rect hi = sheet.Image("PIC" + n + "_HI", at.width(), at.height());
        DrawButton(sheet.Art(), hi, Label("PIC"), toggle, State::Pressed);
        Rect mid = sheet.Image("PIC" + n + "_MID", at.width(), at.height());
        DrawButton(sheet.Art(), mid, Label("PIC"), toggle, State::Hover);
    }
    // the religion choosers of both sides
    for (int side = 1; side <= 2; ++side) {
        std::vector<PanelButton> buttons;
        auto add = [&](int religion) {
            std::string base =
                side == 1 ? MatrixReligionName(religion)
                          : (religion == 0 ? "WORLD2" : std::string(ReligionName(religion)) + "2");
            buttons.push_back(
                {base, base, Label(MatrixReligionName(religion)), ReligionColour(religion)});
        };
        if (issues)
            for (int religion : kIssueReligionOrder)
                add(religion);
        else
            for (int religion = 0; religion < kReligionCount; ++religion)
                add(religion);
        ChooserPanel(sheet, side == 1 ? "rel1back" : "rel2back", buttons, 150, true);
    }
    std::vector<PanelButton> buttons;
    if (issues) {
        for (int i = 0; i < kTopLevelIssueCount; ++i)
            buttons.push_back({std::string(IssueName(i)), std::string(IssueName(i)),
                               Label(IssueName(i)), 0x993333});
        ChooserPanel(sheet, "issueback", buttons, 160, true);
    } else {
        for (int t = 0; t < kThemeCount; ++t)
            buttons.push_back(
                {std::string(ThemeName(t)), std::string(ThemeName(t)), ThemeLabel(t), 0x336666});
        ChooserPanel(sheet, "themeback", buttons, 130, true);
    }
    return sheet.Save(disc, issues ? "IssueCompare.cui" : "aspectcompare.cui", error);
}

bool SubThemePanel(Disc& disc, int issue, std::string* error) {
    Sheet sheet(640, 0);
    std::vector<PanelButton> buttons;
    int first = FirstSubTheme(issue);
    for (int m = 1; m <= SubThemeCount(issue); ++m) {
        std::string name = "BUT" + std::to_string(m);
        buttons.push_back({name, name, SubThemeLabel(first + m - 1), 0x993333});
    }
    ChooserPanel(sheet, "themeback", buttons, 170, false);
    return sheet.Save(disc, SubThemeLayout(issue), error);
}

} // namespace

bool WriteCompareLayouts(Disc& disc, std::string* error) {
    if (!AspectsMenu(disc, error) || !AspectMatrix(disc, error) || !IssuesMatrix(disc, error) ||
        !Compare(disc, false, error) || !Compare(disc, true, error))
        return false;
    for (int issue = 0; issue < kTopLevelIssueCount; ++issue)
        if (SubThemeCount(issue) > 0 && !SubThemePanel(disc, issue, error))
            return false;
    return true;
}

} // namespace mkdisc
