#include "screens/explore/show_player.h"

#include "platform/media/media_commands.h"
#include "platform/media/media_library.h"
#include "platform/ui/window_system.h"

#include <charconv>

CShowPlayer::CShowPlayer() : front_(std::make_unique<CDib>()), back_(std::make_unique<CDib>()) {}

CShowPlayer::~CShowPlayer() {
    Stop();
}

void CShowPlayer::Setup(platform::Window& owner, uint32_t timerId, const platform::Rect& show,
                        const CTutorialScript& script) {
    owner_ = &owner;
    timerId_ = timerId;
    show_ = show;
    script_ = &script;
}

bool CShowPlayer::LoadBackdrop() {
    std::string path;
    return script_ && script_->GetBackdrop(path) && backdrop_.LoadFile(path);
}

unsigned CShowPlayer::Send(const std::string& command, std::string* answer) {
    char buffer[platform::MediaCommands::kReturnLength] = {};
    platform::WindowHandle notify = owner_ ? owner_->handle() : platform::WindowHandle{};
    unsigned result = platform::mediaSendString(command, buffer, sizeof buffer, notify);
    if (answer)
        *answer = result == 0 ? buffer : "";
    return result;
}

int CShowPlayer::Position() {
    std::string answer;
    if (Send("status " + std::to_string(kAlias) + " position", &answer) != 0)
        return 0;
    int ms = 0;
    auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), ms);
    return error == std::errc() ? ms : 0;
}

bool CShowPlayer::LoadPicture(int p, std::unique_ptr<CDib>& into, std::string& file) {
    // Whatever `into` held belongs to an earlier picture, perhaps of another
    // show: it never comes up in this one's place.
    into = std::make_unique<CDib>();
    file.clear();
    std::string path;
    if (!script_ || !script_->GetPicFile(showNumber_, p, path) || !into->LoadFile(path))
        return false;
    file = path;
    return true;
}

void CShowPlayer::Start(int s) {
    Stop();
    showNumber_ = s;
    current_ = 1;
    picCount_ = script_ ? script_->GetPicCount(s) : -1;
    // A first picture that can't be read leaves the area empty: what was on
    // view belongs to the show before.
    LoadPicture(1, front_, frontFile_);
    if (picCount_ > 1) {
        LoadPicture(2, back_, backFile_);
    } else {
        back_ = std::make_unique<CDib>();
        backFile_.clear();
    }
    playing_ = true;
    std::string audio;
    if (script_ && script_->GetShowAudio(s, audio)) {
        const std::string alias = std::to_string(kAlias);
        if (Send("open \"" + audio + "\" alias " + alias) == 0)
            Send("play " + alias + " notify");
    }
    if (owner_ && owner_->system()) {
        startTime_ = owner_->system()->nowMs();
        // As often as the loop allows; a tick with nothing to do costs one
        // position query.
        owner_->setTimer(timerId_, 1);
    }
    Blink();
}

void CShowPlayer::Stop() {
    if (!playing_)
        return;
    const std::string alias = std::to_string(kAlias);
    Send("stop " + alias);
    Send("close " + alias);
    if (owner_ && owner_->exists())
        owner_->killTimer(timerId_);
    playing_ = false;
}

void CShowPlayer::Tick() {
    if (!playing_ || current_ >= picCount_)
        return;
    if (Position() <= script_->GetPicTime(showNumber_, current_ + 1))
        return;
    ++current_;
    // A picture that could not be read leaves the one on view.
    if (back_->IsValid()) {
        std::swap(front_, back_);
        std::swap(frontFile_, backFile_);
    }
    if (script_->GetPicBlink(showNumber_, current_))
        Blink();
    else
        RedrawShow(false);
    if (current_ < picCount_)
        LoadPicture(current_ + 1, back_, backFile_);
}

void CShowPlayer::RedrawShow(bool erase) {
    if (!owner_ || !owner_->exists())
        return;
    owner_->invalidate(show_, erase);
    owner_->update();
}

void CShowPlayer::Blink() {
    if (!owner_ || !owner_->exists() || !owner_->system())
        return;
    // Input waits while the picture area blanks and comes back; the
    // narration goes on playing meanwhile.
    platform::WindowSystem& ui = *owner_->system();
    visible_ = false;
    ui.sleep(kBlinkHiddenMs);
    RedrawShow(true);
    visible_ = true;
    ui.sleep(kBlinkShownMs);
    RedrawShow(false);
}

void CShowPlayer::Paint(platform::DeviceContext& dc) const {
    if (!visible_)
        return;
    const CDib& picture = playing_ ? *front_ : backdrop_;
    if (!picture.IsValid())
        return;
    const platform::Rect at{show_.left, show_.top, show_.left + picture.Width(),
                            show_.top + picture.Height()};
    picture.Draw(dc, &at, nullptr, &show_);
}
