#pragma once
// One layout file in the making: the 640 x 480 screen artwork at the top of
// the picture, and below it a sprite area that holds the pressed and hover
// images of the buttons and the pictures that are not part of the screen.

#include "art.h"
#include "disc.h"
#include "toolkit/cui_item.h"

#include <memory>
#include <string>
#include <vector>

namespace mkdisc {

enum class State { Normal, Pressed, Hover };

struct ButtonLook {
    Pixel colour = 0x003366;
    int textSize = 14;
};

// A bevelled button with its Greek label in the given state: pressed is
// darker and sunk in, hover lighter with a gold rim.
void DrawButton(Surface& s, const Rect& r, std::string_view label, const ButtonLook& look,
                State state);

class Sheet {
public:
    // `width` x `height` of screen artwork (640 x 480 for a screen).
    explicit Sheet(int width = 640, int height = 480);
    Surface& Art() { return art_; }
    int ScreenHeight() const { return screenHeight_; }

    // A free place of that size in the sprite area.
    Rect Alloc(int w, int h);
    void AddRect(std::string_view name, const Rect& r);
    void AddInt(std::string_view name, int value);
    void AddString(std::string_view name, std::string_view value);

    // The normal image drawn at `at` (its name is the place), and the
    // pressed and hover images in the sprite area as NAME_HI and NAME_MID.
    void Button(std::string_view name, const Rect& at, std::string_view label,
                const ButtonLook& look, bool pressed = true, bool hover = true);
    // Pressed and hover images (NAME_HI, NAME_MID) of a button of that size.
    void StateImages(std::string_view name, int w, int h, std::string_view label,
                     const ButtonLook& look, bool pressed = true, bool hover = true);
    // All three images in the sprite area, for a button placed elsewhere.
    void SpriteButton(std::string_view name, int w, int h, std::string_view label,
                      const ButtonLook& look);
    // A named image of `size` in the sprite area, drawn by the caller.
    Rect Image(std::string_view name, int w, int h);

    // The standard screen: backdrop gradient, a title banner, the strip at
    // the foot where the tool box opens; the "backdrop" rectangle.
    void Screen(std::string_view title, Pixel top = 0x003366, Pixel bottom = 0x000033,
                std::string_view backdropName = "backdrop");
    // A recessed panel, for a pane a screen places over the artwork.
    void Panel(const Rect& r, Pixel fill = 0xFFFFCC);

    bool Save(Disc& disc, std::string_view fileName, std::string* error);

private:
    Surface art_;
    int screenHeight_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0, used_ = 0;
    std::vector<CCUIRect> rects_;
    std::vector<std::unique_ptr<CCUIItem>> items_;
};

// Colours of the title's style.
inline constexpr Pixel kGold = 0xFFCC33;
inline constexpr Pixel kNavy = 0x003366;
inline constexpr Pixel kNight = 0x000033;
inline constexpr Pixel kParchment = 0xFFFFCC;
inline constexpr Pixel kMagenta = 0xFF00FF;

// The colour of a religion's buttons and pictures.
Pixel ReligionColour(int religion);

} // namespace mkdisc
