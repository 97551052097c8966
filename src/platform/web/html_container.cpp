#include "platform/web/html_container.h"

#include "platform/base/code_page.h"
#include "platform/base/decoded_cache.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/web/html_address.h"
#include "platform/web/html_bounds.h"
#include "platform/web/presentational_elements.h"
#include "platform/web/rich_text_layout.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {
namespace {

constexpr uint64_t kMaxImageFileBytes = uint64_t(64) << 20;

// Pages of one screen and of the next share their pictures (the same
// buttons, rules and photographs), so decoded pictures outlive the page
// that read them.
constexpr size_t kDecodedImageBytes = size_t(1) << 20;

std::shared_ptr<const RgbaImage> sharedImage(const std::string& path) {
    // Never destroyed, so that pages torn down at exit still find it.
    static auto& decoded = *new DecodedCache<RgbaImage>(kDecodedImageBytes);
    std::optional<FileStamp> stamp = fileStamp(path);
    if (stamp) {
        if (auto kept = decoded.find(*stamp))
            return kept;
    }
    std::string why = "cannot read the file";
    std::optional<RgbaImage> img;
    if (std::optional<std::string> bytes = readFile(path, kMaxImageFileBytes))
        img = decodeHtmlImage(*bytes, &why);
    if (!img) {
        logLine("web", "picture " + path + ": " + why);
        return nullptr;
    }
    auto shared = std::make_shared<const RgbaImage>(std::move(*img));
    if (stamp)
        decoded.put(*stamp, shared, shared->pixels.size() * sizeof(uint32_t));
    return shared;
}

constexpr uint64_t kMaxStyleSheetBytes = uint64_t(1) << 20;

DeviceContext& dcOf(litehtml::uint_ptr hdc) {
    return *reinterpret_cast<DeviceContext*>(hdc);
}

ColorRef colorRef(const litehtml::web_color& c) {
    return rgb(c.red, c.green, c.blue);
}

Rect rectOf(const litehtml::position& p) {
    return {p.x, p.y, p.x + p.width, p.y + p.height};
}

// The first face of a CSS font-family list, with generic families as the
// faces a browser of the time used for them.
std::string firstFace(const char* faceName) {
    std::string list = faceName ? faceName : "";
    std::string face = list.substr(0, list.find(','));
    face.erase(std::remove(face.begin(), face.end(), '"'), face.end());
    face.erase(std::remove(face.begin(), face.end(), '\''), face.end());
    size_t b = face.find_first_not_of(" \t");
    size_t e = face.find_last_not_of(" \t");
    face = b == std::string::npos ? std::string() : face.substr(b, e - b + 1);
    std::string lowered = asciiLower(face);
    if (lowered.empty() || lowered == "serif")
        return "Times New Roman";
    if (lowered == "sans-serif")
        return "Arial";
    if (lowered == "monospace")
        return "Courier New";
    return faceWithoutScript(face);
}

ColorRef shade(ColorRef c, double factor) {
    auto f = [factor](uint8_t v) { return uint8_t(std::clamp(v * factor, 0.0, 255.0)); };
    return rgb(f(redOf(c)), f(greenOf(c)), f(blueOf(c)));
}

void fillEllipse(DeviceContext& dc, const Rect& r, ColorRef color, bool ring) {
    double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    double rx = r.width() / 2.0, ry = r.height() / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            double d = dx * dx + dy * dy;
            if (d <= 1.0 && (!ring || d >= 0.45))
                dc.setPixel({x, y}, color);
        }
}

// Upper and lower case of ASCII and the Greek letters.
char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if ((c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2))
        return c - 32;
    if (c == 0x3C2)
        return 0x3A3;
    return c;
}
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 32;
    return c;
}

std::string mapCase(const std::string& text, char32_t (*f)(char32_t), bool firstOnly) {
    std::string out;
    bool wordStart = true;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (i + len > text.size() || (len > 1 && b < 0xC0)) {
            out += text[i++];
            continue;
        }
        char32_t c = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
        for (size_t k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        bool space = c == ' ' || c == '\t' || c == '\n';
        appendUtf8(out, (!firstOnly || wordStart) ? f(c) : c);
        wordStart = space;
        i += len;
    }
    return out;
}

// Fonts are shared by every page: the views of one program use few, and a
// font's glyph cache is what makes the next page's layout fast.
struct FontEntry {
    FontPtr font;
    std::unordered_map<std::string, int> widths;
};
struct FontTable {
    std::vector<std::unique_ptr<FontEntry>> fonts;
    std::unordered_map<std::string, size_t> index;
};
FontTable& fontTable() {
    static FontTable* table = new FontTable;
    return *table;
}
constexpr size_t kMaxFonts = 512;
constexpr size_t kMaxWidthsPerFont = 20000;

FontEntry* fontOf(litehtml::uint_ptr handle) {
    FontTable& t = fontTable();
    return handle == 0 || handle > t.fonts.size() ? nullptr : t.fonts[handle - 1].get();
}

} // namespace

HtmlContainer::~HtmlContainer() = default;

litehtml::uint_ptr HtmlContainer::create_font(const char* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
    FontDescription d;
    d.face = firstFace(faceName);
    d.height = -std::clamp(size, 1, 400);
    d.weight = weight;
    d.italic = italic == litehtml::fontStyleItalic;
    d.underline = (decoration & litehtml::font_decoration_underline) != 0;
    d.strikeOut = (decoration & litehtml::font_decoration_linethrough) != 0;
    d.charset = 161;
    std::string key = d.face + "|" + std::to_string(d.height) + "|" + std::to_string(d.weight) +
                      "|" + std::to_string(d.italic) + std::to_string(d.underline) +
                      std::to_string(d.strikeOut);
    FontTable& t = fontTable();
    size_t index;
    if (auto it = t.index.find(key); it != t.index.end()) {
        index = it->second;
    } else {
        auto entry = std::make_unique<FontEntry>();
        entry->font = Font::create(d);
        if (!entry->font)
            entry->font = Font::systemFont();
        if (t.fonts.size() >= kMaxFonts) {
            // A page that asks for every size there is: reuse the last slot
            // rather than grow without end.
            index = kMaxFonts - 1;
            t.fonts[index] = std::move(entry);
            std::erase_if(t.index, [index](const auto& kv) { return kv.second == index; });
        } else {
            index = t.fonts.size();
            t.fonts.push_back(std::move(entry));
        }
        t.index.emplace(key, index);
    }
    if (fm) {
        const FontMetrics& m = t.fonts[index]->font->metrics();
        fm->ascent = m.ascent;
        fm->descent = m.descent;
        fm->height = m.height;
        const Glyph& x = t.fonts[index]->font->glyph(U'x');
        fm->x_height = x.height > 0 ? x.height : m.ascent / 2;
        fm->draw_spaces = d.underline || d.strikeOut;
    }
    return index + 1;
}

void HtmlContainer::delete_font(litehtml::uint_ptr) {
    // Fonts stay for the next page: pages of one title share their fonts.
}

int HtmlContainer::text_width(const char* text, litehtml::uint_ptr hFont) {
    FontEntry* e = fontOf(hFont);
    if (!e || !text)
        return 0;
    auto it = e->widths.find(text);
    if (it != e->widths.end())
        return it->second;
    int w = e->font->textWidth(text);
    if (e->widths.size() < kMaxWidthsPerFont)
        e->widths.emplace(text, w);
    return w;
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
    FontEntry* e = fontOf(hFont);
    if (!e || !text)
        return;
    DeviceContext& dc = dcOf(hdc);
    applyClip(dc);
    StateSaver saved(dc);
    dc.selectFont(e->font);
    dc.setTextColor(colorRef(color));
    dc.setBkMode(BackgroundMode::Transparent);
    dc.textOut({pos.x, pos.y}, text);
}

int HtmlContainer::pt_to_px(int pt) const {
    return pt * logicalDpi() / 72;
}

int HtmlContainer::get_default_font_size() const {
    return 16;
}

const char* HtmlContainer::get_default_font_name() const {
    return "Times New Roman";
}

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    DeviceContext& dc = dcOf(hdc);
    applyClip(dc);
    Rect r = rectOf(marker.pos);
    if (!marker.image.empty()) {
        if (const RgbaImage* img = image(marker.image.c_str(), marker.baseurl))
            drawRgbaImage(dc, *img, Rect::fromSize(r.topLeft(), {img->width, img->height}));
        return;
    }
    ColorRef color = colorRef(marker.color);
    switch (marker.marker_type) {
    case litehtml::list_style_type_none:
        return;
    case litehtml::list_style_type_circle:
        fillEllipse(dc, r, color, true);
        return;
    case litehtml::list_style_type_disc:
        fillEllipse(dc, r, color, false);
        return;
    case litehtml::list_style_type_square:
        dc.fillRect(r, Brush::solid(color));
        return;
    default: {
        // Numbered markers, right-aligned against the item.
        std::string label = std::to_string(marker.index) + ".";
        FontEntry* e = fontOf(marker.font);
        if (!e)
            return;
        int w = text_width(label.c_str(), marker.font);
        litehtml::position p = marker.pos;
        const FontMetrics& m = e->font->metrics();
        p.x = marker.pos.right() - w;
        p.y = marker.pos.bottom() - m.ascent;
        draw_text(hdc, label.c_str(), marker.font, marker.color, p);
    }
    }
}

std::string HtmlContainer::resolve(const char* src, const char* baseurl) const {
    std::string base = baseurl && *baseurl ? std::string(baseurl)
                       : !baseUrl_.empty() ? baseUrl_
                                           : pagePath_;
    return parsePageAddress(resolveLink(src ? src : "", base)).path;
}

const RgbaImage* HtmlContainer::image(const char* src, const char* baseurl) {
    if (!src || !*src)
        return nullptr;
    std::string path = resolve(src, baseurl);
    auto it = images_.find(path);
    if (it == images_.end())
        it = images_.emplace(path, sharedImage(path)).first;
    return it->second.get();
}

void HtmlContainer::load_image(const char* src, const char* baseurl, bool) {
    image(src, baseurl);
}

void HtmlContainer::get_image_size(const char* src, const char* baseurl, litehtml::size& sz) {
    const RgbaImage* img = image(src, baseurl);
    sz.width = img ? img->width : 0;
    sz.height = img ? img->height : 0;
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    DeviceContext& dc = dcOf(hdc);
    applyClip(dc);
    Rect clip = rectOf(bg.clip_box);
    // Backgrounds stacked on backgrounds could cost the loop without end:
    // what one drawing may fill is bounded.
    if (!spendPaint(dc, clip))
        return;
    if (bg.color.alpha > 0)
        dc.fillRect(clip, Brush::solid(colorRef(bg.color)));
    if (bg.image.empty())
        return;
    const RgbaImage* img = image(bg.image.c_str(), bg.baseurl.c_str());
    if (!img)
        return;
    int w = bg.image_size.width > 0 ? bg.image_size.width : img->width;
    int h = bg.image_size.height > 0 ? bg.image_size.height : img->height;
    if (w <= 0 || h <= 0)
        return;
    int x0 = bg.position_x, y0 = bg.position_y;
    bool repeatX = bg.repeat == litehtml::background_repeat_repeat ||
                   bg.repeat == litehtml::background_repeat_repeat_x;
    bool repeatY = bg.repeat == litehtml::background_repeat_repeat ||
                   bg.repeat == litehtml::background_repeat_repeat_y;
    StateSaver saved(dc);
    dc.intersectClipRect(clip);
    Rect limit = *dc.clipRect();
    // Tiles cover the clip box only; start at the tile left of it.
    int startX = x0, startY = y0;
    if (repeatX)
        startX = x0 - ((x0 - clip.left) / w + ((x0 - clip.left) % w > 0)) * w;
    if (repeatY)
        startY = y0 - ((y0 - clip.top) / h + ((y0 - clip.top) % h > 0)) * h;
    int endX = repeatX ? clip.right : startX + 1;
    int endY = repeatY ? clip.bottom : startY + 1;
    Rect visible = limit.intersect(dc.clipBox());
    for (int y = startY; y < endY; y += h) {
        if (y + h <= visible.top || y >= visible.bottom)
            continue;
        for (int x = startX; x < endX; x += w)
            if (x + w > visible.left && x < visible.right)
                drawRgbaImage(dc, *img, {x, y, x + w, y + h});
    }
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
    DeviceContext& dc = dcOf(hdc);
    applyClip(dc);
    Rect r = rectOf(draw_pos);
    auto side = [&dc](const litehtml::border& b, bool topOrLeft, const Rect& area) {
        if (b.width <= 0 || b.style == litehtml::border_style_none ||
            b.style == litehtml::border_style_hidden)
            return;
        ColorRef c = colorRef(b.color);
        if (b.style == litehtml::border_style_inset || b.style == litehtml::border_style_groove)
            c = topOrLeft ? shade(c, 0.6) : shade(c, 1.4);
        else if (b.style == litehtml::border_style_outset ||
                 b.style == litehtml::border_style_ridge)
            c = topOrLeft ? shade(c, 1.4) : shade(c, 0.6);
        dc.fillRect(area, Brush::solid(c));
    };
    side(borders.top, true, {r.left, r.top, r.right, r.top + borders.top.width});
    side(borders.bottom, false, {r.left, r.bottom - borders.bottom.width, r.right, r.bottom});
    side(borders.left, true, {r.left, r.top, r.left + borders.left.width, r.bottom});
    side(borders.right, false, {r.right - borders.right.width, r.top, r.right, r.bottom});
}

void HtmlContainer::set_caption(const char* caption) {
    caption_ = caption ? caption : "";
}

void HtmlContainer::set_base_url(const char* base_url) {
    baseUrl_ = base_url && *base_url ? resolveLink(base_url, pagePath_) : std::string();
}

void HtmlContainer::link(const std::shared_ptr<litehtml::document>&,
                         const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const char* url, const litehtml::element::ptr& el) {
    std::string target;
    if (el)
        if (const char* t = el->get_attr("target"))
            target = t;
    if (onLinkClick)
        onLinkClick(url ? url : "", target);
}

void HtmlContainer::set_cursor(const char* cursor) {
    cursor_ = cursor ? cursor : "";
}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    if (tt == litehtml::text_transform_uppercase)
        text = mapCase(text, upper, false);
    else if (tt == litehtml::text_transform_lowercase)
        text = mapCase(text, lower, false);
    else if (tt == litehtml::text_transform_capitalize)
        text = mapCase(text, upper, true);
}

void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& baseurl) {
    std::string path = resolve(url.c_str(), baseurl.c_str());
    std::optional<std::string> bytes = readFile(path, kMaxStyleSheetBytes);
    if (!bytes) {
        logLine("web", "style sheet " + path + ": missing, unreadable or too large");
        return;
    }
    bool utf8 = bytes->compare(0, 3, "\xEF\xBB\xBF") == 0;
    text = codePageToUtf8(utf8 ? bytes->substr(3) : *bytes, utf8 ? kCodePageUtf8 : kCodePageGreek);
    // Every rule is matched against every element of the page.
    size_t rules = countStyleRules(text);
    if (rules > styleRuleAllowance_) {
        text = std::string(firstStyleRules(text, styleRuleAllowance_));
        rules = styleRuleAllowance_;
    }
    styleRuleAllowance_ -= rules;
    baseurl = path;
}

void HtmlContainer::beginDraw(DeviceContext& dc) {
    outerClip_ = dc.clipRect();
    clips_.clear();
    Rect area = dc.clipBox();
    paintLeft_ =
        kPaintedAreas * int64_t(std::max(area.width(), 1)) * int64_t(std::max(area.height(), 1));
}

bool HtmlContainer::spendPaint(DeviceContext& dc, const Rect& r) {
    Rect visible = r.intersect(dc.clipBox());
    if (visible.isEmpty())
        return false;
    if (paintLeft_ <= 0)
        return false;
    paintLeft_ -= int64_t(visible.width()) * int64_t(visible.height());
    return true;
}

void HtmlContainer::endDraw(DeviceContext& dc) {
    dc.selectClipRect(outerClip_);
    clips_.clear();
}

void HtmlContainer::applyClip(DeviceContext& dc) {
    std::optional<Rect> clip = outerClip_;
    for (const Rect& r : clips_)
        clip = clip ? clip->intersect(r) : r;
    dc.selectClipRect(clip);
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&,
                             bool valid_x, bool valid_y) {
    Rect r = rectOf(pos);
    if (!valid_x)
        r.left = -(1 << 28), r.right = 1 << 28;
    if (!valid_y)
        r.top = -(1 << 28), r.bottom = 1 << 28;
    clips_.push_back(r);
}

void HtmlContainer::del_clip() {
    if (!clips_.empty())
        clips_.pop_back();
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewport_.cx, viewport_.cy);
}

std::shared_ptr<litehtml::element>
HtmlContainer::create_element(const char* tag_name, const litehtml::string_map& attributes,
                              const std::shared_ptr<litehtml::document>& doc) {
    // <basefont> holds nothing: what it sets reaches the page through <body>.
    if (tag_name && std::strcmp(tag_name, "basefont") == 0 && !haveBaseFont_) {
        baseFont_ = attributes;
        haveBaseFont_ = true;
    }
    return makePresentationalElement(tag_name ? tag_name : "", doc);
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = viewport_.cx;
    media.height = viewport_.cy;
    media.device_width = viewport_.cx;
    media.device_height = viewport_.cy;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = logicalDpi();
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "el";
    culture = "GR";
}

} // namespace platform
