#include "platform/gfx/png.h"

#include "platform/base/files.h"

#include <png.h>
#include <vector>

namespace platform {
namespace {

void appendData(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}
void noFlush(png_structp) {}

} // namespace

std::optional<std::string> encodePng(const Surface& surface) {
    if (surface.isEmpty())
        return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    std::string out;
    std::vector<png_byte> row(size_t(surface.width()) * 3);
    // libpng reports errors by longjmp; nothing with a destructor is made
    // between here and the end of the writing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, appendData, noFlush);
    png_set_IHDR(png, info, png_uint_32(surface.width()), png_uint_32(surface.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.height(); ++y) {
        const Pixel* p = surface.row(y);
        for (int x = 0; x < surface.width(); ++x) {
            row[size_t(x) * 3] = pixelRed(p[x]);
            row[size_t(x) * 3 + 1] = pixelGreen(p[x]);
            row[size_t(x) * 3 + 2] = pixelBlue(p[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool writePng(const Surface& surface, std::string_view path, std::string* error) {
    auto data = encodePng(surface);
    if (!data) {
        if (error)
            *error = surface.isEmpty() ? "empty picture" : "PNG encoding failed";
        return false;
    }
    return writeFileAtomically(path, *data, error);
}

} // namespace platform
