#pragma once
// Our document container for litehtml: fonts through the gfx layer (made once
// for the program with their glyphs and measured word widths cached, since
// litehtml measures every word while it lays a page out), text, backgrounds, borders, list markers,
// pictures and clipping on a DeviceContext, and the presentational attributes of old pages turned
// into styles as elements are made.

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/font.h"
#include "platform/web/html_image.h"

#include <functional>
#include <litehtml.h>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class HtmlContainer final : public litehtml::document_container {
public:
    // A link was clicked: its href as written and its target (may be empty).
    std::function<void(const std::string& href, const std::string& target)> onLinkClick;

    HtmlContainer() = default;
    ~HtmlContainer();

    // The file the page came from: relative addresses resolve against it.
    void setPagePath(std::string path) { pagePath_ = std::move(path); }
    // How many rules linked style sheets may add, all together.
    void setStyleRuleAllowance(size_t rules) { styleRuleAllowance_ = rules; }
    const std::string& pagePath() const { return pagePath_; }
    // The page's own <base href>, when it has one.
    const std::string& baseUrl() const { return baseUrl_; }
    void setViewport(Size size) { viewport_ = size; }
    Size viewport() const { return viewport_; }
    const std::string& cursor() const { return cursor_; }
    const std::string& caption() const { return caption_; }

    // Around litehtml's draw: the context's clip is kept and restored, and
    // the page's own clips (overflow) apply inside it.
    void beginDraw(DeviceContext& dc);
    void endDraw(DeviceContext& dc);

    // Whether the picture at `src` (relative to the page) can be shown.
    bool imageAvailable(const char* src) { return image(src, nullptr) != nullptr; }
    // The attributes of the page's first <basefont>, empty when it has none.
    const litehtml::string_map& baseFont() const { return baseFont_; }

    // Pictures decoded so far, by resolved path (nullopt when unreadable).
    size_t imageCount() const { return images_.size(); }

    // litehtml's calls.
    litehtml::uint_ptr create_font(const char* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const char* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool redraw_on_ready) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const char* caption) override;
    void set_base_url(const char* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc,
              const litehtml::element::ptr& el) override;
    void on_anchor_click(const char* url, const litehtml::element::ptr& el) override;
    void set_cursor(const char* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element>
    create_element(const char* tag_name, const litehtml::string_map& attributes,
                   const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    size_t styleRuleAllowance_ = size_t(-1);
    std::string resolve(const char* src, const char* baseurl) const;
    const RgbaImage* image(const char* src, const char* baseurl);
    void applyClip(DeviceContext& dc);

    std::string pagePath_;
    std::string baseUrl_;
    std::string caption_;
    std::string cursor_;
    Size viewport_;
    std::unordered_map<std::string, std::shared_ptr<const RgbaImage>> images_; // null: none
    std::vector<Rect> clips_;
    litehtml::string_map baseFont_;
    bool haveBaseFont_ = false;
    // The context's own clip while a page draws.
    std::optional<Rect> outerClip_;
    // What one drawing may still fill with backgrounds, in pixels: this
    // many times the area drawn.
    static constexpr int64_t kPaintedAreas = 48;
    int64_t paintLeft_ = 0;
    bool spendPaint(DeviceContext& dc, const Rect& r);
};

} // namespace platform
