#pragma once
// Where the trail editor's ADD finds the title of the slide on view: the
// slide text file and section named by the published slide name, the key
// "title" + slide number, and " (Quote)" after a quotation's title, whose
// section is the slide the quotation belongs to.

#include <optional>
#include <string>
#include <string_view>

// What the screen below the editor published.
struct CPublishedSlide {
    std::string slideName = "blank";
    int slideNumber = 1;
    bool slideAvailable = true;
    std::string quoteSlideName;
};

struct CTrailTitleSource {
    std::string textFile; // a content file name, still to be resolved
    std::string section;
    std::string key;
    std::string suffix;
};

// None when nothing that can be taken into a trail is published ("blank",
// letter case ignored).
std::optional<CTrailTitleSource> TrailTitleSource(const CPublishedSlide& slide);

// The title read from the text file at `path`: the key's value (empty when
// the section or key is missing) and the suffix; empty, without the suffix,
// when the file can't be loaded.
std::string ReadTrailTitle(const CTrailTitleSource& source, std::string_view path);
