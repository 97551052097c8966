#include "platform/web/image_map.h"

#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// No map of the time comes near these; a page that goes beyond them is cut.
constexpr size_t kMaxCoords = 2000;
constexpr size_t kMaxAreas = 1000;
constexpr long kMaxCoordinate = 1000000;

std::vector<int> readCoords(std::string_view text) {
    std::vector<int> out;
    std::string s(text);
    const char* p = s.c_str();
    while (*p && out.size() < kMaxCoords) {
        while (*p && (*p == ',' || *p == ';' || std::isspace(static_cast<unsigned char>(*p))))
            ++p;
        if (!*p)
            break;
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end == p) {
            // Not a number: skip to the next separator.
            while (*p && *p != ',' && !std::isspace(static_cast<unsigned char>(*p)))
                ++p;
            continue;
        }
        out.push_back(int(std::clamp(v, -kMaxCoordinate, kMaxCoordinate)));
        p = end;
        // "50%" and the like: the number stands, the rest goes.
        while (*p && *p != ',' && *p != ';' && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
    }
    return out;
}

bool polygonContains(const std::vector<int>& c, Point p) {
    size_t n = c.size() / 2;
    if (n < 3)
        return false;
    // Even-odd rule, at the pixel's centre.
    double px = p.x + 0.5, py = p.y + 0.5;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

} // namespace

MapArea readMapArea(std::string_view shape, std::string_view coords, const char* href,
                    const char* target, bool noHref) {
    MapArea a;
    std::string s = asciiLower(trim(shape));
    if (s == "circle" || s == "circ")
        a.shape = AreaShape::Circle;
    else if (s == "poly" || s == "polygon")
        a.shape = AreaShape::Poly;
    else if (s == "default")
        a.shape = AreaShape::Default;
    a.coords = readCoords(coords);
    a.linked = href && !noHref;
    a.href = href && !noHref ? href : "";
    a.target = target ? target : "";
    return a;
}

bool areaContains(const MapArea& area, Point p) {
    const std::vector<int>& c = area.coords;
    switch (area.shape) {
    case AreaShape::Default:
        return true;
    case AreaShape::Rect: {
        if (c.size() < 4)
            return false;
        int left = std::min(c[0], c[2]), right = std::max(c[0], c[2]);
        int top = std::min(c[1], c[3]), bottom = std::max(c[1], c[3]);
        // Both edges in: pages of the time wrote "0,0,79,39" then
        // "0,40,79,79" for bands that meet.
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    case AreaShape::Circle: {
        if (c.size() < 3 || c[2] < 0)
            return false;
        int64_t dx = int64_t(p.x) - c[0], dy = int64_t(p.y) - c[1], r = c[2];
        return dx * dx + dy * dy <= r * r;
    }
    case AreaShape::Poly:
        return polygonContains(c, p);
    }
    return false;
}

int areaIndexAt(const std::vector<MapArea>& areas, Point p) {
    for (size_t i = 0; i < areas.size(); ++i)
        if (areaContains(areas[i], p))
            return int(i);
    return -1;
}

std::optional<ImageMapHit> imageMapAt(const litehtml::document::ptr& doc, Point page) {
    if (!doc || !doc->root())
        return std::nullopt;
    try {
        litehtml::element::ptr el =
            doc->root()->get_element_by_point(page.x, page.y, page.x, page.y);
        // The image itself, or what litehtml found inside it.
        for (int up = 0; el && up < 4; ++up, el = el->parent())
            if (const char* tag = el->get_tagName(); tag && std::strcmp(tag, "img") == 0)
                break;
        if (!el || !el->get_tagName() || std::strcmp(el->get_tagName(), "img") != 0)
            return std::nullopt;
        const char* usemap = el->get_attr("usemap");
        if (!usemap)
            return std::nullopt;
        std::string_view name(usemap);
        if (!name.empty() && name.front() == '#')
            name.remove_prefix(1);
        if (name.empty())
            return std::nullopt;
        litehtml::element::ptr map;
        for (const litehtml::element::ptr& m : doc->root()->select_all("map")) {
            const char* n = m->get_attr("name");
            const char* id = m->get_attr("id");
            if ((n && iequals(n, name)) || (id && iequals(id, name))) {
                map = m;
                break;
            }
        }
        if (!map)
            return std::nullopt;
        litehtml::position box = el->get_placement();
        Point at{page.x - box.x, page.y - box.y};
        if (at.x < 0 || at.y < 0 || at.x >= box.width || at.y >= box.height)
            return std::nullopt;
        std::vector<MapArea> areas;
        for (const litehtml::element::ptr& a : map->select_all("area")) {
            if (areas.size() >= kMaxAreas)
                break;
            const char* shape = a->get_attr("shape");
            const char* coords = a->get_attr("coords");
            areas.push_back(readMapArea(shape ? shape : "", coords ? coords : "",
                                        a->get_attr("href"), a->get_attr("target"),
                                        a->get_attr("nohref") != nullptr));
        }
        ImageMapHit hit;
        hit.image = el.get();
        hit.area = areaIndexAt(areas, at);
        if (hit.area >= 0 && areas[size_t(hit.area)].linked)
            hit.link = areas[size_t(hit.area)];
        return hit;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace platform
