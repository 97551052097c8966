// Layouts of the index, the tutorial, the personal view and the trail screens.

#include "labels.h"
#include "layout_parts.h"
#include "layouts.h"

#include <string>

namespace mkdisc {

namespace {

// A list's look: ruled paper, one rule at every 19 pixels (the scroll step).
void ListLook(Surface& s, const Rect& r, Pixel paper, Pixel rule) {
    s.fill(r, paper);
    for (int y = r.top + 18; y < r.bottom; y += 19)
        s.fill({r.left + 4, y, r.right - 4, y + 1}, rule);
}

void ArrowImage(Surface& s, const Rect& r, bool up, Pixel face, Pixel arrow, bool sunken) {
    s.fill(r, face);
    Bevel(s, r, Shade(face, 160), Shade(face, 50), 1, sunken);
    int cx = (r.left + r.right) / 2 + (sunken ? 1 : 0),
        cy = (r.top + r.bottom) / 2 + (sunken ? 1 : 0);
    if (up)
        FillTriangle(s, cx - 5, cy + 3, cx + 5, cy + 3, cx, cy - 4, arrow);
    else
        FillTriangle(s, cx - 5, cy - 3, cx + 5, cy - 3, cx, cy + 4, arrow);
}

bool Index(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_INDEX"), 0x336633, 0x001100, "bg");
    Surface& s = sheet.Art();
    for (int list = 1; list <= 2; ++list) {
        std::string n = std::to_string(list);
        int x = list == 1 ? 24 : 334;
        Rect body{x, 52, x + 266, 330};
        Bevel(s, body.inflate(2, 2), 0x000000, 0x99CC99, 2);
        ListLook(s, body, kParchment, 0xCCCC99);
        sheet.AddRect("list" + n + "n", body);
        Rect sel = sheet.Image("list" + n + "s", body.width(), body.height());
        ListLook(s, sel, 0xFFCC66, 0xCC9933);
        Rect up{x + 266, 52, x + 282, 72}, down{x + 266, 310, x + 282, 330};
        Rect track{x + 266, 72, x + 282, 310};
        // The scroll bar is made where its background lies, the track inside it.
        s.fill(track, 0x224422);
        s.fill({track.left + 7, track.top + 2, track.left + 9, track.bottom - 2}, 0x669966);
        sheet.AddRect("scroll" + n + "bg", track);
        sheet.AddRect("scroll" + n + "l", track);
        ArrowImage(s, up, true, 0x669966, 0xFFFFFF, true);
        ArrowImage(s, down, false, 0x669966, 0xFFFFFF, true);
        sheet.AddRect("up" + n + "p", up);
        sheet.AddRect("down" + n + "p", down);
    }
    for (bool up : {true, false}) {
        std::string d = up ? "up1" : "down1";
        ArrowImage(s, sheet.Image(d + "n", 16, 20), up, 0x669966, 0xFFFFFF, false);
        ArrowImage(s, sheet.Image(d + "h", 16, 20), up, 0x99CC99, 0xFFFF66, false);
    }
    Rect thumb = sheet.Image("scrolln", 16, 24);
    ArrowImage(s, thumb, true, 0xCCCC99, 0xCCCC99, false);
    Rect thumbSel = sheet.Image("scrolls", 16, 24);
    ArrowImage(s, thumbSel, true, kGold, kGold, false);
    ButtonLook back{0x336633, 13};
    Rect backAt{24, 340, 124, 364};
    DrawButton(s, backAt, Label("BACK"), back, State::Normal);
    sheet.AddRect("backn", backAt);
    Rect backHover = sheet.Image("backh", backAt.width(), backAt.height());
    DrawButton(s, backHover, Label("BACK"), back, State::Hover);
    sheet.AddString("list_font", "\"Arial\" 14pixels");
    Rect title{24, 380, 450, 428};
    sheet.Panel(title);
    sheet.AddRect("SlideTitle", title);
    sheet.Button("GO", {470, 384, 610, 424}, Label("GO"), {0x336633, 18});
    return sheet.Save(disc, "Index.cui", error);
}

bool Tutorial(Disc& disc, std::string* error, int shows) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_TUTORIAL"), 0x333366, 0x000011);
    Surface& s = sheet.Art();
    for (int i = 1; i <= 11; ++i) {
        std::string name = "but" + std::to_string(i);
        Rect at{14 + (i - 1) * 56, 50, 64 + (i - 1) * 56, 80};
        ButtonLook look{i <= shows ? Pixel(0x336699) : Pixel(0x444466), 16};
        DrawButton(s, at, std::to_string(i), look, State::Normal);
        sheet.AddRect(name, at);
        Rect d = sheet.Image(name + "d", at.width(), at.height());
        DrawButton(s, d, std::to_string(i), {0xCC9900, 16}, State::Pressed);
    }
    Rect show{120, 96, 520, 396};
    sheet.Panel(show, 0x000000);
    sheet.AddRect("show", show);
    sheet.AddInt("options", shows);
    return sheet.Save(disc, "tutorial.cui", error);
}

bool PersonalView(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_PVIEW"), 0x336633, 0x001100);
    Rect image{20, 56, 220, 306};
    sheet.Panel(image, 0x000000);
    sheet.AddRect("image", image);
    sheet.AddRect("caption", {16, 312, 224, 360});
    sheet.Panel({20, 314, 220, 358}, 0xCCCC99);
    Rect text{240, 56, 620, 384};
    sheet.Panel(text);
    sheet.AddRect("text", text);
    PositionBar(sheet, {240, 396, 620, 420});
    return sheet.Save(disc, "PView.cui", error);
}

bool TrailEdit(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_TRAILEDIT"), 0x663366, 0x110011);
    Rect list{30, 56, 400, 425};
    sheet.Panel(list);
    sheet.AddRect("LISTBOX", list);
    const char* names[] = {"ADD",  "REMOVE", "REPOSITION", "REPOSITIONDOWN", "CLEAR",
                           "VIEW", "LOAD",   "SAVE",       "HELP",           "OK"};
    for (int i = 0; i < 10; ++i) {
        Rect at{430, 56 + i * 37, 610, 88 + i * 37};
        Pixel colour = i == 9 ? Pixel(0x336633) : i >= 6 ? Pixel(0x336699) : Pixel(0x663399);
        sheet.Button(names[i], at, Label(names[i]), {colour, 16});
    }
    return sheet.Save(disc, "trailedit.cui", error);
}

bool TrailView(Disc& disc, std::string* error) {
    Sheet sheet;
    sheet.Screen(Label("TITLE_TRAILVIEW"), 0x663366, 0x110011);
    Rect picture{20, 56, 330, 290};
    sheet.Panel(picture, 0x000000);
    sheet.AddRect("PICTURE", picture);
    Rect text{345, 56, 620, 425};
    sheet.Panel(text);
    sheet.AddRect("TEXT", text);
    // The position line is drawn in black: it needs a light ground.
    Rect info{20, 300, 330, 326};
    sheet.Panel(info);
    sheet.AddRect("SLIDEINFO", info);
    ArrowButton(sheet, "LEFT", {40, 340, 110, 376}, true, "LEFT_POS", true);
    ArrowButton(sheet, "RIGHT", {240, 340, 310, 376}, false, "RIGHT_POS", true);
    sheet.Button("SELECT", {118, 340, 232, 376}, Label("SELECT"), {0x663399, 15});
    return sheet.Save(disc, "trailview.cui", error);
}

} // namespace

bool WriteExploreLayouts(Disc& disc, std::string* error) {
    return Index(disc, error) && Tutorial(disc, error, 5) && PersonalView(disc, error);
}

bool WriteTrailLayouts(Disc& disc, std::string* error) {
    return TrailEdit(disc, error) && TrailView(disc, error);
}

} // namespace mkdisc
