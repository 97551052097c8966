#include "toolkit/paint_buffer.h"

namespace {

platform::Rect shownPart(const platform::DeviceContext& target, const platform::Rect& client,
                         const platform::Rect& area) {
    platform::Rect r = client.intersect(target.clipBox());
    return area.isEmpty() ? r : r.intersect(area);
}

} // namespace

CPaintBuffer::CPaintBuffer(const platform::DeviceContext& target, const platform::Rect& client,
                           const platform::Rect& area)
    : shown_(shownPart(target, client, area)), surface_(shown_.width(), shown_.height()),
      dc_(surface_) {
    dc_.setOrigin({-shown_.left, -shown_.top});
}

void CPaintBuffer::CopyFrom(const platform::DeviceContext& target) {
    if (!IsEmpty())
        dc_.bitBlt(shown_, target, shown_.topLeft(), platform::kSrcCopy);
}

void CPaintBuffer::CopyTo(platform::DeviceContext& target) const {
    if (!IsEmpty())
        target.bitBlt(shown_, dc_, shown_.topLeft(), platform::kSrcCopy);
}
