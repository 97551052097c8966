#include "toolkit/sound_clip.h"

#include "platform/base/files.h"
#include "platform/media/media_commands.h"
#include "platform/media/media_library.h"

#include <ctime>

CSoundClip* CSoundClip::current_ = nullptr;
unsigned CSoundClip::alias_ = 0;

namespace {

bool isFile(const std::string& name) {
    if (name.empty())
        return false;
    auto path = platform::resolvePath(name);
    return path && !platform::isDirectory(*path);
}

} // namespace

CSoundClip::CSoundClip(std::string_view file) : file_(file) {
    // One alias for the program's life, taken from the clock so that two
    // copies of the program are unlikely to meet.
    if (alias_ == 0) {
        unsigned low = unsigned(std::time(nullptr)) & 0xFFFF;
        alias_ = low <= 1 ? 1 : low;
    }
}

CSoundClip::~CSoundClip() {
    Close();
    if (current_ == this)
        current_ = nullptr;
}

bool CSoundClip::SendCommand(const std::string& command) {
    // The answer is not used, but commands that answer need somewhere to.
    char answer[platform::MediaCommands::kReturnLength];
    return platform::mediaSendString(command, answer, sizeof answer, 0) == 0;
}

bool CSoundClip::SetFile(std::string_view file) {
    Close();
    file_ = file;
    return isFile(file_);
}

void CSoundClip::Select() {
    if (current_ && current_ != this)
        current_->Close();
    if (current_ != this)
        Open();
    current_ = this;
}

bool CSoundClip::Open() {
    if (!isFile(file_))
        return false;
    std::string alias = std::to_string(alias_);
    if (!SendCommand("open \"" + file_ + "\" alias " + alias))
        return false;
    SendCommand("set " + alias + " time format milliseconds");
    open_ = true;
    return true;
}

void CSoundClip::Close() {
    if (!open_)
        return;
    std::string alias = std::to_string(alias_);
    if (current_ == this) {
        SendCommand("stop " + alias);
        SendCommand("seek " + alias + " to start");
        current_ = nullptr;
    }
    SendCommand("close " + alias);
    open_ = false;
}
