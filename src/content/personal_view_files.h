#pragma once
// What a personal view shows, without its window: the files of a believer's
// view in the content's "data/personal" folder, the caption by religion and
// the caption font's height on the display.

#include <string>
#include <string_view>

struct CPViewFiles {
    std::string portrait;  // data\personal\S\S.bmp
    std::string page;      // data\personal\S\V.html
    std::string recording; // data\personal\S\V.wav
};

// The full paths under `root` (the content's base folder, ending in a
// separator), with S the short name of `religion` and V the view's name.
CPViewFiles PersonalViewFiles(std::string_view root, int religion, std::string_view view);

// The title text that names the speaker of a religion's views; 0 when the
// religion has none.
int PersonalViewCaptionId(int religion);
// That text, or the empty text.
std::string PersonalViewCaption(int religion);
