#pragma once
// Palettes shared between pictures. A CSharedPalette wraps one platform
// palette with a reference count; a program-wide map from palette to wrapper
// makes a second wrap of the same palette return the same wrapper, so many
// pictures with one palette hold one palette object between them.

#include "platform/gfx/palette.h"

#include <cstddef>
#include <vector>

class CSharedPaletteRef;

// Handed out only inside a CSharedPaletteRef, which gives its reference back
// when dropped; nobody counts references by hand.
class CSharedPalette {
public:
    // A new palette made from the entries, owned by the wrapper.
    static CSharedPaletteRef Create(std::vector<platform::PaletteEntry> entries);
    // Wraps a palette made elsewhere (borrowed). A palette already in the map
    // gives its wrapper, shared. Empty for no palette.
    static CSharedPaletteRef Wrap(const platform::PalettePtr& palette);
    // The wrapper of a palette, or null when it has none (borrowed).
    static CSharedPalette* FromPalette(const platform::Palette* palette);
    // Wrappers alive, for leak checks.
    static size_t LiveCount();

    CSharedPalette(const CSharedPalette&) = delete;
    CSharedPalette& operator=(const CSharedPalette&) = delete;

    int RefCount() const { return refs_; }
    bool IsOwned() const { return owned_; }
    const platform::PalettePtr& GetPalette() const { return palette_; }
    int GetEntryCount() const { return palette_->size(); }

private:
    friend class CSharedPaletteRef;

    CSharedPalette(platform::PalettePtr palette, bool owned)
        : palette_(std::move(palette)), owned_(owned) {}
    ~CSharedPalette() = default;

    void AddRef() { ++refs_; }
    // At 0 the wrapper leaves the map and is deleted.
    void Release();

    platform::PalettePtr palette_;
    int refs_ = 0;
    bool owned_;
};

// Holds one reference to a CSharedPalette and gives it back when dropped.
class CSharedPaletteRef {
public:
    CSharedPaletteRef() = default;
    // A reference of its own to a palette someone else holds.
    explicit CSharedPaletteRef(CSharedPalette* p) : p_(p) {
        if (p_)
            p_->AddRef();
    }
    CSharedPaletteRef(const CSharedPaletteRef& o) : CSharedPaletteRef(o.p_) {}
    CSharedPaletteRef(CSharedPaletteRef&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    CSharedPaletteRef& operator=(CSharedPaletteRef o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~CSharedPaletteRef() { reset(); }

    void reset() {
        if (p_)
            p_->Release();
        p_ = nullptr;
    }
    CSharedPalette* get() const { return p_; }
    CSharedPalette* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    CSharedPalette* p_ = nullptr;
};

// The palette of a colour table: as many entries as the table holds, no more
// than `maxCount`, flags 0. Empty for an empty table.
CSharedPaletteRef PaletteFromColorTable(const std::vector<platform::PaletteEntry>& table,
                                        int maxCount = 256);
