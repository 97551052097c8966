#pragma once
// Client-side image maps: <img usemap="#name"> over <map name=name> and its
// <area shape=rect|circle|poly|default coords href target nohref>. A point
// is in the image's own pixels, from the top-left of its picture; the first
// area that holds it decides, and an area without a link (nohref, or no
// href) holds the point without going anywhere.

#include "platform/base/geometry.h"

#include <litehtml.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AreaShape { Rect, Circle, Poly, Default };

struct MapArea {
    AreaShape shape = AreaShape::Rect;
    std::vector<int> coords;
    bool linked = false; // has an href and no nohref
    std::string href;
    std::string target;
};

// An area as written; a shape it does not know is a rectangle, as browsers
// took it.
MapArea readMapArea(std::string_view shape, std::string_view coords, const char* href,
                    const char* target, bool noHref);

// Whether the area holds the point; an area whose coordinates are too few
// for its shape holds none.
bool areaContains(const MapArea& area, Point p);

// The first area that holds the point, or -1.
int areaIndexAt(const std::vector<MapArea>& areas, Point p);

struct ImageMapHit {
    const litehtml::element* image = nullptr; // the <img> under the point
    int area = -1;                            // the area that holds it, -1 for none
    std::optional<MapArea> link;              // that area, when it goes somewhere
};

// The image map under a point of the page, or nullopt when the point is not
// over the picture of an image whose usemap names a map of the page.
std::optional<ImageMapHit> imageMapAt(const litehtml::document::ptr& doc, Point page);

} // namespace platform
