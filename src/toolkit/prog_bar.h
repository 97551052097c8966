#pragma once
// The position bar of a media pane: a horizontal slider bound to media. While
// playing it follows the media's position (timer 100, every 50 ms) and stops
// at the end; its thumb shows one image while stopped and another while
// playing. A click (the value moved by at most 3) toggles play and pause; a
// drag seeks and keeps the mode. A click also gives it the keyboard: Space
// plays or pauses, Left and Right seek back and on by kSeekStepMs.

#include "toolkit/cui_slider.h"
#include "toolkit/prog_bar_media.h"

#include <memory>

class CProgBar : public CCUISlider {
public:
    static constexpr uint32_t kTimerId = 100;
    static constexpr int kTimerMs = 50;
    static constexpr int kClickThreshold = 3;
    static constexpr int kSeekStepMs = 5000;

    CProgBar() = default;

    // Screens pass magenta, "SLIDEBACK_AREA", "SLIDE_PLAY", "SLIDE_PAUSE".
    bool Create(platform::Window& parent, int id, CCUILayout* layout,
                platform::ColorRef transparent, const char* back, const char* stopped,
                const char* playing);

    // Follows `media` (borrowed; none unbinds): the range becomes its start
    // to its end.
    void Bind(CProgBarMedia* media);
    // The same over a platform media window, spoken to through its messages.
    void Bind(platform::MediaWindow& window);
    CProgBarMedia* GetMedia() const { return media_; }

    void SetPlaying(bool on);
    // Seeks by `ms` milliseconds from where the bar stands, within the
    // media, keeping the mode.
    void SeekBy(int ms);
    bool IsPlaying() const { return playing_; }
    // Enter or Space on the focused bar plays or pauses, as a click does.
    bool pressFromKeyboard() override;
    // Said when the keyboard reaches the bar.
    std::string accessibleLabel() const override { return "Γραμμή θέσης"; }
    bool IsTimerRunning() const { return timerRunning_; }

protected:
    void onTimer(uint32_t id) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    bool onKeyDown(int key) override;
    void onDestroy() override;

private:
    CProgBarMedia* media_ = nullptr;
    std::unique_ptr<CProgBarMedia> ownMedia_;
    int downValue_ = 0;
    bool playing_ = false;
    bool timerRunning_ = false;
    CCUIRect stoppedThumb_, playingThumb_;
};
