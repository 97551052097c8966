#include "toolkit/prog_bar.h"

#include "platform/backend/keys.h"

#include <algorithm>
#include <cstdlib>

bool CProgBar::Create(platform::Window& parent, int id, CCUILayout* layout,
                      platform::ColorRef transparent, const char* back, const char* stopped,
                      const char* playing) {
    if (!SetLayout(layout) || !layout || !stopped || !playing)
        return false;
    if (!layout->FindRect(stopped, stoppedThumb_) || !layout->FindRect(playing, playingThumb_))
        return false;
    if (!CreateHorizontal(parent, id, transparent, back, stopped))
        return false;
    setNavigable(true);
    return true;
}

bool CProgBar::pressFromKeyboard() {
    // As a click on the bar: play or pause.
    if (!media_ || !isEnabled())
        return false;
    SetPlaying(!playing_);
    return true;
}

void CProgBar::Bind(CProgBarMedia* media) {
    ownMedia_.reset();
    media_ = media;
    if (media_)
        SetRange(int(media_->GetStart()), int(media_->GetEnd()));
}

void CProgBar::Bind(platform::MediaWindow& window) {
    auto media = std::make_unique<CMediaWindowProgBarMedia>(window);
    Bind(media.get());
    ownMedia_ = std::move(media);
}

void CProgBar::SetPlaying(bool on) {
    if (on) {
        if (!media_)
            return;
        timerRunning_ = setTimer(kTimerId, kTimerMs);
        playing_ = true;
        media_->Play();
        SetThumbSource(playingThumb_);
    } else {
        if (timerRunning_) {
            killTimer(kTimerId);
            timerRunning_ = false;
        }
        playing_ = false;
        if (media_)
            media_->Stop();
        SetThumbSource(stoppedThumb_);
    }
    if (exists()) {
        invalidate();
        update();
    }
}

void CProgBar::onTimer(uint32_t id) {
    if (id != kTimerId || IsDragging() || !media_)
        return;
    int64_t pos = media_->GetPosition(), end = media_->GetEnd();
    // The parent hears of the new position and may unbind the bar meanwhile.
    SetPos(int(pos));
    if (media_ && pos == end)
        SetPlaying(false);
}

void CProgBar::SeekBy(int ms) {
    if (!media_)
        return;
    const int64_t step = media_->UnitsFromMs(ms);
    const int64_t to = std::clamp<int64_t>(GetPos() + step, GetMin(), GetMax());
    media_->Seek(to);
    SetPos(int(to));
    SetPlaying(playing_);
}

bool CProgBar::onKeyDown(int key) {
    switch (key) {
    case platform::kKeySpace:
        if (media_)
            SetPlaying(!playing_);
        return true;
    case platform::kKeyLeft:
        SeekBy(-kSeekStepMs);
        return true;
    case platform::kKeyRight:
        SeekBy(kSeekStepMs);
        return true;
    default:
        return false;
    }
}

void CProgBar::onLeftDown(platform::Point p, uint32_t keys) {
    setFocus();
    CCUISlider::onLeftDown(p, keys);
    downValue_ = GetPos();
}

void CProgBar::onLeftUp(platform::Point p, uint32_t keys) {
    if (media_ && IsDragging()) {
        if (std::abs(GetPos() - downValue_) > kClickThreshold) {
            media_->Seek(GetPos());
            SetPlaying(playing_);
        } else {
            SetPlaying(!playing_);
        }
    }
    CCUISlider::onLeftUp(p, keys);
}

void CProgBar::onDestroy() {
    if (timerRunning_) {
        killTimer(kTimerId);
        timerRunning_ = false;
    }
    CCUISlider::onDestroy();
}
