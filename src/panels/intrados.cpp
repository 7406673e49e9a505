// Lower-surface panel patterns: every panel from the last inlet point (point 1) to the trailing
// edge, whole or cut once by its cell's 3D shaping; the trailing-edge piece then lies one
// piece_gap up the sheet. The line anchors of both ribs are marked along the seam lines.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

constexpr int lower = 2;        // surface index of the seam-length and carry-over tables
constexpr int inlet_piece = 4;  // the inlet span's entry in those tables

// The cut must leave both pieces at least one segment of the lower surface, e..n.
void check_cut(const Model& m, int i, const pan::Group& grp, const pan::Contour& c) {
    if (grp.cl <= c.e || grp.cl >= c.n)
        cut_fault(m, grp.g, 3,
                  "group " + std::to_string(grp.g) + ": the lower cut at point " +
                      std::to_string(grp.cl) + " does not lie inside the lower surface of "
                      "panel " + std::to_string(i) + ", points " + std::to_string(c.e) +
                      " to " + std::to_string(c.n));
}

struct Panel {
    Model& m;
    int i;
    int ivtype;
    bool vent;           // glue vent on this surface: the piece at the inlet stays open there
    pan::Place at0;      // the panel's place, the leading-edge piece's too
    pan::Contour c;
    double size;         // mark size, overwritten by every drawn mark

    // Contour points first..last of the lower panel store (point 1 there is contour point e).
    int load(int first, int last) {
        return pan::load_piece(m, m.ufi, m.vfi, i, first - c.e + 1, last - c.e + 1);
    }

    void lengths(int piece, int n) { llarlr(i, lower, piece, n, m.uf, m.vf, m.llarl, m.llarr); }

    // The panel number across the trailing-edge end, turned half a turn.
    void number(int n, pan::Place p) {
        romanop(m, i, -1, m.uf(i, n, kind_seam2), -m.vf(i, n, kind_seam2), m.uf(i, n, kind_seam1),
                -m.vf(i, n, kind_seam1), 0.0, p.x, p.y, m.xkf);
    }

    void marks(int piece, int n, pan::Place p) {
        const double inl = piece == 1 ? 0.0 : m.xfinl(i, lower, piece - 1);
        const double inr = piece == 1 ? 0.0 : m.xfinr(i, lower, piece - 1);
        xmarksi(m, i, lower, piece, n, m.uf, m.vf, inl, inr, m.xfinl, m.xfinr, m.dmarks, m.llarl,
                m.llarr, p.x, p.y, size, m.dinset, m.xkf);
    }

    // The anchors of ribs i and i+1 on a piece of n points (or on the inlet span), the contour
    // lengths from the trailing edge already covered being start1 and start2.
    void anchors(int piece, int n, const Table3<double>& us, const Table3<double>& vs,
                 double start1, double start2, pan::Place p) {
        iam(m, i, lower, piece, m.np, n, us, vs, m.rib, start1, start2, m.xfinl, m.xfinr,
            m.dmarks, m.llarl, m.llarr, p.x, p.y, m.psize, m.dinset, m.xkf, m.typm1, m.typm2,
            m.typm3, m.typm4, m.typm5, m.typm6, m.sewrib);
    }

    void ends(int n, double last, double first) {
        extpoints(i, m.uf, m.vf, n, m.sewin_lat, last, first, 1);
    }

    // The inlet span as the vent piece, its anchors measured on from the panel's seam lengths.
    void vent_at(double start1, double start2, pan::Place p) {
        const int nv = m.np(i, np_ninlet);
        llarlr(i, lower, inlet_piece, nv, m.ufv, m.vfv, m.llarl, m.llarr);
        pan::vent_piece(m, i, m.uf, m.vf, p, m.sewin_lat, m.sewin_le, m.sewin_te, ivtype);
        anchors(inlet_piece, nv, m.ufv, m.vfv, start1, start2, p);
    }

    void whole() {
        const int n = load(c.e, c.n);
        lengths(1, n);
        number(n, at0);
        marks(1, n, at0);
        anchors(1, n, m.uf, m.vf, 0.0, 0.0, at0);
        ends(n, m.sewin_te, m.sewin_le);
        pan::outline(m, i, n, at0, vent ? 4 : 3);
        if (vent) {
            const int nv = m.np(i, np_ninlet);
            anchors(inlet_piece, nv, m.ufv, m.vfv, m.llarl(i, lower, 1), m.llarr(i, lower, 1),
                    at0);
            llarlr(i, lower, inlet_piece, nv, m.ufv, m.vfv, m.llarl, m.llarr);
            pan::vent_piece(m, i, m.uf, m.vf, at0, m.sewin_lat, m.sewin_le, m.sewin_te, ivtype);
        }
    }

    void cut(int cl) {
        double& sag = m.zinf(i + 1, 36);

        // The trailing-edge piece, cl..n, one piece_gap up, its arc at the cut (point 1).
        const pan::Place p1{at0.x, at0.y - m.piece_gap};
        const int n1 = load(cl, c.n);
        lengths(1, n1);
        number(n1, p1);
        marks(1, n1, p1);
        anchors(1, n1, m.uf, m.vf, 0.0, 0.0, p1);
        ends(n1, m.sewin_te, m.sewin_lat);
        pan::outline(m, i, n1, p1, 4);
        pan::cut_arc(m, i, 1, sag, -1, p1, m.sewin_lat);

        // The leading-edge piece, e..cl, at the panel's place, its arc at the cut (last point).
        const int n2 = load(c.e, cl);
        lengths(2, n2);
        marks(2, n2, at0);
        anchors(2, n2, m.uf, m.vf, m.llarl(i, lower, 1), m.llarr(i, lower, 1), at0);
        ends(n2, m.sewin_lat, m.sewin_le);
        pan::outline(m, i, n2, at0, vent ? 1 : 2);
        pan::cut_arc(m, i, n2, sag, 1, at0, m.sewin_lat);
        romanoparc(m, i, -1, n2, m.uf, m.vf, sag, 1, at0.x, at0.y, 0.0, m.xkf);
        if (vent)
            vent_at(m.llarl(i, lower, 1) + m.llarl(i, lower, 2),
                    m.llarr(i, lower, 1) + m.llarr(i, lower, 2), at0);
    }
};

}  // namespace

void intrados_panels(Model& m) {
    if (m.shaping3d != 1 || m.wtype == "ss") return;
    for (int i = first_drawn_panel(m); i <= m.nribs - 1; ++i) {
        const int ivtype = static_cast<int>(m.rib(i + 1, venttype));
        Panel pn{m, i, ivtype, pan::vent_on_lower(m, ivtype), pan::panel_place(m, i, true),
                 pan::contour_of(m, i), m.psize};
        const pan::Group grp = pan::group_of(m, i + 1);
        if (grp.low == 1) check_cut(m, i, grp, pn.c);

        // The panel's own ends at point 1, where a vent piece joins it, and its allowances.
        const int e = 1;
        int col = vp_low_seam1;
        for (int k = kind_seam1; k <= kind_cut2; ++k, col += 2) {
            m.vpar(i, col) = m.ufi(i, e, k);
            m.vpar(i, col + 1) = m.vfi(i, e, k);
        }
        m.vpar(i, vp_low_angle) =
            std::atan((m.vpar(i, vp_low_seam1 + 3) - m.vpar(i, vp_low_seam1 + 1)) /
                      (m.vpar(i, vp_low_seam1 + 2) - m.vpar(i, vp_low_seam1)));
        m.vpar(i, vp_sewin_lat) = m.sewin_lat;
        m.vpar(i, vp_sewin_te) = m.sewin_te;
        m.vpar(i, vp_sewin_le) = m.sewin_le;
        m.vpar(i, vp_sewex_le) = m.sewex_le;
        if (pan::has_partial_midrib(m, i)) pan::partial_midrib_line(m, i, true, grp);


        if (grp.low == 1)
            pn.cut(grp.cl);
        else
            pn.whole();
    }
}

}  // namespace cpw
