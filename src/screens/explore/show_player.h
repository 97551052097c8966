#pragma once
// The tutorial's show player: one narration played through the media command
// strings, with the show's pictures brought up as the narration reaches
// their times. The next picture is loaded ahead, so the switch is a swap.
// The player borrows its owner window for the timer, the narration's end
// notification and painting.

#include "content/tutorial_script.h"
#include "platform/gfx/device_context.h"
#include "platform/ui/window.h"
#include "toolkit/dib.h"

#include <cstdint>
#include <memory>
#include <string>

class CShowPlayer {
public:
    // The number every command string names the narration by.
    static constexpr unsigned kAlias = 0;
    static constexpr int kBlinkHiddenMs = 800;
    static constexpr int kBlinkShownMs = 200;

    CShowPlayer();
    ~CShowPlayer();
    CShowPlayer(const CShowPlayer&) = delete;
    CShowPlayer& operator=(const CShowPlayer&) = delete;

    void Setup(platform::Window& owner, uint32_t timerId, const platform::Rect& show,
               const CTutorialScript& script);
    // The backdrop, shown while no show plays; false when it can't be read.
    bool LoadBackdrop();

    // Stops whatever plays, then starts show `s` from its first picture.
    void Start(int s);
    // Stops and closes the narration and the timer; nothing when idle.
    void Stop();
    // The owner's timer `TimerId()` went off.
    void Tick();
    // Draws the picture on view into the show rectangle.
    void Paint(platform::DeviceContext& dc) const;

    uint32_t TimerId() const { return timerId_; }
    const platform::Rect& ShowRect() const { return show_; }
    bool IsPlaying() const { return playing_; }
    bool IsVisible() const { return visible_; }
    int ShowNumber() const { return showNumber_; }
    int PictureCount() const { return picCount_; }
    int CurrentPicture() const { return current_; }
    // Clock milliseconds at which the show started.
    int64_t StartTime() const { return startTime_; }
    // The file of the picture Paint draws while playing; empty for none.
    const std::string& PictureFile() const { return frontFile_; }

private:
    unsigned Send(const std::string& command, std::string* answer = nullptr);
    // The narration's position in milliseconds; 0 when it can't be told.
    int Position();
    // Loads picture p of the running show into `into`; a picture that can't
    // be read leaves `into` empty.
    bool LoadPicture(int p, std::unique_ptr<CDib>& into, std::string& file);
    void RedrawShow(bool erase);
    void Blink();

    platform::Window* owner_ = nullptr;
    const CTutorialScript* script_ = nullptr;
    uint32_t timerId_ = 0;
    platform::Rect show_;
    std::unique_ptr<CDib> front_;
    std::unique_ptr<CDib> back_;
    std::string frontFile_, backFile_;
    CDib backdrop_;
    bool playing_ = false;
    bool visible_ = true;
    int picCount_ = 0;
    int current_ = 0;
    int showNumber_ = 0;
    int64_t startTime_ = 0;
};
