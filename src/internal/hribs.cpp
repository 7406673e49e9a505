// The section-12 loop and the type-1 H ribs: a strip of lower surface around an anchor of rib
// r, sewn to the same anchor of rib r+1, narrowed by the skin-tension coefficient.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "internal/internal.hpp"
#include "internal/vh_rows.hpp"

namespace cpw {

namespace {

// One section-12 row, by its type; other types draw nothing.
void hvrow(Model& m, int k) {
    const double type = m.hvr(k, hvtype);
    if (type == 1.0) {
        // Rib 0 is rib 1 itself when rib 1 lies on the centre line: no centre cell there.
        if (m.hvr(k, hvrib) > 0 || m.xrib1 > 0.01f) hrib1(m, k);
    } else if (type == 2.0) {
        vrib2(m, k);
    } else if (type == 3.0) {
        vrib3(m, k);
    } else if (type == 5.0) {
        diag5(m, k);
    } else if (type == 4.0) {
        vhrib4(m, k);
    } else if (type == 6.0) {
        vrib6(m, k);
    }
}

}  // namespace

void hvribs(Model& m) {
    // The allowance is read in mm; every piece of the loop, and later phases, take it in cm.
    m.sewvrib = m.sewvrib / 10;
    const int n = m.nhvr;
    for (int k = 1; k <= n; ++k) {
        try {
            hvrow(m, k);
        } catch (const RunError& e) {
            // The flattening and resampling routines know no design line: the row gives it.
            if (!e.file.empty()) throw;
            vhrow::fault(m, k, e.message);
        }
    }
}

namespace vhrow {

void foot(Model& m, int k, int r, int a, double w) {
    if (!(w > 0))
        fault(m, k, "the half width on rib " + std::to_string(r) + " is " + std::to_string(w) +
                        " cm; it must be more than 0");
    const double u3 = m.u(r, a, kanch);
    m.ucnt(r, a, 3) = u3;
    m.ucnt(r, a, 2) = u3 - w;
    m.ucnt(r, a, 4) = u3 + w;
    for (int p = 2; p <= 4; ++p) {
        double v = 0;
        int j = 0;
        if (!lower_at(m, r, m.ucnt(r, a, p), v, j))
            fault(m, k, "the strip around anchor " + std::to_string(a) + " of rib " +
                            std::to_string(r) + " reaches " + std::to_string(m.ucnt(r, a, p)) +
                            " cm along the chord, outside the rib's lower surface; make it "
                            "narrower");
        m.vcnt(r, a, p) = v;
        m.jcon(r, a, p) = j;
    }
}

void need_rib(const Model& m, int k, int q, const std::string& what) {
    if (q < 0 || q > m.nribs)
        fault(m, k, what + " would be sewn to rib " + std::to_string(q) +
                        ", beyond the tip rib " + std::to_string(m.nribs) +
                        ", which does not exist");
}

}  // namespace vhrow

void hrib1(Model& m, int k) {
    const int r = static_cast<int>(m.hvr(k, hvrib));
    const int a = static_cast<int>(m.hvr(k, hvanch));
    const int r2 = static_cast<int>(m.hvr(k, hvp5));
    const int a2 = static_cast<int>(m.hvr(k, hvp6));
    const double w = m.hvr(k, hvp7);
    // The strip is laid flat between the lines of two neighbouring ribs.
    if (r2 != r + 1)
        vhrow::fault(m, k, "an H rib joins rib " + std::to_string(r) + " to the next rib " +
                               std::to_string(r + 1) + "; the row names rib " +
                               std::to_string(r2));
    vhrow::need_rib(m, k, r2, "the H rib");

    vhrow::foot(m, k, r, a, w);
    elemline(m, r, a, m.ucnt2, m.vcnt2);
    vhrow::foot(m, k, r2, a2, w + m.hvr(k, hvw20));
    elemline(m, r2, a2, m.ucnt3, m.vcnt3);

    place21(m, r, a, m.ucnt2, m.vcnt2);
    for (int j = 1; j <= 21; ++j) {
        m.hx2(r, j, a) = m.rx(r, j);
        m.hy2(r, j, a) = m.ry(r, j);
        m.hz2(r, j, a) = m.rz(r, j);
    }
    place21(m, r2, a2, m.ucnt3, m.vcnt3);
    for (int j = 1; j <= 21; ++j) {
        m.hx3(r2 - 1, j, a2) = m.rx(r2, j);
        m.hy3(r2 - 1, j, a2) = m.ry(r2, j);
        m.hz3(r2 - 1, j, a2) = m.rz(r2, j);
    }
    stripflat(m, r);

    // The cloth is cut narrower than the ribs are apart, by the skin-tension fraction of the
    // width at the middle rung: the whole right side moves by one vector.
    const double p = static_cast<double>(m.skin_param4);
    const double wx = m.pr1x(r, 10) - m.pl1x(r, 10), wy = m.pr1y(r, 10) - m.pl1y(r, 10);
    const double w10 = std::sqrt(wx * wx + wy * wy);
    const double g = std::atan(wy / wx);
    const double sx = p * w10 * std::cos(g), sy = p * w10 * std::sin(g);
    for (int j = 1; j <= 21; ++j) {
        m.pr1x(r, j) -= sx;
        m.pr1y(r, j) -= sy;
        if (j <= 20) {
            m.pr2x(r, j) -= sx;
            m.pr2y(r, j) -= sy;
        }
    }

    vhrow::need_flat(m, k, r, "the H rib");

    const double X = 3300 * m.xkf + r * m.hvr_dx;
    const double Y = 800 * m.xkf + a2 * m.hvr_dy + static_cast<double>(m.dyhrib);
    const int colour = 30;
    piece_ends(m, r, X, Y, colour);
    allowline(m, k, r, X, Y, colour);
    const PieceMarks pm = piece_marks(m, r);
    point(m, pm.mlx + X, pm.mly + Y, 3);
    point(m, pm.mrx + X, pm.mry + Y, 1);
    const double c04 = static_cast<double>(0.4f), c06 = static_cast<double>(0.6f);
    piece_number(m, static_cast<int>(m.hvr(k, hvrib)), pm.mlx, pm.mly, X, Y, pm.alpha, true,
                 c04 * w, c06 * m.sewvrib);
    piece_number(m, static_cast<int>(m.hvr(k, hvanch)), pm.mlx, pm.mly, X, Y, pm.alpha, true,
                 -c06 * w, c06 * m.sewvrib);
    piece_ribnos(m, k, r, r + 1, X, Y);
    allowline_sides(m, r, colour);
}

}  // namespace cpw
