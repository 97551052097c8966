#include "toolkit/masked_dib.h"

void CMaskedDib::Empty() {
    mask_.reset();
    CDib::Empty();
}

bool CMaskedDib::SetTransparentColour(platform::ColorRef colour, bool makeMask, bool applyMask) {
    colour_ = colour;
    mask_.reset();
    if (!makeMask)
        return true;
    mask_ = MakeMask(colour);
    if (!applyMask || !mask_)
        return true;
    bool ok = ApplyMask(*mask_);
    colour_ = 0;
    return ok;
}

bool CMaskedDib::DrawTransparent(platform::DeviceContext& dc, const platform::Rect* dst,
                                 const platform::Rect* src, const platform::Rect* clip) const {
    std::unique_ptr<CDib> own;
    const CDib* mask = mask_.get();
    if (!mask) {
        own = MakeMask(colour_);
        mask = own.get();
    }
    if (!mask) {
        Draw(dc, dst, src, clip, platform::kSrcCopy);
        return false;
    }
    const platform::ColorRef oldText = dc.setTextColor(platform::rgb(0, 0, 0));
    const platform::ColorRef oldBk = dc.setBkColor(platform::rgb(255, 255, 255));
    bool ok;
    if (colour_ == 0) {
        // The transparent pixels are black in the picture already.
        ok = mask->Draw(dc, dst, src, clip, platform::kSrcAnd);
        ok = Draw(dc, dst, src, clip, platform::kSrcPaint) && ok;
    } else {
        ok = Draw(dc, dst, src, clip, platform::kSrcInvert);
        ok = mask->Draw(dc, dst, src, clip, platform::kSrcAnd) && ok;
        ok = Draw(dc, dst, src, clip, platform::kSrcInvert) && ok;
    }
    dc.setTextColor(oldText);
    dc.setBkColor(oldBk);
    return ok;
}
