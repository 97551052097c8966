// Pictures in rich text: which are drawn, the box each fills, and sizes from
// the file that must not become allocations.

#include "platform/web/rtf_picture.h"
#include "platform/web/rtf_reader.h"
#include "support/rtf_pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testsupport::dib24;
using testsupport::hex;

std::vector<std::shared_ptr<const RichTextPicture>> picturesOf(const RichTextDocument& doc) {
    std::vector<std::shared_ptr<const RichTextPicture>> out;
    for (const Paragraph& p : doc.paragraphs)
        for (const TextRun& r : p.runs)
            if (r.picture) {
                EXPECT_EQ(r.text, kObjectMark);
                out.push_back(r.picture);
            }
    return out;
}

// A 12 x 12 grey PNG.
const char* const kPng =
    "89504e470d0a1a0a0000000d494844520000000c0000000c0802000000d917cbb0000000114944415478da6368"
    "2002308c2a1a8c8a005cb1d801854ec0a40000000049454e44ae426082";

TEST(RtfPicture, KindsAndBoxes) {
    const std::string red2x2 = hex(dib24(2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}));
    struct Case {
        const char* name;
        std::string pict; // the group's words and data
        const char* kind;
        int width, height; // the box, pixels
        int imageWidth;    // 0: not drawn
    };
    const Case cases[] = {
        {"DIB at its pixel size", "\\dibitmap0\\picw2\\pich2 " + red2x2, "dib", 2, 2, 2},
        {"DIB at its goal size", "\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal150 " + red2x2,
         "dib", 20, 10, 2},
        {"DIB scaled", "\\dibitmap0\\picwgoal600\\pichgoal600\\picscalex50\\picscaley200 " + red2x2,
         "dib", 20, 80, 2},
        {"DIB without a size takes its own", "\\dibitmap0 " + red2x2, "dib", 2, 2, 2},
        {"DIB data in binary",
         "\\dibitmap0\\picw2\\pich2\\bin" + std::to_string(dib24(2, 2, {0, 0, 0, 0}).size()) + " " +
             dib24(2, 2, {0, 0, 0, 0}),
         "dib", 2, 2, 2},
        // Windows 3 device bitmaps: 1 bit, rows of 2 bytes (16 pixels).
        {"1-bit device bitmap",
         "\\wbitmap0\\picw16\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2 "
         "ff00 00ff",
         "wbitmap", 16, 2, 16},
        {"24-bit device bitmap",
         "\\wbitmap0\\picw1\\pich1\\wbmbitspixel24\\wbmwidthbytes4 0000ff00", "wbitmap", 1, 1, 1},
        {"PNG", std::string("\\pngblip\\picwgoal180\\pichgoal180 ") + kPng, "png", 12, 12, 12},
        // Metafiles keep their box: \picw in hundredths of a millimetre.
        {"metafile", "\\wmetafile8\\picw2540\\pich1270 0100090000", "wmf", 96, 48, 0},
        {"metafile at its goal", "\\wmetafile8\\picw2540\\pich1270\\picwgoal720\\pichgoal360 01",
         "wmf", 48, 24, 0},
        {"enhanced metafile", "\\emfblip\\picwgoal1440\\pichgoal720 0100", "emf", 96, 48, 0},
        // Damaged data: the box only.
        {"DIB cut short", "\\dibitmap0\\picw2\\pich2 " + red2x2.substr(0, 100), "dib", 2, 2, 0},
        {"device bitmap cut short", "\\wbitmap0\\picw16\\pich4\\wbmbitspixel1 ff00", "wbitmap", 16,
         4, 0},
        {"8-bit device bitmap (no palette)", "\\wbitmap0\\picw1\\pich1\\wbmbitspixel8 0000",
         "wbitmap", 1, 1, 0},
        {"PNG damaged", "\\pngblip\\picw12\\pich12 89504e470d0a1a0a00", "png", 12, 12, 0},
        // Sizes from the file are bounded: no box beyond 4096 pixels, no
        // allocation for a header that claims more than it holds.
        {"huge goal", "\\wmetafile8\\picwgoal2147483647\\pichgoal-5 01", "wmf", 4096, 0, 0},
        {"huge natural size", "\\dibitmap0\\picw2147483648\\pich99999999999 " + red2x2, "dib", 4096,
         4096, 2},
        {"huge scale", "\\dibitmap0\\picwgoal150\\pichgoal150\\picscalex99999999 " + red2x2, "dib",
         4096, 10, 2},
        {"DIB header claims 2^31 pixels",
         "\\dibitmap0\\picw2\\pich2 " +
             hex(dib24(2, 2, {0, 0, 0, 0}).replace(4, 4, "\xff\xff\xff\x7f")),
         "dib", 2, 2, 0},
        {"device bitmap claims 2^31 pixels",
         "\\wbitmap0\\picw2147483647\\pich2147483647\\wbmbitspixel1 ff", "wbitmap", 4096, 4096, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pictures = picturesOf(readRtf("{\\rtf1 A{\\pict" + c.pict + "}B\\par}"));
        ASSERT_EQ(pictures.size(), 1u);
        const RichTextPicture& p = *pictures[0];
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.image.width, c.imageWidth);
        EXPECT_EQ(p.image.pixels.size(), size_t(p.image.width) * size_t(p.image.height));
    }
}

TEST(RtfPicture, PixelsOfTheBitmapKinds) {
    auto dib = picturesOf(
        readRtf("{\\rtf1{\\pict\\dibitmap0 " + hex(dib24(2, 1, {0x123456, 0xABCDEF})) + "}}"));
    ASSERT_EQ(dib.size(), 1u);
    EXPECT_EQ(dib[0]->image.pixels, (std::vector<uint32_t>{0xFF123456, 0xFFABCDEF}));
    // A monochrome device bitmap: 1 is white, rows top first.
    auto ddb = picturesOf(readRtf(
        "{\\rtf1{\\pict\\wbitmap0\\picw2\\pich2\\wbmbitspixel1\\wbmwidthbytes2 8000 4000}}"));
    ASSERT_EQ(ddb.size(), 1u);
    EXPECT_EQ(ddb[0]->image.pixels,
              (std::vector<uint32_t>{0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}));
    auto png = picturesOf(
        readRtf(std::string("{\\rtf1{\\pict\\jpegblip 00}{\\pict\\pngblip ") + kPng + "}}"));
    ASSERT_EQ(png.size(), 2u);
    EXPECT_EQ(png[0]->image.width, 0); // not a JPEG
    ASSERT_EQ(png[1]->image.pixels.size(), 144u);
    EXPECT_EQ(png[1]->image.pixels[0], 0xFF808080u);
}

TEST(RtfPicture, WordsShapePictureIsShownOnceAndOthersSkipped) {
    const std::string red = hex(dib24(1, 1, {0xFF0000}));
    struct Case {
        const char* name;
        std::string rtf;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"shape picture and its fallback",
         "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv 1}}}\\pngblip " + std::string(kPng) +
             "}}{\\nonshppict{\\pict\\wmetafile8 01}}",
         {"png"}},
        {"an unknown starred group", "{\\*\\unknownthing{\\pict\\dibitmap0 " + red + "}}", {}},
        {"a picture in a skipped destination", "{\\*\\shpinst{\\pict\\dibitmap0 " + red + "}}", {}},
        {"shppict inside a skipped group stays skipped",
         "{\\*\\unknownthing{\\*\\shppict{\\pict\\dibitmap0 " + red + "}}}",
         {}},
        {"an object's result",
         "{\\object\\objemb{\\*\\objclass Paint.Picture}{\\*\\objdata 0102}"
         "{\\result{\\pict\\wmetafile8\\picwgoal150\\pichgoal150 01}}}",
         {"wmf"}},
        {"hidden", "{\\v{\\pict\\dibitmap0 " + red + "}}", {}},
        {"a picture in the font table",
         "{\\fonttbl{\\f0{\\pict\\dibitmap0 " + red + "}Arial;}}",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextDocument doc = readRtf("{\\rtf1 " + c.rtf + " text\\par}");
        std::vector<std::string> kinds;
        for (const auto& p : picturesOf(doc))
            kinds.push_back(p->kind);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_NE(doc.plainText().find("text"), std::string::npos);
        EXPECT_EQ(doc.plainText().find("Arial"), std::string::npos);
    }
}

TEST(RtfPicture, DataAndDecodedPixelsAreBounded) {
    // More data than a picture may hold: the box stays, the bytes stop.
    RtfPictureData data;
    std::string chunk(1 << 20, 'a');
    for (int i = 0; i < 40; ++i)
        data.addHex(chunk);
    EXPECT_TRUE(data.refused());
    EXPECT_LE(data.bytes().size(), kMaxRtfPictureBytes);

    // Pictures beyond what one document may decode keep their boxes only.
    RtfPictureSpec spec;
    spec.format = RtfPictureSpec::Format::Ddb;
    spec.width = spec.height = 2048;
    spec.ddbBitsPixel = 1;
    RtfPictureData bits;
    bits.addBinary(std::string(2048 * 256, '\xAA'));
    int64_t budget = kMaxRtfDocumentPixels;
    int drawn = 0;
    for (int i = 0; i < 6; ++i)
        drawn += makeRtfPicture(spec, bits, budget)->image.width > 0;
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(budget, 0);
}

} // namespace
