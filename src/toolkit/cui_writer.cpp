#include "toolkit/cui_writer.h"

#include "platform/base/files.h"
#include "platform/base/riff.h"
#include "platform/base/text.h"

namespace {

using platform::fourcc;

bool refuse(std::string* error, std::string why) {
    if (error)
        *error = std::move(why);
    return false;
}

} // namespace

std::optional<std::string> WriteCuiFile(const CuiFileContents& contents, std::string* error) {
    if (!contents.picture.isValid()) {
        refuse(error, "no picture");
        return std::nullopt;
    }
    // A packed bitmap is a .bmp file without its 14-byte file header.
    const std::string bmp = contents.picture.toBmpFile();
    platform::RiffWriter w;
    const size_t riff = w.beginChunk(platform::kRiffId, fourcc("rcui"));
    const size_t dib = w.beginChunk(fourcc("rdib"));
    w.write(std::string_view(bmp).substr(platform::kBitmapFileHeaderSize));
    w.endChunk(dib);

    const size_t rlst = w.beginChunk(platform::kListId, fourcc("rlst"));
    for (const CCUIRect& rect : contents.rects) {
        const size_t chunk = w.beginChunk(fourcc("rect"));
        if (!rect.Write(w)) {
            refuse(error, "rectangle \"" + rect.GetName() + "\" lies outside 0 to 65535");
            return std::nullopt;
        }
        WriteCountedString(w, platform::utf8ToCp1253(rect.GetName()));
        w.endChunk(chunk);
    }
    w.endChunk(rlst);

    const size_t ilst = w.beginChunk(platform::kListId, fourcc("ilst"));
    for (const CCUIItem* item : contents.items) {
        if (!item)
            continue;
        const size_t chunk = w.beginChunk(fourcc("item"));
        WriteCountedString(w, item->GetRuntimeClassName());
        WriteCountedString(w, platform::utf8ToCp1253(item->GetName()));
        if (!item->Write(w)) {
            refuse(error, "the value of item \"" + item->GetName() + "\" cannot be stored");
            return std::nullopt;
        }
        w.endChunk(chunk);
    }
    w.endChunk(ilst);
    w.endChunk(riff);
    return w.data();
}

bool SaveCuiFile(std::string_view path, const CuiFileContents& contents, std::string* error) {
    auto bytes = WriteCuiFile(contents, error);
    if (!bytes)
        return false;
    return platform::writeFileAtomically(path, *bytes, error);
}
