#pragma once
// The aspect and issue slides: slide-text files, pictures, full pictures,
// pages, quotation pages and the personal views they point to.

#include "disc.h"

#include <string>
#include <vector>

namespace mkdisc {

struct SlideRef {
    std::string link;  // "asCHWO_2"
    std::string title; // its title in the slide-text file
    int religion = 0;
    int topic = 0; // theme or issue
    bool issue = false;
};

// The number of aspect slides of a religion and theme on the sample disc.
int SampleAspectCount(int religion, int theme);
int SampleIssueCount(int religion, int issue);
// The personal-view name on issue slide n, or empty; the quotation page's
// base name, or empty.
std::string SampleView(int religion, int issue, int n);
std::string SampleQuote(int religion, int issue, int n);

// The picture (.bmp) and full picture (.ful) of a slide.
bool WriteSlidePictures(Disc& disc, const std::string& base, int religion, int mood, int variant,
                        bool upperCase = false);
bool WriteSlides(Disc& disc, std::vector<SlideRef>& refs, std::string* error);

} // namespace mkdisc
