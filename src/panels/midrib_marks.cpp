// Where a full middle rib is sewn: cutting marks along the middle line of its cell's panels, at
// the trailing edge, at the inlet end and every dmarks between, on both copies of the upper and
// the lower panel, each on the piece that holds it.

#include <algorithm>
#include <cmath>
#include <string>

#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

// The middle line of cell i (stage kmidribml): the middle of panel i-1, drawn on that panel.
struct MiddleLine {
    Model& m;
    int i;        // cell
    int p;        // panel
    bool lower;
    pan::Group grp;
    pan::Place at;

    double u(int j) const { return m.u(i, j, kmidribml); }
    double v(int j) const { return m.v(i, j, kmidribml); }
    double seg(int j1, int j2) const { return std::hypot(u(j2) - u(j1), v(j2) - v(j1)); }
    // The slope of segment j1-j2 as a principal angle, and folded to 0..90 degrees.
    double slope(int j1, int j2) const { return std::atan((v(j2) - v(j1)) / (u(j2) - u(j1))); }
    double fold(int j1, int j2) const { return std::fabs(slope(j1, j2)); }

    // Piece_gaps up the sheet of the piece holding contour segment j..j+1.
    int steps(int j) const {
        if (!lower) {
            if (grp.up >= 1 && j >= grp.c1) return grp.up == 2 && j >= grp.c2 ? 2 : 1;
            return 0;
        }
        return grp.low == 1 && j >= grp.cl ? 1 : 0;
    }

    // A cutting mark at (mu, mv) set off dinset by (-sin a, cos a), or the opposite way for
    // side -1, on both copies.
    void mark(double mu, double mv, double a, int j, int colour, int side = 1) const {
        const double x = at.x + (mu - side * m.dinset * std::sin(a));
        const double y = at.y - steps(j) * m.piece_gap - (mv + side * m.dinset * std::cos(a));
        point(m, x, y, colour);
        point(m, x + pan::copy2_shift * m.xkf, y, colour);
    }

    // Regular marks every dmarks from the trailing edge, walking from point first to point last.
    void regular(int first, int last) const {
        const int dir = last > first ? 1 : -1;
        // As many as the middle rib sewn here carries; the rib's phase warns past the limit.
        long long needed = 0;
        const int count = midrib_mark_count(m, i, lower, needed);
        for (int k = 1; k <= count; ++k) {
            const double d = static_cast<float>(k) * m.dmarks;
            double before = 0;
            for (int j = first; j != last; j += dir) {
                const double l = seg(j, j + dir);
                const double after = before + l;
                if (before <= d && d < after) {
                    const double t = (d - before) / l;
                    const double qu = u(j) + t * (u(j + dir) - u(j));
                    const double qv = v(j) + t * (v(j + dir) - v(j));
                    // The segment's own slope sets the side; on the upper run a mark below the
                    // line's base (v < 0) goes the other way.
                    const int side = !lower && qv < 0 ? -1 : 1;
                    mark(qu, qv, slope(j, j + dir), std::min(j, j + dir), 1, side);
                }
                before = after;
            }
        }
    }
};

}  // namespace

void midrib_marks(Model& m) {
    if (m.shaping3d != 1 || m.wtype == "ss") return;
    for (int i = std::max(1, first_drawn_panel(m) + 1); i <= m.nribs; ++i) {
        if (m.rib(i, midrib) != 100) continue;
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1, n = m.np(i, np_total);
        const pan::Group grp = pan::group_of(m, i);

        const MiddleLine up{m, i, i - 1, false, grp, pan::panel_place(m, i - 1, false)};
        up.mark(up.u(1), up.v(1), up.fold(1, 2), 1, 4);
        up.mark(up.u(b), up.v(b), up.fold(b - 1, b), b - 1, 4);
        up.regular(1, b);

        const MiddleLine low{m, i, i - 1, true, grp, pan::panel_place(m, i - 1, true)};
        low.mark(low.u(n), low.v(n), low.fold(n - 1, n), n - 1, 4);
        // The inlet end takes the slope of the lower panel's own first segment.
        low.mark(low.u(e), low.v(e), low.fold(e, e + 1), e, 4);
        low.regular(n, e);
    }
}

}  // namespace cpw
