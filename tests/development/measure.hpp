#pragma once
// Measuring developed panels as a workshop would: lengths of lines, distances between them.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/model.hpp"

namespace cpw::testing {

inline double dist(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

inline double dist3(const Model& m, int ia, int ja, int ib, int jb) {
    return std::sqrt(std::pow(m.x(ib, jb) - m.x(ia, ja), 2) +
                     std::pow(m.y(ib, jb) - m.y(ia, ja), 2) +
                     std::pow(m.z(ib, jb) - m.z(ia, ja), 2));
}

// 3D length of rib r's contour from point j1 to point j2.
inline double contour3d(const Model& m, int r, int j1, int j2) {
    double s = 0.0;
    for (int j = j1; j < j2; ++j) s += dist3(m, r, j, r, j + 1);
    return s;
}

// Length of kind k of a panel store, points j1..j2 of row i.
inline double store_length(const Table3<double>& u, const Table3<double>& v, int i, int k, int j1,
                           int j2) {
    double s = 0.0;
    for (int j = j1; j < j2; ++j) s += dist(u(i, j, k), v(i, j, k), u(i, j + 1, k), v(i, j + 1, k));
    return s;
}

inline double point_segment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The largest departure, over points 1..n of a piece in a panel store, of the distance from a
// cut point to its seam line (the nearest point of the whole polyline) from the allowance d.
inline double cut_departure(const Table3<double>& u, const Table3<double>& v, int i, int seam,
                            int cut, int n, double d) {
    double worst = 0.0;
    for (int j = 1; j <= n; ++j) {
        double best = 1e30;
        for (int q = 1; q < n; ++q)
            best = std::min(best, point_segment(u(i, j, cut), v(i, j, cut), u(i, q, seam),
                                                v(i, q, seam), u(i, q + 1, seam), v(i, q + 1, seam)));
        worst = std::max(worst, std::fabs(best - d));
    }
    return worst;
}

// True when every point of kinds 9-12 of rows i0..i1, points 1..n(i), is a finite number.
template <typename N>
bool all_finite(const Table3<double>& u, const Table3<double>& v, int i0, int i1, N n) {
    for (int i = i0; i <= i1; ++i)
        for (int k = 9; k <= 12; ++k)
            for (int j = 1; j <= n(i); ++j)
                if (!std::isfinite(u(i, j, k)) || !std::isfinite(v(i, j, k))) return false;
    return true;
}

}  // namespace cpw::testing
