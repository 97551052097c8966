#pragma once
// The rows of choices on the screens in which the arrow keys stay: a learner
// moving through the religions does not slip into the themes beside them.
// Tab still leaves a row.

enum NavigationGroup : int {
    kNavigateReligions = 1,
    kNavigateThemes = 2,
    kNavigateIssues = 3,
    kNavigateChooser = 4,
    kNavigateAnswers = 5,
};
