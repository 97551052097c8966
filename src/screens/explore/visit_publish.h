#pragma once
// What the visit screens publish: a blank slide, so that nothing they show
// can be put into a trail.

class CReligionApp;

// The application object of the running title, or none.
CReligionApp* VisitApp();
// currentSlideName "blank", currentSlideNumber 1.
void PublishVisitBlank();
