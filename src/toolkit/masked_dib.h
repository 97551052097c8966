#pragma once
// A picture with a transparent colour: the layout picture. Transparent
// drawing leaves the destination showing wherever the picture has that
// colour, through a mask made for each draw or cached once.

#include "toolkit/dib.h"

class CMaskedDib : public CDib {
public:
    // Also drops the cached mask.
    void Empty() override;

    // Stores the colour and drops any cached mask. With `makeMask`, builds and
    // caches the mask for it; with `applyMask` as well, blackens the
    // transparent pixels in the picture itself and stores 0, so that drawing
    // needs two steps instead of three. Result: that of applying, else true.
    bool SetTransparentColour(platform::ColorRef colour, bool makeMask, bool applyMask);

    // Draws like Draw with a source copy, except where the picture has the
    // transparent colour. Without a mask (an empty picture) it draws the
    // plain way and returns false.
    bool DrawTransparent(platform::DeviceContext& dc, const platform::Rect* dst = nullptr,
                         const platform::Rect* src = nullptr,
                         const platform::Rect* clip = nullptr) const;

    platform::ColorRef GetTransparentColour() const { return colour_; }
    const CDib* GetMask() const { return mask_.get(); }

private:
    platform::ColorRef colour_ = 0;
    std::unique_ptr<CDib> mask_;
};
