#pragma once
// The slide pictures: a landscape with a building or sign of the religion,
// in the light of the theme. Drawn in unit coordinates, so the same scene
// comes out at slide size and at full-window size.

#include "art.h"

namespace mkdisc {

struct SceneSpec {
    int religion = 0; // 0-9
    int mood = 0;     // chooses the sky and the foreground motif
    int variant = 0;  // moves things about, so slides of a series differ
};

Surface DrawScene(const SceneSpec& spec, int width, int height);
// A portrait for the personal views: a head and shoulders, in the religion's colour.
Surface DrawPortrait(int religion, int width, int height);

} // namespace mkdisc
