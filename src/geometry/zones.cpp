// czinf: how much longer the ballooned middle airfoil of a cell is than the straight one, zone
// by zone between the 3D-shaping cuts, and the sagittas of the cut edges that take it up.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

// Length of stage k of row i from point a to point b in the (v, w) plane of the middle airfoil;
// the running sum is held in single precision.
float zone_length(const Model& m, int i, int k, int a, int b) {
    float sum = 0.0f;
    for (int j = a; j < b; ++j) {
        const double dw = m.w(i, j, k) - m.w(i, j + 1, k);
        const double dv = m.v(i, j, k) - m.v(i, j + 1, k);
        sum = static_cast<float>(static_cast<double>(sum) + std::sqrt(dw * dw + dv * dv));
    }
    return sum;
}

// Zone z (1..6) of cell i from point a to point b: lengths, the shares of its excess given to
// its first and last point, and the whole excess.
void fill_zone(Model& m, int i, int z, int a, int b) {
    const float straight = zone_length(m, i, kmidloc, a, b);
    const float balloon = zone_length(m, i, kcrestloc, a, b);
    const double e = static_cast<double>(balloon - straight);
    const int c = 10 * (z - 1);
    m.zinf(i, c + 1) = straight;
    m.zinf(i, c + 2) = balloon;
    double share1 = 0.0, share2 = 0.0, excess = 0.0;
    switch (z) {
        case 1: case 5: share1 = 0.0; share2 = e; excess = e; break;
        case 3: case 6: share1 = e; share2 = 0.0; excess = e; break;
        case 2: share1 = 0.5 * e; share2 = 0.5 * e; excess = 2 * share1; break;
        case 4: share1 = 0.5 * e; share2 = 0.5 * e; excess = 2 * share2; break;
    }
    m.zinf(i, c + 3) = share1;
    m.zinf(i, c + 4) = share2;
    m.zinf(i, c + 5) = excess;
}

double excess(const Model& m, int i, int z) { return m.zinf(i, 10 * (z - 1) + 5); }

// A cut point must lie on the contour of every cell of its group. Cut row c is 1 or 2 (upper)
// or 3 (lower).
void check_cut(const Model& m, int g, int i, int n, int c, const char* which, const char* field,
               int point) {
    if (point >= 1 && point <= n) return;
    const std::string what = "group " + std::to_string(g) + ": " + which + " " + field + " = " +
                             std::to_string(point) + " lies outside the contour of cell " +
                             std::to_string(i) + " (points 1 to " + std::to_string(n) + ")";
    cut_fault(m, g, c, what);
}

}  // namespace

void czinf(Model& m, int i) {
    const int g = static_cast<int>(m.rib(i, shapegrp));
    const int n = m.np(i, np_total);
    const int jin = m.np(i, np_inlet1);
    const int jlast = jin + m.np(i, np_ninlet) - 1;
    if (g < 0 || g > max_shape_groups)
        rib_fault(m, i, 29,
                  "rib " + std::to_string(i) + " is in group " + std::to_string(g) +
                      ", outside 1 to " + std::to_string(max_shape_groups));

    if (jlast >= jin && (jin < 1 || jlast > n))
        rib_fault(m, i, 2,
                  "cell " + std::to_string(i) + ": the air inlet, points " +
                      std::to_string(jin) + " to " + std::to_string(jlast) +
                      ", lies outside the contour of " + std::to_string(n) + " points");

    const int up = g != 0 ? m.ishape_up(g) : 0;
    const int low = g != 0 ? m.ishape_low(g) : 0;
    if (up == 1 || up == 2) {
        check_cut(m, g, i, n, 1, "upper cut 1", "cutz0", m.iupp(1, 2, g));
        check_cut(m, g, i, n, 1, "upper cut 1", "cutj", m.iupp(1, 3, g));
    }
    if (up == 2) {
        check_cut(m, g, i, n, 2, "upper cut 2", "cutz0", m.iupp(2, 2, g));
        check_cut(m, g, i, n, 2, "upper cut 2", "cutj", m.iupp(2, 3, g));
    }
    if (low == 1) {
        check_cut(m, g, i, n, 3, "lower cut", "cutz0", m.ilow(1, 2, g));
        check_cut(m, g, i, n, 3, "lower cut", "cutj", m.ilow(1, 3, g));
    }

    if (up == 1) {
        fill_zone(m, i, 1, m.iupp(1, 2, g), m.iupp(1, 3, g));
        for (int c = 11; c <= 14; ++c) m.zinf(i, c) = 0.0;
        fill_zone(m, i, 3, m.iupp(1, 3, g), jin);
        m.zinf(i, 6) = m.shp_dup(1, g) * ((excess(m, i, 1) + excess(m, i, 3)) * 0.5);
    } else if (up == 2) {
        fill_zone(m, i, 1, m.iupp(1, 2, g), m.iupp(1, 3, g));
        fill_zone(m, i, 2, m.iupp(2, 2, g), m.iupp(2, 3, g));
        m.zinf(i, 6) = m.shp_dup(1, g) * ((excess(m, i, 1) + excess(m, i, 2) * 0.5) * 0.5);
        fill_zone(m, i, 3, m.iupp(2, 3, g), jin);
        m.zinf(i, 16) = m.shp_dup(2, g) * ((0.5 * excess(m, i, 2) + excess(m, i, 3)) * 0.5);
    }
    fill_zone(m, i, 4, jin, jlast);
    if (low == 1) {
        fill_zone(m, i, 5, jlast, m.ilow(1, 2, g));
        fill_zone(m, i, 6, m.ilow(1, 2, g), m.ilow(1, 3, g));
        m.zinf(i, 36) = m.shp_dlow(g) * ((excess(m, i, 5) + excess(m, i, 6)) * 0.5);
    }
}

}  // namespace cpw
