#pragma once
// Pictures embedded in rich text ({\pict ...}): what the group says about one,
// and the picture its data makes. Device-independent bitmaps, Windows 3
// device-dependent bitmaps (1, 4, 16, 24 and 32 bits), PNG and JPEG are drawn;
// metafiles and anything unreadable keep the box they were meant to fill.
//
// Every size comes from the file and is bounded before use: the data of one
// picture, its pixels, the box it fills, and the pixels of all the pictures of
// one document together.

#include "platform/web/rich_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kMaxRtfPictureBytes = size_t(16) << 20;
inline constexpr int kMaxRtfPictureSide = 4096; // box and bitmap, in pixels
inline constexpr int64_t kMaxRtfPicturePixels = int64_t(2048) * 2048;
inline constexpr int64_t kMaxRtfDocumentPixels = int64_t(4096) * 4096;

struct RtfPictureSpec {
    enum class Format : uint8_t { Unknown, Dib, Ddb, Wmf, Emf, Png, Jpeg, Mac, Os2 };
    Format format = Format::Unknown;
    int width = 0; // \picw, \pich: pixels for bitmaps, hundredths of a mm for metafiles
    int height = 0;
    int goalWidth = 0; // \picwgoal, \pichgoal: twips
    int goalHeight = 0;
    int scaleX = 100; // \picscalex, \picscaley: percent
    int scaleY = 100;
    int ddbBitsPixel = 1;  // \wbmbitspixel
    int ddbWidthBytes = 0; // \wbmwidthbytes; 0: the width's, rounded up to 16 bits
};

// The data of one picture as it arrives: pairs of hex digits (blanks and
// other bytes between them ignored) or raw \bin bytes. Beyond
// kMaxRtfPictureBytes it stops taking bytes and counts as refused.
class RtfPictureData {
public:
    void addHex(std::string_view text);
    void addBinary(std::string_view bytes);
    const std::string& bytes() const { return bytes_; }
    bool refused() const { return refused_; }

private:
    bool take(size_t n);
    std::string bytes_;
    int highNibble_ = -1;
    bool refused_ = false;
};

// The picture: its box from the goal size (else the natural size) and the
// scale, its pixels when the format is one we draw and the data is sound.
// `pixelBudget` is what the document may still decode; a picture that does
// not fit in it keeps its box only, and what it decodes is taken from it.
std::shared_ptr<const RichTextPicture>
makeRtfPicture(const RtfPictureSpec& spec, const RtfPictureData& data, int64_t& pixelBudget);

} // namespace platform
