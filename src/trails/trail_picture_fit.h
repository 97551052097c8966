#pragma once
// Where the trail viewer draws a picture in its frame: as large as fits
// with its shape kept, centred. Small pictures are enlarged too.

#include "platform/base/geometry.h"

#include <string>

// The rectangle (in the frame's coordinates, as the frame) for a picture
// of pw × ph; empty when either has no area.
platform::Rect FitPictureInFrame(int pw, int ph, const platform::Rect& frame);

// The viewer's position line: "3 από 7".
std::string TrailSlideInfo(int index, int total);
