#pragma once
// What the explore screens share with the rest of the title: the application
// object's selection and published state, and the quiz's fixed seed.

#include <cstdint>
#include <optional>

class CReligionApp;

// The running title's application object; none outside the program.
CReligionApp* ExploreApp();

// Publishes "blank" as the slide on view (number 1): nothing of the screen
// can be put into a trail.
void PublishBlankSlide();

// Publishes no page: the screen on view shows none that the tool box's
// EXPORT could offer. Screens without a page call it when they are made and
// each time they come back on view, so that the page of a screen visited in
// between is never offered.
void PublishNoPage();

// The seed every quiz starts from, for reproducible runs (--seed N); none
// seeds each quiz from the clock.
void SetQuizFixedSeed(std::optional<uint32_t> seed);
std::optional<uint32_t> QuizFixedSeed();
