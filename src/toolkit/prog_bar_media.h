#pragma once
// What a position bar needs of the media it follows: the start and end
// positions, the current position, play, stop and seek, all in the media's
// own time format. The title's media window wrapper implements it; the bar
// also binds straight to a platform media window through
// CMediaWindowProgBarMedia.

#include "platform/media/media_window.h"

#include <cstdint>

class CProgBarMedia {
public:
    virtual ~CProgBarMedia() = default;
    virtual int64_t GetStart() = 0;
    virtual int64_t GetEnd() = 0;
    virtual int64_t GetPosition() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Seek(int64_t position) = 0;
    // How many units of the media's time format make `ms` milliseconds.
    virtual int64_t UnitsFromMs(int64_t ms) { return ms; }
};

// The bar's media spoken through the media window's messages. It holds the
// window's handle, so a window destroyed first answers 0 and plays nothing.
class CMediaWindowProgBarMedia final : public CProgBarMedia {
public:
    explicit CMediaWindowProgBarMedia(platform::MediaWindow& window)
        : system_(window.system()), window_(window.handle()) {}

    int64_t GetStart() override;
    int64_t GetEnd() override;
    int64_t GetPosition() override;
    void Play() override;
    void Stop() override;
    void Seek(int64_t position) override;
    // A video counts in frames: their rate comes from its length measured
    // both ways.
    int64_t UnitsFromMs(int64_t ms) override;

private:
    int64_t Send(const platform::Message& m);

    platform::WindowSystem* system_;
    platform::WindowHandle window_;
};
