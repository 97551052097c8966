#pragma once
// One loaded layout file (.cui): the screen's picture and its named items.
// Screens look rectangles up by name, draw named regions of the picture
// (plain, transparent, stretched or tiled) and read numbers and strings.
//
// File structure, chunks found in this order (others may stand between):
//   RIFF "rcui"
//     "rdib"        a packed bitmap: header, colour table, rows
//     LIST "rlst"   optional: "rect" chunks, rectangle then name
//     LIST "ilst"   optional: "item" chunks, class name, name, value

#include "platform/base/geometry.h"
#include "platform/gfx/device_context.h"
#include "toolkit/cui_item.h"
#include "toolkit/masked_dib.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

class CCUILayout {
public:
    // Draw and DrawNamed flags.
    static constexpr unsigned kAllowStretch = 0x1;
    static constexpr unsigned kTransparent = 0x2;
    // TileNamed flags.
    static constexpr unsigned kTileClip = 0x100;
    static constexpr unsigned kTileRightTop = 0x400;
    static constexpr unsigned kTileLeftBottom = 0x800;
    static constexpr unsigned kTileRightBottom = 0x1000;
    // SetTransparentColour flags.
    static constexpr unsigned kMakeMask = 0x1;
    static constexpr unsigned kApplyMask = 0x2;

    CCUILayout() = default;
    // Loads the file at once; the result is not reported (see IsLoaded).
    explicit CCUILayout(std::string_view path) { Load(path); }
    CCUILayout(const CCUILayout&) = delete;
    CCUILayout& operator=(const CCUILayout&) = delete;

    // Replaces whatever the layout held. On failure it may still hold what it
    // read before the fault; LoadError() says what went wrong.
    bool Load(std::string_view path);
    // Layouts loaded from files are kept decoded for the next load of the
    // same file; this forgets them (for measuring the first load).
    static void ForgetDecoded();
    // The same from the file's bytes.
    bool LoadData(std::string bytes);
    void Clear();
    bool IsLoaded() const { return picture_.IsValid(); }
    // The name of the file last loaded, in lower case ("god.cui"); empty for
    // data loaded from memory.
    const std::string& FileName() const { return fileName_; }
    const std::string& LoadError() const { return error_; }

    // The first rectangle of that name in list order, copied into `out`
    // (left as it was when there is none).
    bool FindRect(std::string_view name, CCUIRect& out) const;
    // The first item of that name whose class is exactly `cls`; valid until
    // the layout is cleared, loaded again or destroyed.
    const CCUIItem* FindItem(std::string_view name, const std::type_info& cls) const;
    template <class T> const T* FindItem(std::string_view name) const {
        return static_cast<const T*>(FindItem(name, typeid(T)));
    }

    // Copies the `src` region of the picture to `dst`. Unless kAllowStretch,
    // both must be the same size; kTransparent leaves the transparent colour
    // out. `clip` (or none) limits only unstretched drawing.
    bool Draw(platform::DeviceContext& dc, const platform::Rect& dst, const platform::Rect& src,
              const platform::Rect* clip, unsigned flags) const;
    bool DrawNamed(platform::DeviceContext& dc, const platform::Rect& dst, std::string_view name,
                   const platform::Rect* clip, unsigned flags) const;
    // Fills `area` with copies of the named region on a grid anchored at the
    // corner the flags choose (left-top by default).
    bool TileNamed(platform::DeviceContext& dc, const platform::Rect& area, std::string_view name,
                   const platform::Rect* clip, unsigned flags) const;
    void SetTransparentColour(platform::ColorRef colour, unsigned flags);

    CMaskedDib& Picture() { return picture_; }
    const CMaskedDib& Picture() const { return picture_; }
    // Every item in lookup order: the last item of "ilst" first, the first
    // rectangle of "rlst" last.
    const std::deque<std::unique_ptr<CCUIItem>>& Items() const { return items_; }

private:
    bool fail(std::string why);

    CMaskedDib picture_;
    std::deque<std::unique_ptr<CCUIItem>> items_;
    std::string error_;
    std::string fileName_;
};
