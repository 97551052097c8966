#pragma once
// The index's rules apart from its windows: how far a list scrolls, how tall
// its blocks are, and where an item's slide reference leads.

#include <optional>
#include <string>
#include <string_view>

// Lists scroll in steps of one ruled line of their picture.
inline constexpr int kIndexScrollStep = 19;

// The highest thumb position of a list's scroll bar: (content + 19 - window)
// / 19 when the content is taller than the window, else 0 (no scroll bar).
int IndexScrollMax(int contentHeight, int windowHeight);

// The list's offset for a thumb position: -(position * 19), kept between
// window - content (the last block at the foot) and 0.
int IndexScrollOffset(int thumbPos, int contentHeight, int windowHeight);

// An offset kept in that same span.
int ClampIndexOffset(int offset, int contentHeight, int windowHeight);

// The height of a block whose wrapped text is that tall: whole steps of 19,
// at least one, so that blocks line up with the rules of the picture.
int IndexBlockHeight(int textHeight);

// Where GO leads for an item's slide reference: the aspect matrix with a
// religion, a theme and a slide, or the issues matrix with a religion, an
// issue and a slide. Codes not in the tables give -1, passed on as they are.
struct CIndexTarget {
    std::string screen; // "CAspectMatrix" or "CIssuesMatrix"
    bool issues = false;
    int religion = -1;
    int subject = -1; // the theme or the issue
    int slide = 0;
};
// Kind (characters 1-2 of the text before the first '_', "as" or "ci" in any
// case), religion code (3-4), theme or issue code (5-6), and the number after
// the last '_'. None for another kind or a reference without '_'.
std::optional<CIndexTarget> IndexGoTarget(std::string_view link);
