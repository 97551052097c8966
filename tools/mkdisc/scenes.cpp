#include "scenes.h"

#include "sheet.h"

#include <cmath>

namespace mkdisc {

namespace {

struct Canvas {
    Surface& s;
    int w, h;
    int X(double u) const { return int(std::lround(u * w)); }
    int Y(double v) const { return int(std::lround(v * h)); }
    Rect R(double l, double t, double r, double b) const { return {X(l), Y(t), X(r), Y(b)}; }
    void Box(double l, double t, double r, double b, Pixel p) const { s.fill(R(l, t, r, b), p); }
    void Tri(double x0, double y0, double x1, double y1, double x2, double y2, Pixel p) const {
        FillTriangle(s, X(x0), Y(y0), X(x1), Y(y1), X(x2), Y(y2), p);
    }
    // The upper half of an ellipse standing on `base`.
    void Dome(double cx, double base, double rx, double ry, Pixel p) const {
        int x0 = X(cx), yb = Y(base);
        double a = rx * w, b = ry * h;
        for (int y = Y(base - ry); y < yb; ++y) {
            double dy = (yb - y - 0.5) / b;
            if (dy > 1)
                continue;
            int half = int(std::lround(a * std::sqrt(1 - dy * dy)));
            s.fill({x0 - half, y, x0 + half, y + 1}, p);
        }
    }
    void Disc(double cx, double cy, double r, Pixel p) const {
        FillEllipse(s, {X(cx - r * h / double(w)), Y(cy - r), X(cx + r * h / double(w)), Y(cy + r)},
                    p);
    }
};

struct Sky {
    Pixel top, bottom, sun, ground;
};

const Sky kSkies[] = {
    {0x3366CC, 0x99CCFF, 0xFFFF99, 0x669933}, // day
    {0x330066, 0xFF9933, 0xFFCC33, 0x663300}, // sunset
    {0x000033, 0x333366, 0xFFFFCC, 0x333333}, // night
    {0x6699CC, 0xCCCCCC, 0xFFFFFF, 0x999966}, // haze
    {0x003366, 0x66CCCC, 0xFFFF66, 0x336633}, // morning
};

void Building(const Canvas& c, int religion, double x, Pixel wall, Pixel roof) {
    const double g = 0.72; // ground line
    switch (religion) {
    case 0: // the world as a globe
        c.Disc(x, 0.45, 0.24, 0x3366CC);
        c.Box(x - 0.09, 0.33, x + 0.02, 0.45, 0x339933);
        c.Box(x + 0.03, 0.48, x + 0.1, 0.6, 0x339933);
        break;
    case 1: // a basilica with a bell tower
        c.Box(x - 0.2, g - 0.22, x + 0.12, g, wall);
        c.Tri(x - 0.22, g - 0.22, x + 0.14, g - 0.22, x - 0.04, g - 0.34, roof);
        c.Box(x + 0.12, g - 0.42, x + 0.2, g, wall);
        c.Tri(x + 0.11, g - 0.42, x + 0.21, g - 0.42, x + 0.16, g - 0.52, roof);
        c.Box(x - 0.06, g - 0.12, x - 0.02, g, 0x331100);
        break;
    case 2: // a synagogue with arched windows
        c.Box(x - 0.2, g - 0.3, x + 0.2, g, wall);
        c.Box(x - 0.22, g - 0.33, x + 0.22, g - 0.3, roof);
        for (int i = 0; i < 4; ++i) {
            double wx = x - 0.15 + i * 0.1;
            c.Box(wx, g - 0.22, wx + 0.05, g - 0.1, 0x333366);
            c.Dome(wx + 0.025, g - 0.22, 0.025, 0.03, 0x333366);
        }
        break;
    case 3: // a gurdwara with white domes over a pool
        c.Box(x - 0.2, g - 0.22, x + 0.2, g, wall);
        c.Dome(x, g - 0.22, 0.09, 0.1, 0xFFFFFF);
        c.Dome(x - 0.16, g - 0.22, 0.035, 0.05, 0xFFFFFF);
        c.Dome(x + 0.16, g - 0.22, 0.035, 0.05, 0xFFFFFF);
        c.Box(x - 0.3, g, x + 0.3, g + 0.06, 0x3399CC);
        break;
    case 4: // a stupa
        c.Box(x - 0.2, g - 0.06, x + 0.2, g, wall);
        c.Dome(x, g - 0.06, 0.15, 0.16, wall);
        c.Box(x - 0.03, g - 0.3, x + 0.03, g - 0.2, roof);
        c.Tri(x - 0.03, g - 0.3, x + 0.03, g - 0.3, x, g - 0.45, roof);
        break;
    case 5: // a torii gate
        c.Box(x - 0.16, g - 0.34, x - 0.12, g, 0xCC3300);
        c.Box(x + 0.12, g - 0.34, x + 0.16, g, 0xCC3300);
        c.Box(x - 0.24, g - 0.4, x + 0.24, g - 0.36, 0x330000);
        c.Box(x - 0.2, g - 0.3, x + 0.2, g - 0.27, 0xCC3300);
        break;
    case 6: // a pavilion with layered roofs
        c.Box(x - 0.15, g - 0.16, x + 0.15, g, wall);
        c.Tri(x - 0.24, g - 0.16, x + 0.24, g - 0.16, x, g - 0.26, roof);
        c.Box(x - 0.1, g - 0.3, x + 0.1, g - 0.2, wall);
        c.Tri(x - 0.17, g - 0.3, x + 0.17, g - 0.3, x, g - 0.38, roof);
        break;
    case 7: // a temple with a tall tower
        c.Box(x - 0.2, g - 0.15, x + 0.2, g, wall);
        for (int i = 0; i < 5; ++i)
            c.Tri(x - 0.12 + i * 0.015, g - 0.15 - i * 0.07, x + 0.12 - i * 0.015,
                  g - 0.15 - i * 0.07, x, g - 0.27 - i * 0.07, i % 2 ? roof : wall);
        break;
    case 8: // a mosque with a dome and two minarets
        c.Box(x - 0.18, g - 0.2, x + 0.18, g, wall);
        c.Dome(x, g - 0.2, 0.12, 0.13, roof);
        for (double m : {-0.25, 0.25}) {
            c.Box(x + m - 0.025, g - 0.5, x + m + 0.025, g, wall);
            c.Tri(x + m - 0.035, g - 0.5, x + m + 0.035, g - 0.5, x + m, g - 0.58, roof);
        }
        break;
    default: // the test religion: plain shapes
        c.Box(x - 0.15, g - 0.25, x + 0.05, g, wall);
        c.Disc(x + 0.12, g - 0.12, 0.12, roof);
        c.Tri(x - 0.25, g, x - 0.1, g, x - 0.17, g - 0.2, 0x996699);
        break;
    }
}

void Motif(const Canvas& c, int mood, int variant, Pixel accent) {
    switch (mood % 5) {
    case 0: // people walking
        for (int i = 0; i < 3 + variant % 3; ++i) {
            double x = 0.1 + i * 0.09 + (variant % 2) * 0.5;
            c.Disc(x, 0.79, 0.025, 0x331100);
            c.Box(x - 0.015, 0.81, x + 0.015, 0.9, accent);
        }
        break;
    case 1: // lanterns on a string
        c.Box(0.0, 0.12, 1.0, 0.125, 0x333333);
        for (int i = 0; i < 7; ++i)
            c.Disc(0.07 + i * 0.14, 0.16, 0.03, i % 2 ? accent : 0xFFCC33);
        break;
    case 2: // an open book in front
        c.Tri(0.62, 0.9, 0.8, 0.84, 0.8, 0.96, 0xFFFFCC);
        c.Tri(0.98, 0.9, 0.8, 0.84, 0.8, 0.96, 0xFFFFFF);
        break;
    case 3: // trees
        for (int i = 0; i < 3; ++i) {
            double x = 0.08 + i * 0.1 + (variant % 3) * 0.25;
            c.Box(x - 0.01, 0.74, x + 0.01, 0.84, 0x663300);
            c.Disc(x, 0.72, 0.06, 0x336633);
        }
        break;
    default: // a lamp
        c.Box(0.85, 0.8, 0.9, 0.92, 0x996600);
        c.Tri(0.86, 0.8, 0.89, 0.8, 0.875, 0.74, 0xFFCC33);
        break;
    }
}

} // namespace

Surface DrawScene(const SceneSpec& spec, int width, int height) {
    Surface s(width, height);
    Canvas c{s, width, height};
    const Sky& sky = kSkies[(spec.mood + spec.variant) % 5];
    Gradient(s, {0, 0, width, c.Y(0.72)}, sky.top, sky.bottom, 8);
    double sunX = 0.15 + 0.12 * (spec.variant % 6);
    c.Disc(sunX, 0.2, 0.07, sky.sun);
    // distant hills
    c.Tri(-0.1, 0.72, 0.35, 0.72, 0.15, 0.52, Shade(sky.ground, 80));
    c.Tri(0.4, 0.72, 1.1, 0.72, 0.8, 0.5, Shade(sky.ground, 70));
    Gradient(s, {0, c.Y(0.72), width, height}, sky.ground, Shade(sky.ground, 60), 4);
    Pixel colour = ReligionColour(spec.religion);
    double x = 0.5 + 0.06 * ((spec.variant % 5) - 2);
    Building(c, spec.religion, x, Shade(colour, 160), colour);
    Motif(c, spec.mood, spec.variant, Shade(colour, 120));
    Frame(s, {0, 0, width, height}, 0x000000);
    return s;
}

Surface DrawPortrait(int religion, int width, int height) {
    Surface s(width, height);
    Canvas c{s, width, height};
    Pixel colour = ReligionColour(religion);
    Gradient(s, {0, 0, width, height}, Shade(colour, 150), Shade(colour, 70), 8);
    c.Box(0.2, 0.7, 0.8, 1.0, Shade(colour, 50));
    c.Dome(0.5, 0.72, 0.3, 0.1, Shade(colour, 50));
    c.Box(0.44, 0.52, 0.56, 0.66, 0xCC9966);
    FillEllipse(s, c.R(0.3, 0.2, 0.7, 0.6), 0xCC9966);
    FillEllipse(s, c.R(0.28, 0.14, 0.72, 0.34), 0x331100);
    c.Box(0.39, 0.37, 0.45, 0.4, 0x000000);
    c.Box(0.55, 0.37, 0.61, 0.4, 0x000000);
    c.Box(0.44, 0.5, 0.56, 0.52, 0x993333);
    Frame(s, {0, 0, width, height}, 0x000000);
    return s;
}

} // namespace mkdisc
