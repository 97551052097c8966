// Layouts of the main menu, the tool box, the dialogs, the explore screens,
// the personal view and the trail screens.

#include "content/vocabulary.h"
#include "labels.h"
#include "layout_parts.h"
#include "layouts.h"

#include <string>

namespace mkdisc {

namespace {

bool MainMenu(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_MAIN"), 0x003366, 0x000000);
    Surface& s = sheet.Art();
    TextStyle sub;
    sub.size = 18;
    sub.bold = false;
    sub.colour = 0xFFFFCC;
    Text(s, {0, 52, 640, 90}, Label("SUBTITLE"), sub);
    // a ring of ten coloured lights, one for each religion of the title
    for (int i = 0; i < 10; ++i)
        FillCircle(s, 320 - 225 + i * 50, 360, 9, ReligionColour(i));
    struct Entry {
        const char* name;
        Rect at;
        Pixel colour;
    };
    const Entry entries[] = {
        {"ASPECTS", {60, 105, 300, 155}, 0x663399},  {"CONTEMP", {340, 105, 580, 155}, 0x993333},
        {"VISIT", {60, 170, 300, 220}, 0x006666},    {"QUIZ", {340, 170, 580, 220}, 0x996600},
        {"TUTORIAL", {60, 235, 300, 285}, 0x336699}, {"INDEX", {340, 235, 580, 285}, 0x336633},
        {"EXIT", {250, 390, 390, 428}, 0x660000},
    };
    for (const auto& e : entries)
        sheet.Button(e.name, e.at, Label(e.name), {e.colour, 20});
    return sheet.Save(disc, "mainmenu.cui", error);
}

bool ToolBox(Disc& disc, std::string* error) {
    Sheet sheet(640, 29);
    Surface& s = sheet.Art();
    s.fill({0, 0, 640, 29}, 0xF71560); // the strip's transparent colour
    auto tab = [&](const Rect& r, bool open) {
        Gradient(s, r, open ? 0xCC9933 : 0x663399, open ? 0x996600 : 0x330066, 4);
        Frame(s, r, 0x000000);
        Bevel(s, r.inflate(-1, -1), 0xFFFFCC, 0x333333, 1);
        TextStyle st;
        st.size = 14;
        st.colour = open ? 0x000033 : 0xFFFFFF;
        Text(s, r, Label("TOOLS"), st);
    };
    Rect open{0, 0, 102, 29};
    tab(open, true);
    sheet.AddRect("TOOLBOX_HI", open);
    Rect closed = sheet.Image("TOOLBOX", 102, 29);
    tab(closed, false);
    struct Tool {
        const char* name;
        Rect at;
    };
    const Tool tools[] = {
        {"EXPORT", {193, 0, 193 + 84, 26}},    {"BACK", {104, 0, 104 + 88, 25}},
        {"MENU", {279, 0, 279 + 74, 25}},      {"GLOSSARY", {355, 0, 355 + 92, 27}},
        {"TRAILSAVE", {450, 0, 450 + 99, 26}}, {"INDEX", {551, 0, 551 + 87, 28}},
    };
    for (const auto& t : tools)
        sheet.Button(t.name, t.at, Label(t.name), {0x333399, 13});
    return sheet.Save(disc, "toolbox.cui", error);
}

bool Dialog(Disc& disc, std::string* error) {
    Sheet sheet(640, 0);
    Surface& s = sheet.Art();
    Rect tile = sheet.Image("tile", 32, 32);
    s.fill(tile, 0xCCCC99);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (((x + y) & 7) == 0 || ((x - y + 32) & 15) == 0)
                s.setPixel(tile.left + x, tile.top + y, 0xFFFFCC);
    for (const char* name : {"OK", "CANCEL"}) {
        ButtonLook look{std::string(name) == "OK" ? Pixel(0x336633) : Pixel(0x993333), 13};
        std::string n(name);
        Rect normal = sheet.Image(n, 67, 24);
        DrawButton(s, normal, Label(n), look, State::Normal);
        Rect mid = sheet.Image(n + "_MID", 67, 24);
        DrawButton(s, mid, Label(n), look, State::Normal);
        Rect hi = sheet.Image(n + "_HI", 67, 24);
        DrawButton(s, hi, Label(n), look, State::Pressed);
    }
    return sheet.Save(disc, "dialog.cui", error);
}

bool VisitMenu(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_VISITS"), 0x006666, 0x001122);
    for (int i = 1; i <= 9; ++i) {
        int row = (i - 1) / 3, col = (i - 1) % 3;
        Rect at{40 + col * 195, 80 + row * 110, 210 + col * 195, 150 + row * 110};
        // a small roof over each door
        FillTriangle(sheet.Art(), at.left - 6, at.top - 4, at.right + 6, at.top - 4,
                     (at.left + at.right) / 2, at.top - 26, Shade(ReligionColour(i), 120));
        sheet.Button(ReligionName(i), at, Label(ReligionName(i)), {ReligionColour(i), 18});
    }
    return sheet.Save(disc, "visitmen.cui", error);
}

bool Visit(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_VISIT"), 0x006666, 0x001122);
    sheet.Panel({4, 4, 636, 431});
    return sheet.Save(disc, "visit.cui", error);
}

bool QuizMenu(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_QUIZ"), 0x663300, 0x110000);
    Surface& s = sheet.Art();
    ButtonLook big{0x996600, 18};
    Rect test{80, 60, 300, 110}, quiz{340, 60, 560, 110};
    sheet.Button("TEST", test, Label("TEST"), big);
    sheet.AddRect("TEST_POS", test);
    sheet.Button("QUIZ", quiz, Label("QUIZALL"), big);
    sheet.AddRect("QUIZ_POS", quiz);
    TextStyle head;
    head.size = 18;
    head.colour = kGold;
    head.hasShadow = true;
    for (const char* name : {"QUESTIONS", "RELIGIONS"}) {
        Rect r = sheet.Image(name, 240, 30);
        s.fill(r, 0x330000);
        Frame(s, r, kGold);
        Text(s, r, Label(name), head);
    }
    sheet.AddRect("RELIGIONS_POS", {50, 130, 290, 160});
    sheet.AddRect("QUESTIONS_POS", {350, 130, 590, 160});
    for (int i = 1; i <= 9; ++i) {
        int col = (i - 1) / 5, row = (i - 1) % 5;
        Rect at{40 + col * 135, 172 + row * 50, 165 + col * 135, 208 + row * 50};
        std::string name(ReligionName(i));
        sheet.SpriteButton(name, at.width(), at.height(), Label(name), {ReligionColour(i), 14});
        sheet.AddRect(name + "_POS", at);
    }
    for (int n : {10, 20, 30}) {
        std::string name = std::to_string(n);
        Rect at{380, 172 + (n / 10 - 1) * 60, 560, 216 + (n / 10 - 1) * 60};
        sheet.SpriteButton(name, at.width(), at.height(), name + " ερωτήσεις", {0x336699, 18});
        sheet.AddRect(name + "_POS", at);
    }
    return sheet.Save(disc, "quizmenu.cui", error);
}

bool QuizQuest(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_QUIZQUEST"), 0x663300, 0x110000);
    Surface& s = sheet.Art();
    sheet.Panel({20, 52, 620, 118});
    sheet.AddRect("QUESTION_POS", {24, 56, 616, 114});
    sheet.Panel({20, 130, 280, 330}, 0x000000);
    sheet.AddRect("PICTURE_POS", {20, 130, 280, 330});
    const char* letters[] = {"Α", "Β", "Γ"};
    for (int k = 0; k < 3; ++k) {
        std::string n(1, char('A' + k));
        Rect at{300, 135 + k * 65, 620, 185 + k * 65};
        TextStyle st;
        st.size = 22;
        st.colour = kGold;
        st.hasShadow = true;
        Text(s, {at.left - 22, at.top, at.left, at.bottom}, letters[k], st);
        at.left += 4;
        // the normal image is named after the place; the others after the letter
        ButtonLook look{0x996600, 14};
        DrawButton(s, at, "", look, State::Normal);
        sheet.AddRect(n + "_POS", at);
        sheet.StateImages(n, at.width(), at.height(), "", look);
    }
    TextStyle lab;
    lab.size = 14;
    lab.colour = 0xFFFFCC;
    Text(s, {300, 335, 450, 352}, "Ερώτηση", lab);
    Text(s, {470, 335, 620, 352}, "Βαθμολογία", lab);
    sheet.Panel({300, 355, 450, 385});
    sheet.AddRect("QNUMBER_POS", {300, 355, 450, 385});
    sheet.Panel({470, 355, 620, 385});
    sheet.AddRect("SCORE_POS", {470, 355, 620, 385});
    return sheet.Save(disc, "quizquest.cui", error);
}

} // namespace

bool WriteShellLayouts(Disc& disc, std::string* error) {
    return MainMenu(disc, error) && ToolBox(disc, error) && Dialog(disc, error) &&
           VisitMenu(disc, error) && Visit(disc, error) && QuizMenu(disc, error) &&
           QuizQuest(disc, error) && WriteExploreLayouts(disc, error) &&
           WriteTrailLayouts(disc, error);
}

} // namespace mkdisc
