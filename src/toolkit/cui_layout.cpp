#include "toolkit/cui_layout.h"

#include "platform/base/files.h"
#include "platform/base/riff.h"
#include "platform/base/text.h"

#include <span>

namespace {

using platform::fourcc;

constexpr size_t kMaxClassName = 127;

// The name as stored, converted and cut to what an item keeps.
std::string nameOf(const std::string& bytes) {
    return platform::cp1253ToUtf8(bytes);
}

} // namespace

bool CCUILayout::fail(std::string why) {
    error_ = std::move(why);
    return false;
}

void CCUILayout::Clear() {
    items_.clear();
    picture_.Empty();
}

bool CCUILayout::Load(std::string_view path) {
    Clear();
    auto real = platform::resolvePath(path);
    if (!real)
        return fail("no such file");
    auto bytes = platform::readFile(*real);
    if (!bytes)
        return fail("cannot read the file");
    return LoadData(std::move(*bytes));
}

bool CCUILayout::LoadData(std::string bytes) {
    Clear();
    error_.clear();
    platform::RiffReader r(std::move(bytes));
    auto riff = r.descend();
    if (!riff || riff->dataOffset != 8 || riff->id != platform::kRiffId ||
        riff->formType != fourcc("rcui"))
        return fail("not a layout file (no RIFF \"rcui\" chunk at the start)");
    if (riff->end() > r.size())
        return fail("the RIFF chunk runs past the end of the file");

    auto dib = r.descend(&*riff, fourcc("rdib"));
    if (!dib)
        return fail("no picture (\"rdib\" chunk)");
    auto block = r.view(dib->dataOffset, dib->size);
    if (!block || dib->end() > riff->end() || !r.ascend(*dib))
        return fail("the picture chunk is cut short");
    std::string why;
    auto packed = CPackedDib::FromBlock(
        std::span(reinterpret_cast<const uint8_t*>(block->data()), block->size()), &why);
    if (!picture_.Attach(std::move(packed)))
        return fail("bad picture: " + why);

    const size_t afterPicture = r.tell();
    if (auto list = r.descend(&*riff, platform::kListId, fourcc("rlst"))) {
        if (list->end() > riff->end())
            return fail("the rectangle list runs past the layout");
        while (auto chunk = r.descend(&*list, fourcc("rect"))) {
            if (chunk->end() > list->end())
                return fail("a rectangle runs past its list");
            CuiFieldReader fields(r, chunk->end());
            auto rect = std::make_unique<CCUIRect>();
            std::string name;
            if (!rect->Read(fields) || !fields.CountedString(name, CCUIItem::kMaxName))
                return fail("a rectangle is cut short or malformed");
            rect->SetName(nameOf(name));
            if (!r.ascend(*chunk))
                return fail("a rectangle is cut short or malformed");
            items_.push_front(std::move(rect));
        }
        if (!r.ascend(*list))
            return fail("the rectangle list is cut short");
    } else {
        r.seek(afterPicture);
    }

    if (auto list = r.descend(&*riff, platform::kListId, fourcc("ilst"))) {
        if (list->end() > riff->end())
            return fail("the item list runs past the layout");
        while (auto chunk = r.descend(&*list, fourcc("item"))) {
            if (chunk->end() > list->end())
                return fail("an item runs past its list");
            CuiFieldReader fields(r, chunk->end());
            std::string className, name;
            if (!fields.CountedString(className, kMaxClassName) ||
                !fields.CountedString(name, CCUIItem::kMaxName))
                return fail("an item is cut short or malformed");
            if (auto item = CreateCuiItem(className)) {
                item->SetName(nameOf(name));
                if (!item->Read(fields))
                    return fail("the value of item \"" + item->GetName() +
                                "\" is cut short or malformed");
                items_.push_front(std::move(item));
            }
            if (!r.ascend(*chunk))
                return fail("an item is cut short or malformed");
        }
        if (!r.ascend(*list))
            return fail("the item list is cut short");
    }
    return true;
}

bool CCUILayout::FindRect(std::string_view name, CCUIRect& out) const {
    for (const auto& item : items_) {
        const auto* rect = dynamic_cast<const CCUIRect*>(item.get());
        if (rect && rect->GetName() == name) {
            out = *rect;
            return true;
        }
    }
    return false;
}

const CCUIItem* CCUILayout::FindItem(std::string_view name, const std::type_info& cls) const {
    for (const auto& item : items_) {
        const CCUIItem& it = *item;
        if (typeid(it) == cls && it.GetName() == name)
            return &it;
    }
    return nullptr;
}

bool CCUILayout::Draw(platform::DeviceContext& dc, const platform::Rect& dst,
                      const platform::Rect& src, const platform::Rect* clip, unsigned flags) const {
    if (!IsLoaded())
        return false;
    if (!(flags & kAllowStretch) && (dst.width() != src.width() || dst.height() != src.height()))
        return false;
    if (flags & kTransparent)
        return picture_.DrawTransparent(dc, &dst, &src, clip);
    return picture_.Draw(dc, &dst, &src, clip, platform::kSrcCopy);
}

bool CCUILayout::DrawNamed(platform::DeviceContext& dc, const platform::Rect& dst,
                           std::string_view name, const platform::Rect* clip,
                           unsigned flags) const {
    CCUIRect src;
    if (!FindRect(name, src))
        return false;
    return Draw(dc, dst, src, clip, flags);
}

bool CCUILayout::TileNamed(platform::DeviceContext& dc, const platform::Rect& area,
                           std::string_view name, const platform::Rect* clip,
                           unsigned flags) const {
    CCUIRect tile;
    if (!FindRect(name, tile))
        return false;
    if (!IsLoaded())
        return false;
    const platform::Rect r = clip ? area.intersect(*clip) : area;
    if (r.isEmpty())
        return true;
    // The clip is put back afterwards so later drawing on the context is not
    // cut to the tiled area.
    const std::optional<platform::Rect> oldClip = dc.clipRect();
    if (flags & kTileClip)
        dc.selectClipRect(r);
    const int w = tile.width(), h = tile.height();
    // A region with right < left or bottom < top would step backwards forever.
    if (w <= 0 || h <= 0) {
        dc.selectClipRect(oldClip);
        return false;
    }
    bool right = false, bottom = false;
    if (flags & kTileRightTop)
        right = true;
    else if (flags & kTileLeftBottom)
        bottom = true;
    else if (flags & kTileRightBottom)
        right = bottom = true;
    const int x0 = right ? area.right - ((area.right - r.left) / w + 1) * w
                         : area.left + ((r.left - area.left) / w) * w;
    const int y0 = bottom ? area.bottom - ((area.bottom - r.top) / h + 1) * h
                          : area.top + ((r.top - area.top) / h) * h;
    for (int x = x0; x < r.right; x += w)
        for (int y = y0; y < r.bottom; y += h) {
            const platform::Rect to{x, y, x + w, y + h};
            picture_.Draw(dc, &to, &tile, nullptr, platform::kSrcCopy);
        }
    dc.selectClipRect(oldClip);
    return true;
}

void CCUILayout::SetTransparentColour(platform::ColorRef colour, unsigned flags) {
    picture_.SetTransparentColour(colour, flags & kMakeMask, flags & kApplyMask);
}
