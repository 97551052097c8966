#pragma once
// The part every window that draws palette-based pictures mixes in: it joins
// the palette master when made and leaves (making the master rebuild) when
// destroyed, and answers what palette it wants and how it takes part.

class CSharedPalette;

class CPaletteSerf {
public:
    enum Mode { kContribute = 0, kAdd = 1, kExclusive = 2 };

    CPaletteSerf();
    virtual ~CPaletteSerf();
    CPaletteSerf(const CPaletteSerf&) = delete;
    CPaletteSerf& operator=(const CPaletteSerf&) = delete;

    virtual bool IsActive() const { return true; }
    virtual int GetPaletteMode() const { return kContribute; }
    virtual int GetPalettePriority() const { return 0; }
    // The shared colours changed: repaint. `background` says the window's own
    // palette is realised as a background palette.
    virtual void OnPaletteRealized(bool background) { (void)background; }
    // The palette this window wants, or null.
    virtual CSharedPalette* GetSerfPalette() const { return nullptr; }
    virtual void OnBeforeRealize() {}
};
