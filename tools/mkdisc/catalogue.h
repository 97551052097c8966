#pragma once
// index.ind, tutorial.dat (with its pictures and narration) and the quiz files.

#include "disc.h"
#include "slides.h"

#include <string>
#include <vector>

namespace mkdisc {

bool WriteCatalogue(Disc& disc, const std::vector<SlideRef>& refs, int tutorialShows,
                    std::string* error);

} // namespace mkdisc
