// The words of a {\pict} group, and the picture it makes at its end.

#include "platform/web/rtf_parser.h"

#include <algorithm>

namespace platform {
namespace {

// Sizes and scales beyond this are nonsense; the picture's box is bounded
// again when it is made.
constexpr int32_t kMaxPictureParam = 1 << 20;

} // namespace

void RtfParser::pictureWord(RtfWord word, bool hasParam, int32_t param) {
    using Format = RtfPictureSpec::Format;
    int32_t v = hasParam ? std::clamp<int32_t>(param, 0, kMaxPictureParam) : 0;
    RtfPictureSpec& p = pictureSpec_;
    switch (word) {
    case RtfWord::PictureDib:
        p.format = Format::Dib;
        break;
    case RtfWord::PictureDdb:
        p.format = Format::Ddb;
        break;
    case RtfWord::PictureWmf:
        p.format = Format::Wmf;
        break;
    case RtfWord::PictureEmf:
        p.format = Format::Emf;
        break;
    case RtfWord::PicturePng:
        p.format = Format::Png;
        break;
    case RtfWord::PictureJpeg:
        p.format = Format::Jpeg;
        break;
    case RtfWord::PictureMac:
        p.format = Format::Mac;
        break;
    case RtfWord::PictureOs2:
        p.format = Format::Os2;
        break;
    case RtfWord::PictureWidth:
        p.width = v;
        break;
    case RtfWord::PictureHeight:
        p.height = v;
        break;
    case RtfWord::PictureGoalWidth:
        p.goalWidth = v;
        break;
    case RtfWord::PictureGoalHeight:
        p.goalHeight = v;
        break;
    case RtfWord::PictureScaleX:
        p.scaleX = hasParam ? v : 100;
        break;
    case RtfWord::PictureScaleY:
        p.scaleY = hasParam ? v : 100;
        break;
    case RtfWord::DdbBitsPixel:
        p.ddbBitsPixel = v;
        break;
    case RtfWord::DdbWidthBytes:
        p.ddbWidthBytes = v;
        break;
    default:
        break;
    }
}

void RtfParser::finishPicture() {
    pictureDepth_ = 0;
    std::shared_ptr<const RichTextPicture> picture =
        makeRtfPicture(pictureSpec_, pictureData_, pixelBudget_);
    pictureData_ = {};
    addPicture(std::move(picture));
}

} // namespace platform
