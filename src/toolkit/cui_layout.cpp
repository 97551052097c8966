#include "toolkit/cui_layout.h"

#include "platform/base/decoded_cache.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/riff.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace {

using platform::fourcc;

constexpr size_t kMaxClassName = 127;

// The name as stored, converted and cut to what an item keeps.
std::string nameOf(const std::string& bytes) {
    return platform::cp1253ToUtf8(bytes);
}

// Names are stored cut to 31 characters, so a longer name looked up is cut the
// same way; a short one is compared as it is.
std::string lookupName(std::string_view name) {
    if (name.size() <= CCUIItem::kMaxName && name.find('\0') == std::string_view::npos)
        return std::string(name);
    return CCUIItem::StoredName(name);
}

// Moves past a chunk and its pad byte, as far as the file goes: the next
// search starts there, and a chunk cut short by the end of the file simply
// has nothing after it.
void stepOver(platform::RiffReader& r, const platform::RiffChunk& chunk) {
    const size_t end = chunk.end() + (chunk.size & 1);
    r.seek(std::min(end, r.size()));
}

// A layout as decoded from its file. Its rows are shared with every layout
// made from it until one of them writes to its picture.
struct DecodedLayout {
    platform::Dib picture;
    std::vector<std::unique_ptr<CCUIItem>> items; // in the order a layout holds them
};

// Screens load the same few layouts each time they come on view; keeping the
// recent ones decoded makes going back and forth cheap. 16 MB holds about
// fifty full-screen pictures.
constexpr size_t kDecodedLayoutBytes = size_t(5) << 19;

platform::DecodedCache<DecodedLayout>& decodedLayouts() {
    // Never destroyed, so that layouts loaded at exit still find it.
    static auto* cache = new platform::DecodedCache<DecodedLayout>(kDecodedLayoutBytes);
    return *cache;
}

} // namespace

bool CCUILayout::fail(std::string why) {
    error_ = std::move(why);
    return false;
}

void CCUILayout::Clear() {
    items_.clear();
    picture_.Empty();
    fileName_.clear();
}

void CCUILayout::ForgetDecoded() {
    decodedLayouts().clear();
}

bool CCUILayout::Load(std::string_view path) {
    Clear();
    std::string name;
    for (char c : path.substr(path.find_last_of("/\\") + 1))
        name += char(std::tolower(static_cast<unsigned char>(c)));
    bool ok = false;
    std::optional<platform::FileStamp> stamp;
    if (auto real = platform::resolvePath(path); !real) {
        fail("no such file");
    } else {
        stamp = platform::fileStamp(*real);
        if (stamp) {
            if (auto decoded = decodedLayouts().find(*stamp)) {
                error_.clear();
                picture_.Attach(CPackedDib::FromDib(decoded->picture));
                for (const auto& item : decoded->items)
                    items_.push_back(item->Clone());
                fileName_ = std::move(name);
                return true;
            }
        }
        if (auto bytes = platform::readFile(*real); !bytes)
            fail("cannot read the file");
        else
            ok = LoadData(std::move(*bytes));
    }
    // The screens go on without their layout; the log says which it was.
    if (!ok) {
        platform::logLine("layout", std::string(path) + ": " + error_);
        return false;
    }
    fileName_ = std::move(name);
    if (stamp) {
        auto decoded = std::make_shared<DecodedLayout>();
        decoded->picture = picture_.GetDib();
        for (const auto& item : items_)
            decoded->items.push_back(item->Clone());
        decodedLayouts().put(*stamp, std::move(decoded), picture_.GetDib().bits().size() + 2048);
    }
    return true;
}

bool CCUILayout::LoadData(std::string bytes) {
    Clear();
    error_.clear();
    platform::RiffReader r(std::move(bytes));
    auto riff = r.descend();
    if (!riff || riff->dataOffset != 8 || riff->id != platform::kRiffId ||
        riff->formType != fourcc("rcui"))
        return fail("not a layout file (no RIFF \"rcui\" chunk at the start)");
    // Sizes that claim more than the file holds are no fault in themselves:
    // chunks are looked for within the file as well as their parent, and only
    // the picture has to be read whole.
    auto dib = r.descend(&*riff, fourcc("rdib"));
    if (!dib)
        return fail("no picture (\"rdib\" chunk)");
    auto block = r.view(dib->dataOffset, dib->size);
    if (!block)
        return fail("the picture chunk is cut short");
    stepOver(r, *dib);
    std::string why;
    // The picture's rows stay in the bytes read: no copy of them is made
    // until the picture is written to.
    auto packed = CPackedDib::FromBlock(
        std::span(reinterpret_cast<const uint8_t*>(block->data()), block->size()), r.buffer(),
        &why);
    if (!picture_.Attach(std::move(packed)))
        return fail("bad picture: " + why);

    const size_t afterPicture = r.tell();
    if (auto list = r.descend(&*riff, platform::kListId, fourcc("rlst"))) {
        while (auto chunk = r.descend(&*list, fourcc("rect"))) {
            CuiFieldReader fields(r);
            auto rect = std::make_unique<CCUIRect>();
            std::string name;
            rect->Read(fields);
            fields.CountedString(name, CCUIItem::kMaxName);
            rect->SetName(nameOf(name));
            stepOver(r, *chunk);
            items_.push_front(std::move(rect));
        }
        stepOver(r, *list);
    } else {
        r.seek(afterPicture);
    }

    if (auto list = r.descend(&*riff, platform::kListId, fourcc("ilst"))) {
        while (auto chunk = r.descend(&*list, fourcc("item"))) {
            CuiFieldReader fields(r);
            std::string className, name;
            fields.CountedString(className, kMaxClassName);
            fields.CountedString(name, CCUIItem::kMaxName);
            if (auto item = CreateCuiItem(className)) {
                item->SetName(nameOf(name));
                item->Read(fields);
                items_.push_front(std::move(item));
            }
            stepOver(r, *chunk);
        }
    }
    return true;
}

bool CCUILayout::FindRect(std::string_view name, CCUIRect& out) const {
    const std::string stored = lookupName(name);
    for (const auto& item : items_) {
        const auto* rect = dynamic_cast<const CCUIRect*>(item.get());
        if (rect && rect->GetName() == stored) {
            out = *rect;
            return true;
        }
    }
    return false;
}

const CCUIItem* CCUILayout::FindItem(std::string_view name, const std::type_info& cls) const {
    const std::string stored = lookupName(name);
    for (const auto& item : items_) {
        const CCUIItem& it = *item;
        if (typeid(it) == cls && it.GetName() == stored)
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
    platform::StateSaver saved(dc);
    if (flags & kTileClip)
        dc.selectClipRect(r);
    const int w = tile.width(), h = tile.height();
    // A region with right < left or bottom < top would step backwards forever.
    if (w <= 0 || h <= 0)
        return false;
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
    // Only tiles the context can show are drawn: a layout may give an area of
    // 65535 pixels a side, and a tile of one pixel would be drawn billions of
    // times. The grid stays anchored to the area.
    const platform::Rect reach = r.intersect(dc.clipBox());
    if (reach.isEmpty())
        return true;
    const int xs = x0 + std::max(0, (reach.left - x0) / w) * w;
    const int ys = y0 + std::max(0, (reach.top - y0) / h) * h;
    for (int x = xs; x < reach.right; x += w)
        for (int y = ys; y < reach.bottom; y += h) {
            const platform::Rect to{x, y, x + w, y + h};
            picture_.Draw(dc, &to, &tile, nullptr, platform::kSrcCopy);
        }
    return true;
}

void CCUILayout::SetTransparentColour(platform::ColorRef colour, unsigned flags) {
    picture_.SetTransparentColour(colour, flags & kMakeMask, flags & kApplyMask);
}
