#pragma once
// The title's picture: a device-independent bitmap with its shared palette,
// drawn onto device contexts, loaded from and saved to .bmp files, edited
// through an ordinary device context, and turned into transparency masks.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/dib.h"
#include "toolkit/packed_dib.h"
#include "toolkit/shared_palette.h"

#include <memory>
#include <string>
#include <string_view>

class CDib {
public:
    CDib() = default;
    virtual ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    virtual bool IsValid() const { return dib_.isValid(); }

    // A blank bitmap (index 0 / black). The depth is the template's, else the
    // screen's rounded up to 1, 4, 8 or 24 bits, where anything deeper than
    // 24 (the true-colour screen) gives 8. A palette-based picture takes the
    // template's palette, or without one the system palette's colours.
    virtual bool Create(int width, int height, const CDib* templ = nullptr);

    // Reads a .bmp file and builds its palette; false (picture empty) when
    // the file is missing or not a bitmap; LoadError() then says why.
    virtual bool LoadFile(std::string_view path);
    // The same from a bitmap resource the program carries ("BITMAP", a
    // packed bitmap); false when there is no such resource.
    virtual bool LoadResource(int id);
    // Writes a .bmp file (replacing it atomically).
    virtual bool SaveFile(std::string_view path) const;

    // Draws the `src` part of the picture (default: all of it) onto `dst`
    // (default: the picture's size at 0, 0). An unstretched source copy
    // touches only dst ∩ clip (clip defaults to dst); anything else is
    // stretched with `rop` and not clipped.
    virtual bool Draw(platform::DeviceContext& dc, const platform::Rect* dst = nullptr,
                      const platform::Rect* src = nullptr, const platform::Rect* clip = nullptr,
                      platform::RasterOp rop = platform::kSrcCopy) const;

    // A device context onto a true-colour copy of the picture, for ordinary
    // drawing calls; EndEdit(true) reads the copy back (palette-based pictures
    // take the nearest colour-table entry), EndEdit(false) drops it. Null
    // when the picture is empty. The context lives until EndEdit.
    virtual platform::DeviceContext* BeginEdit();
    virtual bool EndEdit(bool keep);

    // Frees the bitmap and releases the palette.
    virtual void Empty();

    CSharedPalette* GetPalette() const { return palette_.get(); }
    // Takes the palette and copies its colours into the colour table, as
    // many as the table holds. False for no palette.
    virtual bool SetPalette(CSharedPalette* palette);

    int Width() const { return dib_.isValid() ? dib_.width() : 0; }
    int Height() const { return dib_.isValid() ? dib_.height() : 0; }
    int BitCount() const { return dib_.isValid() ? dib_.bitCount() : 0; }

    // Empties the picture and takes over the bitmap and palette; false for none.
    virtual bool Attach(std::unique_ptr<CPackedDib> packed);
    // The bitmap itself (header, colour table, rows).
    const platform::Dib& GetDib() const { return dib_; }

    // A monochrome picture of the same size: white (1) where the pixel is
    // `colour`, black (0) elsewhere. Null for an empty picture.
    virtual std::unique_ptr<CDib> MakeMask(platform::ColorRef colour) const;
    // The same for one part of the picture only (its size, from its
    // top-left); null when the part lies outside the picture.
    std::unique_ptr<CDib> MakeMask(platform::ColorRef colour, const platform::Rect& part) const;
    // Paints black every pixel that is white in the mask; false when the
    // sizes differ or the picture is empty.
    virtual bool ApplyMask(const CDib& mask);

    const std::string& LoadError() const { return error_; }

protected:
    platform::Dib dib_;
    CSharedPaletteRef palette_;
    std::string error_;

private:
    std::unique_ptr<platform::Surface> editSurface_;
    std::unique_ptr<platform::DeviceContext> editDc_;
};
