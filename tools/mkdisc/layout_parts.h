#pragma once
// Pieces several layouts share: arrow buttons, the media position bar and
// chooser panels.

#include "sheet.h"

#include <string>
#include <vector>

namespace mkdisc {

// An arrow button (left or right) with its pressed and hover images.
// With `midIsNormal` NAME_MID gets the normal look (screens that use it as
// the normal image) and the hover look is left to NAME_HI.
void ArrowButton(Sheet& sheet, const std::string& name, const Rect& at, bool left,
                 const std::string& normalName = {}, bool midIsNormal = false);
// The position bar's groove at `bar` and the play and pause thumbs.
void PositionBar(Sheet& sheet, const Rect& bar);

struct PanelButton {
    std::string name;      // the normal image and place
    std::string stateName; // base of NAME_HI and NAME_MID (usually the name)
    std::string label;
    Pixel colour;
};
// A chooser panel: its background image `backName` in the sprite area and a
// column of buttons placed on it; `hover` adds NAME_MID images.
void ChooserPanel(Sheet& sheet, const std::string& backName,
                  const std::vector<PanelButton>& buttons, int buttonWidth, bool hover);

} // namespace mkdisc
