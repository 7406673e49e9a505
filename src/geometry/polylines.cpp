// Arc length along polylines, resampling, and interpolation of sampled functions.

#include <algorithm>
#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"
#include "geometry/spans.hpp"
#include "records/precision.hpp"

namespace cpw {

// Measures along polylines, resamples them and interpolates sampled functions, with free functions
// that share no state. Point and segment numbers in the arguments count from 1, while the spans
// count from 0, so point i sits at index i - 1. Both interpoly functions walk from point i1,
// summing segment lengths until the running interval holds s. They then return the point, its
// segment and the fraction t along it; an s outside the walked length leaves the outputs
// untouched. The caller owns the outputs and the work tables.
void interpoly3d(std::span<const double> xp, std::span<const double> yp,
                 std::span<const double> zp, double& xo, double& yo, double& zo, double s,
                 int i1, int i2, int& iseg, double& t) {
    if (i2 <= i1) return;
    need_entries(std::min({xp.size(), yp.size(), zp.size()}), i2, "polyline");
    double a = 0.0;
    for (int i = i1; i <= i2 - 1; ++i) {
        const double dx = xp[i] - xp[i - 1], dy = yp[i] - yp[i - 1], dz = zp[i] - zp[i - 1];
        const double b = a + std::sqrt((dx * dx + dy * dy) + dz * dz);
        // No early exit: a length on a vertex goes to the segment that starts there.
        if (a <= s && s <= b) {
            t = (s - a) / (b - a);
            xo = (xp[i] - xp[i - 1]) * t + xp[i - 1];
            yo = (yp[i] - yp[i - 1]) * t + yp[i - 1];
            zo = (zp[i] - zp[i - 1]) * t + zp[i - 1];
            iseg = i;
        }
        a = b;
    }
}

void interpoly2d(std::span<const double> xp, std::span<const double> yp, double& xo, double& yo,
                 double s, int i1, int i2, int& iseg, double& t) {
    if (i2 <= i1) return;
    need_entries(std::min(xp.size(), yp.size()), i2, "polyline");
    double a = 0.0;
    for (int i = i1; i <= i2 - 1; ++i) {
        const double dx = xp[i] - xp[i - 1], dy = yp[i] - yp[i - 1];
        const double b = a + std::sqrt(dx * dx + dy * dy);
        // Both ends count as inside. For (0,0), (3,4), (3,10) and s = 5, segment 1 first gives t =
        // 1, then segment 2 overwrites it with t = 0 at the same point; s = 8 gives t = 0.5 and
        // (3,7).
        if (a <= s && s <= b) {
            t = (s - a) / (b - a);
            xo = (xp[i] - xp[i - 1]) * t + xp[i - 1];
            yo = (yp[i] - yp[i - 1]) * t + yp[i - 1];
            iseg = i;
        }
        a = b;
    }
}

// Turns n points into m. With three or more input points the picks are evenly spread by dense
// index, not by length, so short segments get as many as long ones. The work tables are
// overwritten.
void vredis(std::span<const double> xp, std::span<const double> yp, std::span<double> xo,
            std::span<double> yo, int n, int m, Table1<double>& xw, Table1<double>& yw) {
    if (m < 1) return;
    if (n < 1)
        throw RunError("resampling a rib stretch: the stretch has no points (its two ends are "
                       "given in the wrong order)");
    // Tested before the shortcuts below, so an overlong stretch is refused even when m is 1.
    if (n > vredis_max_points)
        throw RunError("resampling a rib stretch of " + std::to_string(n) +
                       " points: at most " + std::to_string(vredis_max_points) +
                       " points can be resampled");
    need_entries(std::min(xp.size(), yp.size()), n, "vredis input");
    need_entries(std::min(xo.size(), yo.size()), m, "vredis output");

    // A stretch of one point, or one point asked for: the start of the stretch.
    if (n == 1 || m == 1) {
        for (int k = 0; k < m; ++k) {
            xo[k] = xp[0];
            yo[k] = yp[0];
        }
        return;
    }

    if (n == 2) {
        // A uniform division with its step held in single precision.
        const double div = to_single(m - 1);
        // m is at least 2 here, so div is never zero.
        const float sx = static_cast<float>((xp[1] - xp[0]) / div);
        const float sy = static_cast<float>((yp[1] - yp[0]) / div);
        for (int k = 1; k <= m; ++k) {
            const float km1 = static_cast<float>(k - 1);
            xo[k - 1] = xp[0] + static_cast<double>(km1 * sx);
            yo[k - 1] = yp[0] + static_cast<double>(km1 * sy);
        }
        return;
    }

    // Densify: eleven points per segment in single precision; each segment's last point is
    // overwritten by the next segment's first.
    need_entries(static_cast<std::size_t>(std::min(xw.hi(), yw.hi())), 10L * (n - 1) + 1,
                 "vredis work table");
    // These names hold dense positions, not differences.
    Table1<double>& dx = xw;
    Table1<double>& dy = yw;
    for (int k = 1; k <= n - 1; ++k) {
        const float xa = static_cast<float>(xp[k - 1]), ya = static_cast<float>(yp[k - 1]);
        const float xb = static_cast<float>(xp[k]), yb = static_cast<float>(yp[k]);
        for (int j = 0; j <= 10; ++j) {
            const float f = static_cast<float>(j) / 10.0f;
            // Segment 1 fills entries 1 to 11 and segment 2 entries 11 to 21.
            dx(10 * (k - 1) + j + 1) = static_cast<double>((xb - xa) * f + xa);
            dy(10 * (k - 1) + j + 1) = static_cast<double>((yb - ya) * f + ya);
        }
    }

    // Pick: the first r gaps are one dense interval longer, so the m-th pick is the last point.
    const int dense = 10 * (n - 1);
    // With n = 4 and m = 5, dense is 30, q is 7 and r is 2, so the picks are 1, 9, 17, 24 and 31.
    const int q = dense / (m - 1);
    const int r = dense - q * (m - 1);
    for (int k = 1; k <= m; ++k) {
        const int idx = 1 + (k - 1) * q + std::min(k - 1, r);
        xo[k - 1] = dx(idx);
        yo[k - 1] = dy(idx);
    }
    // The end is restored in double precision; the first point keeps its single-precision
    // rounding.
    xo[m - 1] = xp[n - 1];
    yo[m - 1] = yp[n - 1];
}

// Piecewise linear, for xt in ascending order. An xv outside the samples yields 0, not an
// extrapolation.
void interpolyg(int n, std::span<const double> xt, std::span<const double> yt, double xv,
                double& yv) {
    yv = 0.0;
    if (n < 2) return;
    need_entries(std::min(xt.size(), yt.size()), n, "samples");
    for (int i = 1; i <= n - 1; ++i) {
        const double x1 = xt[i - 1], x2 = xt[i];
        if (x1 <= xv && xv <= x2) {
            const double k = (yt[i] - yt[i - 1]) / (x2 - x1);
            yv = xv * k + (yt[i - 1] - x1 * k);
        }
    }
}

// Evaluates the one polynomial through all n samples, also beyond their range. The xt must be
// distinct, or den becomes zero. Samples (0,1) and (1,3) at xv = 2 add -1 and 6, giving 5.
void lagrangeip(int n, std::span<const double> xt, std::span<const double> yt, double xv,
                double& yv) {
    need_entries(std::min(xt.size(), yt.size()), n, "samples");
    yv = 0.0;
    for (int i = 1; i <= n; ++i) {
        double num = 1.0, den = 1.0;
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            num = num * (xv - xt[j - 1]);
            den = den * (xt[i - 1] - xt[j - 1]);
        }
        yv = yt[i - 1] * (num / den) + yv;
    }
}

}  // namespace cpw
