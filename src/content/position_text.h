#pragma once
// The "n of N" caption beside the slide buttons of the matrix and comparison
// screens (UTF-8 here; the title's own texts were stored in code page 1253).

#include <string>

std::string SlidePositionText(int slide, int count);

// The slide to show of a series of `count`: a number outside 1 to count (one
// kept from another series) starts the series again at 1.
int SlideInRange(int slide, int count);
