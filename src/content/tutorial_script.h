#pragma once
// The tutorial script (tutorial.dat): a backdrop picture and numbered shows,
// each a narration with pictures timed against it.

#include "content/content_paths.h"
#include "content/data_reader.h"

#include <string>
#include <string_view>

class CTutorialScript {
public:
    // `paths` turns the picture and sound names of the script into full paths.
    explicit CTutorialScript(const CContentPaths& paths) : paths_(paths) {}

    bool Open(std::string_view path);
    bool IsOpen() const { return open_; }

    // Counts are -1 when the file is not open, the key is missing or the show
    // number lies outside 1 to GetShowCount().
    int GetShowCount() const;
    int GetPicCount(int s) const;
    // Full paths of the show's narration (.wav), the backdrop and a picture (.bmp).
    bool GetShowAudio(int s, std::string& path) const;
    bool GetBackdrop(std::string& path) const;
    bool GetPicFile(int s, int p, std::string& path) const;
    // Narration position in milliseconds at which picture p comes up; 0 when missing.
    int GetPicTime(int s, int p) const;
    // Whether picture p comes up with the blink transition.
    bool GetPicBlink(int s, int p) const;

private:
    bool ValidShow(int s) const;
    bool ValidPic(int s, int p) const { return ValidShow(s) && p >= 1; }
    bool ContentPath(std::string_view section, std::string_view key, int field,
                     std::string_view extension, std::string& path) const;

    const CContentPaths& paths_;
    CDataReader reader_;
    bool open_ = false;
};
