#include "platform/web/frameset_layout.h"

#include <algorithm>

namespace platform {
namespace {

// Whether the child at a grid cell asks for borders; cells without a child
// follow the frameset.
bool childWantsBorder(const FrameSpec& set, const FrameBorders& borders, size_t index) {
    if (index >= set.children.size())
        return borders.on;
    int own = set.children[index].frameBorder;
    return own >= 0 ? own == 1 : borders.on;
}

bool childFixed(const FrameSpec& set, size_t index) {
    return index < set.children.size() && !set.children[index].isFrameset &&
           set.children[index].noResize;
}

} // namespace

FrameBorders resolveFrameBorders(const FrameSpec& set, const FrameBorders& outer) {
    FrameBorders b = outer;
    if (set.frameBorder >= 0)
        b.on = set.frameBorder == 1;
    if (set.border >= 0)
        b.width = set.border;
    else if (set.frameSpacing >= 0)
        b.width = set.frameSpacing;
    if (set.border == 0)
        b.on = false;
    return b;
}

FramesetGeometry layoutFrameset(const FrameSpec& set, const FrameBorders& outer, Size size) {
    FramesetGeometry g;
    g.borders = resolveFrameBorders(set, outer);
    size_t cols = splitFrameLengths(set.cols, 0).size();
    size_t rows = splitFrameLengths(set.rows, 0).size();

    // A line's bar, when a child on either side of it wants one.
    auto lineWidths = [&](size_t lines, bool betweenColumns) {
        std::vector<int> widths(lines > 0 ? lines - 1 : 0, 0);
        std::vector<bool> fixed(widths.size(), false);
        for (size_t k = 0; k < widths.size(); ++k) {
            bool wanted = false;
            size_t across = betweenColumns ? rows : cols;
            for (size_t a = 0; a < across; ++a)
                for (size_t side = k; side <= k + 1; ++side) {
                    size_t index = betweenColumns ? a * cols + side : side * cols + a;
                    wanted = wanted || childWantsBorder(set, g.borders, index);
                    fixed[k] = fixed[k] || childFixed(set, index);
                }
            widths[k] = wanted ? g.borders.width : 0;
        }
        return std::make_pair(widths, fixed);
    };
    auto [colBars, colFixed] = lineWidths(cols, true);
    auto [rowBars, rowFixed] = lineWidths(rows, false);
    int colBarTotal = 0, rowBarTotal = 0;
    for (int w : colBars)
        colBarTotal += w;
    for (int h : rowBars)
        rowBarTotal += h;
    // Bars that leave no room for the frames narrow to fit.
    auto shrink = [](std::vector<int>& bars, int& total, int room) {
        while (total > room && total > 0)
            for (int& b : bars)
                if (b > 0 && total > room)
                    --b, --total;
    };
    shrink(colBars, colBarTotal, std::max(size.cx, 0));
    shrink(rowBars, rowBarTotal, std::max(size.cy, 0));
    g.columnWidths = splitFrameLengths(set.cols, std::max(size.cx - colBarTotal, 0));
    g.rowHeights = splitFrameLengths(set.rows, std::max(size.cy - rowBarTotal, 0));

    g.cells.assign(set.children.size(), Rect{});
    size_t i = 0;
    int y = 0;
    for (size_t r = 0; r < rows; ++r) {
        int x = 0;
        int h = g.rowHeights[r];
        for (size_t c = 0; c < cols; ++c) {
            int w = g.columnWidths[c];
            if (i < g.cells.size())
                g.cells[i] = {x, y, x + w, y + h};
            ++i;
            x += w;
            if (c < colBars.size()) {
                if (r == 0 && colBars[c] > 0)
                    g.dividers.push_back(
                        {{x, 0, x + colBars[c], size.cy}, true, int(c), !colFixed[c]});
                x += colBars[c];
            }
        }
        y += h;
        if (r < rowBars.size()) {
            if (rowBars[r] > 0)
                g.dividers.push_back(
                    {{0, y, size.cx, y + rowBars[r]}, false, int(r), !rowFixed[r]});
            y += rowBars[r];
        }
    }
    return g;
}

const FrameDivider* dividerAt(const FramesetGeometry& g, Point p) {
    for (const FrameDivider& d : g.dividers)
        if (d.rect.contains(p))
            return &d;
    return nullptr;
}

void paintFrameDividers(DeviceContext& dc, const FramesetGeometry& g) {
    const ColorRef face = rgb(192, 192, 192), light = rgb(223, 223, 223),
                   highlight = rgb(255, 255, 255), shadow = rgb(128, 128, 128),
                   darkShadow = rgb(0, 0, 0);
    for (const FrameDivider& d : g.dividers) {
        dc.fillRect(d.rect, Brush::solid(face));
        int thickness = d.betweenColumns ? d.rect.width() : d.rect.height();
        // Stripes across the bar's thickness: lit on the left (top), shaded
        // on the right (bottom).
        auto stripe = [&](int at, ColorRef color) {
            Rect s = d.betweenColumns
                         ? Rect{d.rect.left + at, d.rect.top, d.rect.left + at + 1, d.rect.bottom}
                         : Rect{d.rect.left, d.rect.top + at, d.rect.right, d.rect.top + at + 1};
            dc.fillRect(s, Brush::solid(color));
        };
        if (thickness >= 2) {
            stripe(0, highlight);
            stripe(thickness - 1, thickness >= 4 ? darkShadow : shadow);
        }
        if (thickness >= 4) {
            stripe(1, light);
            stripe(thickness - 2, shadow);
        }
    }
}

} // namespace platform
