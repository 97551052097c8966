#pragma once
// What the comparison screens share: the application object with the
// learner's selection, the slide texts of the content on view, and a few
// small helpers for pictures and panes.

#include "content/slide_texts.h"
#include "platform/base/geometry.h"

#include <string>
#include <string_view>

class CReligionApp;

// The title's application object, or none when no main frame runs.
CReligionApp* TheReligionApp();
// The slide texts read through the process's content location.
CSlideTexts& TheSlideTexts();
// The full path of a content file.
std::string ContentFile(std::string_view name);

// Where a picture of `size` is drawn in `area`: centred along an axis on
// which it is smaller, else from the area's left or top edge, the picture keeps its size (the
// caller clips to the area).
platform::Rect CentredPictureRect(platform::Size size, const platform::Rect& area);

// The published slide is cleared: nothing on view can go into a trail.
void ClearPublishedSlide(CReligionApp& app);
