// Upper-surface panel patterns: every panel from the trailing edge (point 1) to the first inlet
// point, whole or cut once or twice by its cell's 3D shaping, the pieces stacked one piece_gap
// apart up the sheet, each cut closed on both pieces by arcs of the same sagitta.

#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "pieces/pieces.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

constexpr int upper = 1;        // surface index of the seam-length and carry-over tables
constexpr int inlet_piece = 4;  // the inlet span's entry in those tables

// A cut must leave every piece at least one segment of the upper surface, 1..b.
void check_cuts(const Model& m, int i, const pan::Group& grp, const pan::Contour& c) {
    auto fail = [&](int cut, const std::string& what) {
        cut_fault(m, grp.g, cut,
                  "group " + std::to_string(grp.g) + ": " + what + " on panel " +
                      std::to_string(i) + ", whose upper surface runs from point 1 to " +
                      std::to_string(c.b));
    };
    if (grp.up >= 1 && (grp.c1 <= 1 || grp.c1 >= c.b))
        fail(1, "upper cut 1 at point " + std::to_string(grp.c1) + " does not lie inside the "
             "upper surface");
    if (grp.up == 2 && (grp.c2 <= grp.c1 || grp.c2 >= c.b))
        fail(2, "upper cut 2 at point " + std::to_string(grp.c2) + " does not lie between cut 1 (" +
             std::to_string(grp.c1) + ") and the inlet");
}

struct Panel {
    Model& m;
    int i;
    int ivtype;
    bool vent;           // glue vent on this surface: the piece at the inlet stays open there
    pan::Place at0;      // the panel's place, the trailing-edge piece's too
    pan::Contour c;
    double size;         // mark size, overwritten by every drawn mark

    pan::Place piece_place(int k) const { return {at0.x, at0.y - k * m.piece_gap}; }

    int load(int first, int last) { return pan::load_piece(m, m.ufe, m.vfe, i, first, last); }

    void lengths(int piece, int n) { llarlr(i, upper, piece, n, m.uf, m.vf, m.llarl, m.llarr); }

    // The panel number across the trailing-edge end, read from seam line 1 to seam line 2.
    void number(pan::Place p) {
        romanop(m, i, 1, m.uf(i, 1, kind_seam1), -m.vf(i, 1, kind_seam1), m.uf(i, 1, kind_seam2),
                -m.vf(i, 1, kind_seam2), 0.0, p.x, p.y, m.xkf);
    }
    // The panel number along the arc that opens a piece.
    void number_on_arc(double& sag, pan::Place p) {
        romanoparc(m, i, 1, 1, m.uf, m.vf, sag, -1, p.x, p.y, 0.0, m.xkf);
    }

    void marks(int piece, int n, pan::Place p) {
        const double inl = piece == 1 ? 0.0 : m.xfinl(i, upper, piece - 1);
        const double inr = piece == 1 ? 0.0 : m.xfinr(i, upper, piece - 1);
        xmarksi(m, i, upper, piece, n, m.uf, m.vf, inl, inr, m.xfinl, m.xfinr, m.dmarks, m.llarl,
                m.llarr, p.x, p.y, size, m.dinset, m.xkf);
    }

    void ends(int n, double last, double first) {
        extpoints(i, m.uf, m.vf, n, m.sewex_lat, last, first, 1);
    }

    // The vent piece joins the panel at its inlet end, which the upper panel store holds at b.
    void vent_at(pan::Place p) {
        llarlr(i, upper, inlet_piece, m.np(i, np_ninlet), m.ufv, m.vfv, m.llarl, m.llarr);
        pan::vent_piece(m, i, m.ufe, m.vfe, p, m.sewex_lat, m.sewex_le, m.sewex_te, ivtype);
    }

    void whole() {
        const int n = load(1, c.b);
        lengths(1, n);
        number(at0);
        if (!vent) {
            ends(n, m.sewex_le, m.sewex_te);
            pan::outline(m, i, n, at0, 3);
            marks(1, n, at0);
        } else {
            marks(1, n, at0);
            ends(n, m.sewex_le, m.sewex_te);
            pan::outline(m, i, n, at0, 2);
            vent_at(at0);
        }
    }

    // The trailing-edge piece, points 1..c1, closed at the trailing edge, its arc at the cut.
    void first_piece(int c1) {
        const int n = load(1, c1);
        number(at0);
        lengths(1, n);
        marks(1, n, at0);
        ends(n, m.sewex_lat, m.sewex_te);
        pan::outline(m, i, n, at0, 2);
        pan::cut_arc(m, i, n, m.zinf(i + 1, 6), 1, at0, m.sewex_lat);
    }

    // The piece from the last cut to the inlet, opened by the arc of sagitta sag.
    void inlet_piece_from(int cut, int piece, double& sag) {
        const pan::Place p = piece_place(piece - 1);
        const int n = load(cut, c.b);
        lengths(piece, n);
        marks(piece, n, p);
        ends(n, m.sewex_le, m.sewex_lat);
        pan::outline(m, i, n, p, vent ? 1 : 4);
        pan::cut_arc(m, i, 1, sag, -1, p, m.sewex_lat);
        if (vent) llarlr(i, upper, inlet_piece, m.np(i, np_ninlet), m.ufv, m.vfv, m.llarl, m.llarr);
        number_on_arc(sag, p);
        if (vent) pan::vent_piece(m, i, m.ufe, m.vfe, p, m.sewex_lat, m.sewex_le, m.sewex_te,
                                  ivtype);
    }

    // The middle piece of two cuts, points c1..c2, an arc at both ends.
    void middle_piece(int c1, int c2) {
        const pan::Place p = piece_place(1);
        const int n = load(c1, c2);
        lengths(2, n);
        marks(2, n, p);
        ends(n, m.sewex_lat, m.sewex_lat);
        pan::outline(m, i, n, p, 1);
        pan::cut_arc(m, i, 1, m.zinf(i + 1, 6), -1, p, m.sewex_lat);
        pan::cut_arc(m, i, n, m.zinf(i + 1, 16), 1, p, m.sewex_lat);
        number_on_arc(m.zinf(i + 1, 6), p);
    }
};

}  // namespace

void extrados_panels(Model& m) {
    if (m.shaping3d != 1) return;
    // The regular marks of each seam line stop where those of the rib sewn to it do.
    regular_mark_counts(m);
    for (int i = 0; i <= m.nribs; ++i) {
        m.vpar(i, vp_size) = m.psize;
        m.vpar(i, vp_inset) = m.dinset;
    }
    // Row 0 of the cells is never ballooned: the centre panel takes the sagittas of cell 1.
    for (int col : {6, 16, 36}) m.zinf(0, col) = m.zinf(1, col);

    for (int i = first_drawn_panel(m); i <= m.nribs - 1; ++i) {
        const int ivtype = static_cast<int>(m.rib(i + 1, venttype));
        Panel pn{m, i, ivtype, pan::vent_on_upper(m, ivtype), pan::panel_place(m, i, false),
                 pan::contour_of(m, i), m.psize};
        const pan::Group grp = pan::group_of(m, i + 1);
        check_cuts(m, i, grp, pn.c);

        // The panel's own ends at the inlet, where a vent piece joins it.
        int col = vp_up_seam1;
        for (int k = kind_seam1; k <= kind_cut2; ++k, col += 2) {
            m.vpar(i, col) = m.ufe(i, pn.c.b, k);
            m.vpar(i, col + 1) = m.vfe(i, pn.c.b, k);
        }
        if (pan::has_partial_midrib(m, i)) pan::partial_midrib_line(m, i, false, grp);


        switch (grp.up) {
            case 1:
                pn.first_piece(grp.c1);
                pn.inlet_piece_from(grp.c1, 2, m.zinf(i + 1, 6));
                break;
            case 2:
                pn.first_piece(grp.c1);
                pn.middle_piece(grp.c1, grp.c2);
                pn.inlet_piece_from(grp.c2, 3, m.zinf(i + 1, 16));
                break;
            default:
                pn.whole();
                break;
        }
    }
}

}  // namespace cpw
