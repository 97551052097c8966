// The RTF reader on arbitrary data, whole and fed in pieces: both must give
// the same document, and neither may crash or hang.

#include "platform/web/rtf_reader.h"

#include <cstdint>
#include <string>

namespace {

std::string describe(const platform::RichTextDocument& doc) {
    std::string out;
    for (const platform::Paragraph& p : doc.paragraphs) {
        out += char(p.alignment);
        out += std::to_string(p.leftIndent) + "," + std::to_string(p.firstLineIndent) + "|";
        for (const platform::TabStop& t : p.tabs)
            out += std::to_string(int(t.kind)) + "@" + std::to_string(t.position) + "|";
        for (const platform::TextRun& r : p.runs) {
            if (r.picture)
                out += "pict " + r.picture->kind + std::to_string(r.picture->width) + "x" +
                       std::to_string(r.picture->height) + "/" +
                       std::to_string(r.picture->image.pixels.size()) + "|";
            out += r.style.face + std::to_string(r.style.halfPoints) + char('0' + r.style.bold) +
                   char('0' + r.style.italic) + char('0' + int(r.style.underline)) +
                   char('0' + int(r.style.strike)) + char('0' + int(r.style.position)) +
                   std::to_string(r.style.raise) +
                   (r.style.color ? std::to_string(r.style.color->red) : "-") + ":" + r.text + "|";
        }
        out += "\n";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the piece size for the streamed reading.
    size_t piece = size_t(data[0] % 16) + 1;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::string whole = describe(platform::readRtf(input));
    platform::RtfReader reader;
    for (size_t pos = 0; pos < input.size(); pos += piece)
        reader.feed(input.substr(pos, piece));
    if (describe(reader.finish()) != whole)
        __builtin_trap();
    return 0;
}
