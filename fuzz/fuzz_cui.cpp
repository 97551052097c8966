// The layout reader on arbitrary bytes; whatever loads is looked up, drawn,
// tiled and written back, and the copy must load to the same items.

#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCUILayout layout;
    if (!layout.LoadData(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    platform::Surface surface(48, 32);
    platform::DeviceContext dc(surface);
    CuiFileContents contents{layout.Picture().GetDib(), {}, {}};
    for (const auto& item : layout.Items()) {
        (void)item->GetTypeName();
        (void)item->GetValueText();
        CCUIRect r;
        if (layout.FindRect(item->GetName(), r)) {
            const platform::Rect small{0, 0, 40, 30};
            layout.DrawNamed(dc, small, item->GetName(), nullptr, CCUILayout::kAllowStretch);
            layout.DrawNamed(dc, r.offset(-r.left, -r.top), item->GetName(), &small,
                             CCUILayout::kTransparent);
            // Tiling is bounded by the area; keep tiles from being tiny.
            if (r.width() >= 4 && r.height() >= 4)
                layout.TileNamed(dc, small, item->GetName(), nullptr, CCUILayout::kTileRightBottom);
        }
        contents.items.insert(contents.items.begin(), item.get());
    }
    layout.SetTransparentColour(platform::rgb(255, 0, 255), CCUILayout::kMakeMask);
    layout.Draw(dc, {0, 0, 8, 8}, {0, 0, 8, 8}, nullptr, CCUILayout::kTransparent);

    // Written back as items only (rectangles go to ilst), it must read the same.
    auto bytes = WriteCuiFile(contents);
    if (!bytes)
        __builtin_trap(); // everything read can be stored again
    CCUILayout again;
    if (!again.LoadData(*bytes) || again.Items().size() != layout.Items().size())
        __builtin_trap();
    auto a = layout.Items().begin();
    for (const auto& item : again.Items()) {
        if (item->GetName() != (*a)->GetName() || item->GetValueText() != (*a)->GetValueText())
            __builtin_trap();
        ++a;
    }
    return 0;
}
