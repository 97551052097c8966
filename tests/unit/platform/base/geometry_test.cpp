#include "platform/base/geometry.h"

#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;

TEST(Rect, EdgesAreExclusiveOnRightAndBottom) {
    Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({29, 39}));
    EXPECT_FALSE(r.contains({30, 39}));
    EXPECT_FALSE(r.contains({29, 40}));
    EXPECT_FALSE(r.contains({9, 25}));
    EXPECT_EQ(r.width(), 20);
    EXPECT_EQ(r.height(), 20);
}

TEST(Rect, EmptinessIgnoresPosition) {
    EXPECT_TRUE((Rect{5, 5, 5, 10}).isEmpty());
    EXPECT_TRUE((Rect{5, 5, 10, 5}).isEmpty());
    EXPECT_TRUE((Rect{10, 0, 5, 10}).isEmpty()); // inverted
    EXPECT_FALSE((Rect{5, 5, 6, 6}).isEmpty());
    EXPECT_FALSE((Rect{5, 5, 6, 6}).contains({5, 6}));
}

TEST(Rect, IntersectAndUnion) {
    struct Case {
        Rect a, b, intersection, unite;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        // touching edges share no pixel
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, {0, 0, 20, 10}},
        // disjoint
        {{0, 0, 2, 2}, {5, 5, 6, 6}, {}, {0, 0, 6, 6}},
        // an empty operand takes no part in the union
        {{0, 0, 10, 10}, {50, 50, 50, 60}, {}, {0, 0, 10, 10}},
        {{50, 50, 40, 60}, {1, 2, 3, 4}, {}, {1, 2, 3, 4}},
        {{3, 3, 3, 3}, {7, 7, 7, 9}, {}, {}},
        // containment
        {{0, 0, 100, 100}, {10, 10, 20, 20}, {10, 10, 20, 20}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.intersect(c.b), c.intersection);
        EXPECT_EQ(c.b.intersect(c.a), c.intersection);
        EXPECT_EQ(c.a.unite(c.b), c.unite);
        EXPECT_EQ(c.b.unite(c.a), c.unite);
    }
}

TEST(Rect, OffsetAndSize) {
    Rect r = Rect::fromSize({3, 4}, {10, 20});
    EXPECT_EQ(r, (Rect{3, 4, 13, 24}));
    EXPECT_EQ(r.offset(-3, 6), (Rect{0, 10, 10, 30}));
    EXPECT_EQ(r.offset(Point{1, 1}).topLeft(), (Point{4, 5}));
    EXPECT_EQ((Rect{10, 10, 0, 0}).normalized(), (Rect{0, 0, 10, 10}));
}
