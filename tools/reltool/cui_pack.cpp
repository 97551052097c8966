#include "cui_pack.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "toolkit/palette_builder.h"
#include "toolkit/palette_master.h"
#include "toolkit/program_resources.h"

#include <charconv>
#include <png.h>
#include <unordered_map>

namespace reltool {

const char* const kCuiPackFormat =
    "pack reads a description, one directive a line (# starts a comment):\n"
    "  picture FILE             .bmp, or .png quantised to the program palette\n"
    "                           (see-through pixels become magenta), relative\n"
    "                           to the description's folder; required\n"
    "  rect NAME L T R B        a rectangle of the rectangle list (rlst)\n"
    "  item rect NAME L T R B   items of the item list (ilst), in order\n"
    "  item number NAME VALUE\n"
    "  item string NAME TEXT    TEXT is the rest of the line (UTF-8)\n"
    "coordinates are 0 to 65535; names keep 31 characters";

namespace {

std::vector<std::string_view> splitWords(std::string_view line, size_t max,
                                         std::string_view* rest = nullptr) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (words.size() < max) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i == line.size())
            break;
        size_t e = i;
        while (e < line.size() && line[e] != ' ' && line[e] != '\t')
            ++e;
        words.push_back(line.substr(i, e - i));
        i = e;
    }
    if (rest) {
        // One blank separates the last word from the rest of the line.
        if (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        *rest = line.substr(i);
    }
    return words;
}

template <class T> bool number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool rectOf(const std::vector<std::string_view>& w, size_t at, platform::Rect& r) {
    int v[4];
    for (int i = 0; i < 4; ++i)
        if (!number(w[at + size_t(i)], v[i]) || v[i] < 0 || v[i] > 0xFFFF)
            return false;
    r = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::optional<platform::Dib> quantisePng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    if (uint64_t(image.width) * image.height > platform::kMaxDibPixels) {
        png_image_free(&image);
        error = "picture too large";
        return std::nullopt;
    }
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    auto pal = CPaletteBuilder::FromImage(
        ProgramResource("PALETTE", CPaletteMaster::kProgramPaletteId), &error);
    if (!pal)
        return std::nullopt;
    std::vector<platform::RgbQuad> table;
    for (const auto& e : pal->Entries())
        table.push_back({e.blue, e.green, e.red, 0});
    auto dib = platform::Dib::create(int(image.width), int(image.height), 8, table);
    if (!dib) {
        error = "cannot make the picture";
        return std::nullopt;
    }
    const platform::Palette palette(pal->Entries());
    const int transparent = palette.nearestIndex(255, 0, 255);
    std::unordered_map<uint32_t, int> nearest;
    for (int y = 0; y < dib->height(); ++y)
        for (int x = 0; x < dib->width(); ++x) {
            const uint8_t* p = &rgba[(size_t(y) * image.width + size_t(x)) * 4];
            int index = transparent;
            if (p[3] >= 128) {
                uint32_t key = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                auto it = nearest.find(key);
                if (it == nearest.end())
                    it = nearest.emplace(key, palette.nearestIndex(p[0], p[1], p[2])).first;
                index = it->second;
            }
            dib->setValue(x, y, uint32_t(index));
        }
    return dib;
}

std::optional<CuiPackage> readCuiDescription(const std::string& path, std::string& error) {
    auto text = platform::readFile(path, uint64_t(64) << 20);
    if (!text) {
        error = path + ": cannot read the description";
        return std::nullopt;
    }
    CuiPackage pkg;
    bool havePicture = false;
    int lineNo = 0;
    std::string_view all = *text;
    while (!all.empty()) {
        ++lineNo;
        size_t nl = all.find('\n');
        std::string_view line = all.substr(0, nl);
        all = nl == std::string_view::npos ? std::string_view() : all.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto where = [&](const std::string& why) {
            error = path + ":" + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        std::string_view trimmed = platform::trim(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        auto w = splitWords(trimmed, 3);
        if (w[0] == "picture") {
            std::string_view rest;
            splitWords(trimmed, 1, &rest);
            std::string file(platform::trim(rest));
            if (file.empty())
                return where("picture: no file named");
            if (file[0] != '/')
                file = folderOf(path) + file;
            std::string why;
            std::optional<platform::Dib> dib;
            if (platform::iequals(file.substr(file.size() >= 4 ? file.size() - 4 : 0), ".png"))
                dib = quantisePng(file, why);
            else
                dib = platform::Dib::load(file, &why);
            if (!dib)
                return where(file + ": " + why);
            pkg.contents.picture = std::move(*dib);
            havePicture = true;
        } else if (w[0] == "rect") {
            auto r = splitWords(trimmed, 7);
            platform::Rect rect;
            if (r.size() != 6 || !rectOf(r, 2, rect))
                return where("rect needs NAME L T R B, each 0 to 65535");
            pkg.contents.rects.emplace_back(r[1], rect);
        } else if (w[0] == "item" && w.size() == 3 && w[1] == "rect") {
            auto r = splitWords(trimmed, 8);
            platform::Rect rect;
            if (r.size() != 7 || !rectOf(r, 3, rect))
                return where("item rect needs NAME L T R B, each 0 to 65535");
            pkg.owned.push_back(std::make_unique<CCUIRect>(r[2], rect));
        } else if (w[0] == "item" && w.size() == 3 && w[1] == "number") {
            auto r = splitWords(trimmed, 5);
            int32_t value = 0;
            if (r.size() != 4 || !number(r[3], value))
                return where("item number needs NAME and a 32-bit VALUE");
            pkg.owned.push_back(std::make_unique<CCUIInteger>(r[2], value));
        } else if (w[0] == "item" && w.size() == 3 && w[1] == "string") {
            std::string_view rest;
            splitWords(line, 3, &rest); // trailing blanks belong to the text
            pkg.owned.push_back(std::make_unique<CCUIString>(w[2], rest));
        } else {
            return where("unknown directive \"" + std::string(trimmed.substr(0, 40)) + "\"");
        }
    }
    if (!havePicture) {
        error = path + ": no picture line";
        return std::nullopt;
    }
    for (const auto& item : pkg.owned)
        pkg.contents.items.push_back(item.get());
    return pkg;
}

} // namespace reltool
