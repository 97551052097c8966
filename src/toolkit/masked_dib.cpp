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

bool CMaskedDib::DrawTransparent(platform::DeviceContext& dc, const platform::Rect* dstIn,
                                 const platform::Rect* srcIn, const platform::Rect* clip) const {
    const platform::Rect whole{0, 0, Width(), Height()};
    const platform::Rect dst = dstIn ? *dstIn : whole;
    const platform::Rect src = srcIn ? *srcIn : whole;
    // The mask's part of the picture and where it goes: all of it, or for an
    // unstretched draw without a cached mask only the part drawn, since a
    // mask is then made for every draw.
    std::unique_ptr<CDib> own;
    const CDib* mask = mask_.get();
    platform::Rect maskDst = dst, maskSrc = src;
    if (!mask && IsValid() && dst.size() == src.size()) {
        const platform::Rect part = src.intersect(whole);
        if (part.isEmpty())
            return true; // nothing of the picture lies in the source
        own = MakeMask(colour_, part);
        maskDst = part.offset(dst.left - src.left, dst.top - src.top);
        maskSrc = part.offset(-part.left, -part.top);
    } else if (!mask) {
        own = MakeMask(colour_);
    }
    if (own)
        mask = own.get();
    if (!mask) {
        Draw(dc, &dst, &src, clip, platform::kSrcCopy);
        return false;
    }
    const platform::Rect* maskClip = clip ? clip : &dst;
    platform::StateSaver saved(dc);
    dc.setTextColor(platform::rgb(0, 0, 0));
    dc.setBkColor(platform::rgb(255, 255, 255));
    bool ok;
    if (colour_ == 0) {
        // The transparent pixels are black in the picture already.
        ok = mask->Draw(dc, &maskDst, &maskSrc, maskClip, platform::kSrcAnd);
        ok = Draw(dc, &dst, &src, clip, platform::kSrcPaint) && ok;
    } else {
        ok = Draw(dc, &dst, &src, clip, platform::kSrcInvert);
        ok = mask->Draw(dc, &maskDst, &maskSrc, maskClip, platform::kSrcAnd) && ok;
        ok = Draw(dc, &dst, &src, clip, platform::kSrcInvert) && ok;
    }
    return ok;
}
