// The cutting mark of copy 2 (point) and the drawn mark of copy 1 (pointg). Shape and size come
// from mark kind 1 of the mark-type table, so one row of the design switches every mark.

#include <cmath>

#include "dxf/dxf.hpp"
#include "dxf/entity.hpp"

namespace cpw {

namespace {

constexpr int mark_point = 1;  // mark kind 1: the point marks
// Mark sizes are given in mm; the design value is a single-precision 0.1 widened to double.
constexpr double mm_to_cm = static_cast<double>(0.1f);

// Cross of two strokes through (x, y) and the octagon of eight chords on the circle of radius
// r, counter-clockwise in the drawing. The chord ends are held in single precision.
void cross_octagon(Model& m, double x, double y, double r, int colour) {
    line(m, x - r, y, x + r, y, colour);
    line(m, x, y + r, x, y - r, colour);
    double xa = x + static_cast<float>(r * std::cos(0.0));
    double ya = y - static_cast<float>(r * std::sin(0.0));
    for (int k = 1; k <= 8; ++k) {
        const double a = static_cast<double>(2 * k) * m.pi / 8.0;
        const double xb = x + static_cast<float>(r * std::cos(a));
        const double yb = y - static_cast<float>(r * std::sin(a));
        line(m, xa, ya, xb, yb, colour);
        xa = xb;
        ya = yb;
    }
}

}  // namespace

void point(Model& m, double x, double y, int colour) {
    const int shape = m.typm4(mark_point);
    if (shape == 1) {
        point_entity(m.dxf2d, "points", x, y, colour);
    } else if (shape == 2) {
        circle_entity(m.dxf2d, "mcircles", x, y, mm_to_cm * m.typm5(mark_point), colour);
    }
}

void pointg(Model& m, double x, double& y, double& size, int colour) {
    const double r = mm_to_cm * m.typm2(mark_point);
    size = r;
    const int shape = m.typm1(mark_point);
    if (shape == 1) {
        // Drawn at the y passed in; the caller's y comes back negated.
        const double yc = y;
        y = -y;
        cross_octagon(m, x, yc, r, colour);
    } else if (shape == 2) {
        circle_entity(m.dxf2d, "mcircles", x, y, r, colour);
    }
}

}  // namespace cpw
