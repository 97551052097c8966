#include "platform/ui/focus_navigation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

void collect(Window& w, const std::function<bool(const Window&)>& onScreen, Window* keep,
             std::vector<Window*>& out) {
    for (Window* c : w.children()) {
        if (!c->isVisible())
            continue;
        if (c == keep) {
            out.push_back(c);
        } else if (c->isEnabled()) {
            if (c->isNavigable() && onScreen(*c))
                out.push_back(c);
        } else {
            continue; // nothing inside a disabled window takes the keyboard
        }
        collect(*c, onScreen, keep, out);
    }
}

// The window `keep` when it lies shown inside `root`.
bool shownInside(const Window* w, const Window& root) {
    if (!w || !w->exists() || !w->isNavigable() || !w->isDescendantOf(&root))
        return false;
    for (const Window* a = w; a && a != &root; a = a->parent())
        if (!a->isVisible())
            return false;
    return root.isShown();
}

bool sameRow(const Rect& anchor, const Rect& r) {
    int half = std::max(1, std::min(anchor.height(), r.height()) / 2);
    return r.top - anchor.top < half;
}

} // namespace

std::vector<Window*>
navigationOrder(Window& root, const std::function<bool(const Window&)>& onScreen, Window* keep) {
    std::vector<Window*> found;
    if (!root.isShown() || !root.isEnabled())
        return found;
    collect(root, onScreen, shownInside(keep, root) ? keep : nullptr, found);
    // Tree order breaks ties, so equal rectangles keep a stable order.
    std::stable_sort(found.begin(), found.end(), [](const Window* a, const Window* b) {
        Rect ra = a->screenRect(), rb = b->screenRect();
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    std::vector<Window*> order;
    std::vector<bool> placed(found.size(), false);
    for (size_t i = 0; i < found.size(); ++i) {
        if (placed[i])
            continue;
        Rect anchor = found[i]->screenRect();
        size_t rowStart = order.size();
        for (size_t j = i; j < found.size(); ++j) {
            if (!placed[j] && sameRow(anchor, found[j]->screenRect())) {
                placed[j] = true;
                order.push_back(found[j]);
            }
        }
        std::stable_sort(order.begin() + std::ptrdiff_t(rowStart), order.end(),
                         [](const Window* a, const Window* b) {
                             return a->screenRect().left < b->screenRect().left;
                         });
    }
    return order;
}

namespace {

// How far `to` lies from `from` along the move and across it, when it lies in
// the move's direction at all.
struct Distance {
    bool level = false; // the two overlap across the move
    int64_t along = 0;
    int64_t across = 0;
};

std::optional<Distance> distanceFor(const Rect& from, const Rect& to, NavigationMove move) {
    Distance d;
    Point a = from.center(), b = to.center();
    switch (move) {
    case NavigationMove::Right:
        if (!(to.left > from.left && to.right > from.right))
            return std::nullopt;
        d.along = std::max(0, to.left - from.right);
        d.across = std::abs(b.y - a.y);
        d.level = to.top < from.bottom && to.bottom > from.top;
        return d;
    case NavigationMove::Left:
        if (!(to.right < from.right && to.left < from.left))
            return std::nullopt;
        d.along = std::max(0, from.left - to.right);
        d.across = std::abs(b.y - a.y);
        d.level = to.top < from.bottom && to.bottom > from.top;
        return d;
    case NavigationMove::Down:
        if (!(to.top > from.top && to.bottom > from.bottom))
            return std::nullopt;
        d.along = std::max(0, to.top - from.bottom);
        d.across = std::abs(b.x - a.x);
        d.level = to.left < from.right && to.right > from.left;
        return d;
    case NavigationMove::Up:
        if (!(to.bottom < from.bottom && to.top < from.top))
            return std::nullopt;
        d.along = std::max(0, from.top - to.bottom);
        d.across = std::abs(b.x - a.x);
        d.level = to.left < from.right && to.right > from.left;
        return d;
    default:
        return std::nullopt;
    }
}

Window* nearest(const std::vector<Window*>& order, Window& current, NavigationMove move) {
    const int group = current.navigationGroup();
    const Rect from = current.screenRect();
    Window* best = nullptr;
    bool bestLevel = false;
    int64_t bestScore = 0;
    for (Window* w : order) {
        if (w == &current)
            continue;
        if (group != 0 && (w->parent() != current.parent() || w->navigationGroup() != group))
            continue;
        std::optional<Distance> d = distanceFor(from, w->screenRect(), move);
        if (!d)
            continue;
        // Along the move counts more than across it, so the next one in a
        // line wins over a nearer one beside it.
        int64_t score = 13 * d->along * d->along + d->across * d->across;
        bool better =
            !best || (d->level && !bestLevel) || (d->level == bestLevel && score < bestScore);
        if (better) {
            best = w;
            bestLevel = d->level;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

Window* navigationTarget(const std::vector<Window*>& order, Window* current, NavigationMove move) {
    auto at = std::find(order.begin(), order.end(), current);
    const bool inside = current && at != order.end();
    if (move == NavigationMove::Next || move == NavigationMove::Previous) {
        if (order.empty())
            return nullptr;
        Window* to = nullptr;
        if (!inside)
            to = move == NavigationMove::Next ? order.front() : order.back();
        else if (move == NavigationMove::Next)
            to = std::next(at) == order.end() ? order.front() : *std::next(at);
        else
            to = at == order.begin() ? order.back() : *std::prev(at);
        return to == current ? nullptr : to;
    }
    if (!inside) {
        for (Window* w : order)
            if (w != current)
                return w;
        return nullptr;
    }
    return nearest(order, *current, move);
}

} // namespace platform
