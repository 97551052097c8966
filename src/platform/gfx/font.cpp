// Fonts through fontconfig (which file) and FreeType (which pixels).

#include "platform/gfx/font.h"

#include "platform/base/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

int gLogicalDpi = 96;

// Both libraries live for the whole program: fonts are cached globally.
FT_Library freetype() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

FcConfig* gConfig = nullptr;

// Fontconfig keeps a little state of its own that only FcFini releases; the
// leak checkers of the test builds would report it otherwise.
void releaseFontconfig() {
    if (gConfig)
        FcConfigDestroy(gConfig);
    gConfig = nullptr;
    FcFini();
}

FcConfig* fontconfig() {
    static bool once = [] {
        gConfig = FcInitLoadConfigAndFonts();
        std::atexit(releaseFontconfig);
        return true;
    }();
    (void)once;
    return gConfig;
}

struct Match {
    std::string file;
    int index = 0;
    bool bold = false;   // the file's own weight is bold
    bool italic = false; // the file's own slant is italic or oblique
};

// Best installed font for the description that covers Greek; fontconfig's
// aliases map the title's Windows faces onto metric-compatible families.
std::optional<Match> matchFont(const FontDescription& desc, bool requireGreek) {
    FcConfig* config = fontconfig();
    if (!config)
        return std::nullopt;
    FcPattern* pat = FcPatternCreate();
    std::string face = desc.face;
    // A bitmap face of old Windows; the sans-serif alias is its nearest kin.
    if (iequals(face, "MS Sans Serif") || iequals(face, "System") || face.empty())
        face = "sans-serif";
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, desc.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, desc.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    if (requireGreek) {
        FcLangSet* langs = FcLangSetCreate();
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("el"));
        FcPatternAddLangSet(pat, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    if (!found)
        return std::nullopt;
    Match m;
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcCharSet* chars = nullptr;
    bool greek = true;
    if (FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch)
        greek = FcCharSetHasChar(chars, 0x03B1) && FcCharSetHasChar(chars, 0x03A9);
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
        m.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    m.bold = weight >= FC_WEIGHT_DEMIBOLD;
    m.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(found);
    if (m.file.empty() || (requireGreek && !greek))
        return std::nullopt;
    return m;
}

class FreeTypeFont final : public Font {
public:
    FreeTypeFont(FontDescription desc, Match match, FT_Face face)
        : Font(std::move(desc)), match_(std::move(match)), face_(face) {}
    ~FreeTypeFont() override { FT_Done_Face(face_); }

    bool setup() {
        const int units = face_->units_per_EM ? face_->units_per_EM : 2048;
        int winAscent = face_->ascender, winDescent = -face_->descender;
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
            os2 && os2->usWinAscent + os2->usWinDescent > 0) {
            winAscent = os2->usWinAscent;
            winDescent = os2->usWinDescent;
        }
        if (winAscent + winDescent <= 0)
            return false;
        int height = description_.height;
        if (height == 0)
            height = pointSizeToHeight(120);
        // Negative: the em is that many pixels; positive: the cell is.
        double em =
            height < 0 ? -double(height) : double(height) * units / double(winAscent + winDescent);
        em = std::clamp(em, 1.0, 2000.0);
        if (FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::lround(em * 64)), 72, 72) != 0)
            return false;
        metrics_.ascent = int(std::lround(winAscent * em / units));
        metrics_.descent = int(std::lround(winDescent * em / units));
        metrics_.height = metrics_.ascent + metrics_.descent;
        metrics_.internalLeading = std::max(0, metrics_.height - int(std::lround(em)));
        synthBold_ = description_.weight >= 600 && !match_.bold;
        synthItalic_ = description_.italic && !match_.italic;
        metrics_.averageCharWidth = std::max(1, glyph(U'x').advance);
        return true;
    }

    std::string filePath() const override { return match_.file; }
    const FontMetrics& metrics() const override { return metrics_; }

    const Glyph& glyph(char32_t c) const override {
        auto it = cache_.find(c);
        if (it != cache_.end())
            return it->second;
        Glyph& g = cache_[c];
        render(c, g);
        return g;
    }

private:
    void render(char32_t c, Glyph& g) const {
        FT_Int32 load = FT_LOAD_DEFAULT |
                        (description_.antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
        if (FT_Load_Char(face_, FT_ULong(c), load) != 0 && FT_Load_Glyph(face_, 0, load) != 0)
            return;
        FT_GlyphSlot slot = face_->glyph;
        if (synthItalic_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (synthBold_)
            FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, description_.antialias ? FT_RENDER_MODE_NORMAL
                                                         : FT_RENDER_MODE_MONO) != 0)
            return;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.advance = int((slot->advance.x + 32) >> 6);
        g.coverage.assign(size_t(g.width) * size_t(g.height), 0);
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
            uint8_t* dst = g.coverage.data() + size_t(y) * size_t(g.width);
            for (int x = 0; x < g.width; ++x) {
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else
                    dst[x] = src[x];
            }
        }
    }

    Match match_;
    FT_Face face_;
    FontMetrics metrics_;
    bool synthBold_ = false;
    bool synthItalic_ = false;
    mutable std::unordered_map<char32_t, Glyph> cache_;
};

using Key = std::tuple<std::string, int, int, bool, bool, bool, int, bool>;

} // namespace

int logicalDpi() {
    return gLogicalDpi;
}
void setLogicalDpi(int dpi) {
    gLogicalDpi = std::clamp(dpi, 24, 960);
}

int pointSizeToHeight(int tenthsOfPoint) {
    return -int((int64_t(tenthsOfPoint) * gLogicalDpi + 360) / 720);
}

std::shared_ptr<const Font> Font::create(const FontDescription& desc) {
    // Fonts are made at every paint by some screens: keep each one made.
    static std::map<Key, std::shared_ptr<const Font>> cache;
    int height = desc.height == 0 ? pointSizeToHeight(120) : desc.height;
    Key key{asciiLower(desc.face), height,         desc.weight >= 600 ? 700 : 400,
            desc.italic,           desc.underline, desc.strikeOut,
            desc.charset,          desc.antialias};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    FT_Library lib = freetype();
    if (!lib)
        return nullptr;
    auto match = matchFont(desc, true);
    if (!match)
        match = matchFont(FontDescription{.face = "sans-serif"}, true);
    if (!match)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, match->file.c_str(), match->index, &face) != 0)
        return nullptr;
    FontDescription s = desc;
    s.height = height;
    auto font = std::make_shared<FreeTypeFont>(s, std::move(*match), face);
    if (!font->setup())
        return nullptr;
    cache[key] = font;
    return font;
}

const std::shared_ptr<const Font>& Font::systemFont() {
    static const std::shared_ptr<const Font> f =
        Font::create(FontDescription{.face = "MS Sans Serif", .height = 16, .weight = 700});
    return f;
}

int Font::textWidth(std::string_view utf8) const {
    int w = 0;
    for (size_t pos = 0; pos < utf8.size();)
        w += glyph(nextUtf8(utf8, pos)).advance;
    return w;
}

} // namespace platform
