#pragma once
// What the visit screens publish: a blank slide and no page, so that nothing
// they show can be put into a trail, and the tool box's EXPORT never offers
// the page of a screen left before.

class CReligionApp;

// The application object of the running title, or none.
CReligionApp* VisitApp();
// currentSlideName "blank", currentSlideNumber 1, currentPageName empty.
void PublishVisitBlank();
