#include "content/tutorial_script.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string showSection(int s) {
    return "show_" + std::to_string(s);
}
std::string picKey(int p) {
    return "pic" + std::to_string(p);
}

} // namespace

bool CTutorialScript::Open(std::string_view path) {
    open_ = reader_.Open(path);
    return open_;
}

// A stated count is cut to what the file can hold (a section a show, a line
// a picture), so that a damaged count cannot run the tutorial through
// billions of shows or pictures that are not there.
int CTutorialScript::GetShowCount() const {
    int n = 0;
    if (!open_ || !reader_.ReadInt("tutorial", "shows", n, 1))
        return -1;
    return int(std::min<int64_t>(n, int64_t(reader_.SectionCount())));
}

bool CTutorialScript::ValidShow(int s) const {
    return open_ && s >= 1 && s <= GetShowCount();
}

int CTutorialScript::GetPicCount(int s) const {
    int n = 0;
    if (!ValidShow(s) || !reader_.ReadInt(showSection(s), "count", n, 1))
        return -1;
    std::optional<CKeyedSection> section = reader_.FindSection(showSection(s));
    return int(std::min<int64_t>(n, section ? int64_t(section->LineCount()) : 0));
}

bool CTutorialScript::ContentPath(std::string_view section, std::string_view key, int field,
                                  std::string_view extension, std::string& path) const {
    std::string name;
    if (!reader_.ReadString(section, key, name, field))
        return false;
    path = paths_.ResolveContentPath(name + std::string(extension), true);
    return true;
}

bool CTutorialScript::GetShowAudio(int s, std::string& path) const {
    return ValidShow(s) && ContentPath(showSection(s), "audio", 1, ".wav", path);
}

bool CTutorialScript::GetBackdrop(std::string& path) const {
    return open_ && ContentPath("tutorial", "def", 1, ".bmp", path);
}

bool CTutorialScript::GetPicFile(int s, int p, std::string& path) const {
    return ValidPic(s, p) && ContentPath(showSection(s), picKey(p), 2, ".bmp", path);
}

int CTutorialScript::GetPicTime(int s, int p) const {
    int ms = 0;
    if (!ValidPic(s, p) || !reader_.ReadInt(showSection(s), picKey(p), ms, 1))
        return 0;
    return ms;
}

bool CTutorialScript::GetPicBlink(int s, int p) const {
    int blink = 0;
    return ValidPic(s, p) && reader_.ReadInt(showSection(s), picKey(p), blink, 3) && blink != 0;
}
