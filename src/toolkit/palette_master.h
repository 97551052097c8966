#pragma once
// The one shared 256-colour palette of all windows. The master keeps the
// identity palette (the ten low static colours, 236 colours of the program,
// the ten high static colours), rebuilds it from what the windows want when
// in merged mode, and realises it into the main window's device context.
//
// Windows do not exist at this level yet: realising works on a device
// context, the main window's when none is given (SetMainContext).

#include "platform/gfx/device_context.h"
#include "platform/gfx/palette.h"
#include "toolkit/palette_builder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CPaletteSerf;

class CPaletteMaster {
public:
    enum Mode { kFixed = 0, kMerged = 1 };
    static constexpr int kProgramPaletteId = 286;

    CPaletteMaster();
    ~CPaletteMaster();
    CPaletteMaster(const CPaletteMaster&) = delete;
    CPaletteMaster& operator=(const CPaletteMaster&) = delete;

    // The program's master, or null when there is none.
    static CPaletteMaster* Instance();

    void Register(CPaletteSerf* serf);
    void Unregister(CPaletteSerf* serf);
    int GetSerfCount() const { return int(serfs_.size()); }

    void SetMode(int mode) { mode_ = mode; }
    int GetMode() const { return mode_; }

    // Makes `palette` the shared palette: its colours that are not static
    // colours, marked no-collapse and cut or padded to 236, between the low
    // and the high static colours.
    void SetSharedPalette(const CPaletteBuilder& palette);
    // What the main frame does at creation: fixed mode, and the program's
    // palette image as the shared palette. False, the palette unchanged,
    // when the image is refused.
    bool InstallProgramPalette();
    // The shared palette; the same object for the master's whole life.
    platform::PalettePtr GetSharedPalette() const { return shared_; }

    // In fixed mode only realises; in merged mode first rebuilds the shared
    // palette from the active serfs. Nothing while an update lock is held.
    void Rebuild();
    // Realises the shared palette in the foreground into `dc`, or into the
    // main window's context when null; false when there is neither.
    bool Realize(platform::DeviceContext* dc = nullptr);
    // The main window's device context, or null; set by the main window.
    void SetMainContext(platform::DeviceContext* dc) { mainDc_ = dc; }

    // The system's palette messages, passed on by the main window.
    bool OnQueryNewPalette();
    void OnPaletteChanged(bool minimised);

    bool IsLocked() const { return locks_ > 0; }

    // Defers rebuilding while nested palette work goes on; the last lock to
    // go rebuilds and realises, unless it was made quiet.
    class UpdateLock {
    public:
        explicit UpdateLock(CPaletteMaster& master, bool quiet = false);
        ~UpdateLock();
        UpdateLock(const UpdateLock&) = delete;
        UpdateLock& operator=(const UpdateLock&) = delete;

    private:
        CPaletteMaster& master_;
        bool quiet_;
    };

private:
    int mode_ = kMerged;
    std::shared_ptr<platform::Palette> shared_;
    std::vector<CPaletteSerf*> serfs_;
    int locks_ = 0;
    platform::DeviceContext* mainDc_ = nullptr;
};
