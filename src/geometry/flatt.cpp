// Strip flattening by triangles: each station's far corners are placed from its rung, each by
// its own triangle, so both diagonals of every quadrilateral keep their 3D length.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

double dist3(const Table2<double>& x, const Table2<double>& y, const Table2<double>& z, int ia,
             int ja, int ib, int jb) {
    const double dx = x(ib, jb) - x(ia, ja);
    const double dy = y(ib, jb) - y(ia, ja);
    const double dz = z(ib, jb) - z(ia, ja);
    return std::sqrt((dx * dx + dy * dy) + dz * dz);
}

// The height of a triangle from its squared value: three points in a line can round it just
// below zero, where the height is 0.
double height(double h2) { return std::sqrt(h2 < 0.0 ? 0.0 : h2); }

}  // namespace

void flatt(int i, int n, const Table2<double>& x, const Table2<double>& y, const Table2<double>& z,
           Table2<double>& pl1x, Table2<double>& pl1y, Table2<double>& pl2x, Table2<double>& pl2y,
           Table2<double>& pr1x, Table2<double>& pr1y, Table2<double>& pr2x,
           Table2<double>& pr2y) {
    const int l = i, r = i + 1;
    double ox = 0.0, oy = 0.0, theta = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double d1 = dist3(x, y, z, l, j, r, j);          // the rung
        const double d2 = dist3(x, y, z, l, j, r, j + 1);      // first diagonal
        const double d3 = dist3(x, y, z, r, j, r, j + 1);      // right edge segment
        const double d4 = dist3(x, y, z, l, j + 1, r, j);      // second diagonal
        const double d5 = dist3(x, y, z, l, j, l, j + 1);      // left edge segment
        if (!(d1 > 0.0))
            throw RunError("flattening the strip between element lines " + std::to_string(l) +
                           " and " + std::to_string(r) + ": at point " + std::to_string(j) +
                           " the two lines meet, so the piece has no width there and cannot be "
                           "laid flat; check the section-12 row that builds it");

        const double a = (d3 * d3 + d1 * d1 - d2 * d2) / (2.0 * d1);
        const double pr = d1 - a;
        const double hr = height(d3 * d3 - a * a);
        const double b = (d4 * d4 + d1 * d1 - d5 * d5) / (2.0 * d1);
        const double pl = d1 - b;
        const double hl = height(d4 * d4 - b * b);

        const double c = std::cos(theta), s = std::sin(theta);
        pl1x(i, j) = ox;
        pl1y(i, j) = oy;
        pr1x(i, j) = ox + d1 * c;
        pr1y(i, j) = oy + d1 * s;
        pl2x(i, j) = ox + (c * pl - s * hl);
        pl2y(i, j) = oy + (s * pl + c * hl);
        pr2x(i, j) = ox + (c * pr - s * hr);
        pr2y(i, j) = oy + (s * pr + c * hr);

        // The next rung starts at the new left point along the line to the new right point,
        // by the slope alone.
        ox = pl2x(i, j);
        oy = pl2y(i, j);
        const double dx = pr2x(i, j) - pl2x(i, j), dy = pr2y(i, j) - pl2y(i, j);
        // Far corners laid on one point give no direction: the base direction stays.
        if (dx != 0.0 || dy != 0.0) theta = std::atan(dy / dx);
    }
}

}  // namespace cpw
