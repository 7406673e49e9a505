// The nylon rods and the nose mylar of a rib: every rod group whose rib range holds the rib,
// blocs of type 1 first, then blocs of type 2, and the mylar of the rib's group.

#include "pieces/pieces.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

constexpr int bloc_profile = 1;   // rods along the profile, an upper and a lower curve
constexpr int bloc_free = 2;      // free rods: a line or an arc between two points
constexpr int free_rod_points = 41;

bool holds(const Model& m, int b, int k, int i) {
    return m.jgr_rib1(b, k) <= i && i <= m.jgr_rib2(b, k);
}

}  // namespace

void rib_rods_mylars(Model& m, int i, double x0, double y0) {
    for (int b = 1; b <= m.nblocs; ++b) {
        if (m.bloc_type(b) != bloc_profile) continue;
        for (int k = 1; k <= m.bloc_ngr(b); ++k) {
            if (!holds(m, b, k, i)) continue;
            // The rod routines read the group's values from row k of their own tables.
            for (int f = 1; f <= 4; ++f) {
                m.jonc_upper(k, f) = m.xextraa(b, k, f);
                m.jonc_lower(k, f) = m.xintraa(b, k, f);
                m.jonc_pocket(k, f) = m.sjoo(b, k, f);
            }
            m.rib(i, joncgrp) = k;
            joncs(m, i, m.u, m.v, m.rib, m.jonc_lower, m.jonc_upper, m.xjonc, m.njonc, m.wtype,
                  m.np);
            pjoncs(m, i, m.xjonc, m.njonc, m.jonc_pocket, x0, y0, m.rib, m.xkf);
            m.joncf(i, b, k, 6) = m.rib(i, jonclen);
        }
    }
    for (int b = 1; b <= m.nblocs; ++b) {
        if (m.bloc_type(b) != bloc_free) continue;
        for (int k = 1; k <= m.bloc_ngr(b); ++k) {
            if (!holds(m, b, k, i)) continue;
            for (int f = 1; f <= 4; ++f) m.jonc_pocket(k, f) = m.sjoo(b, k, f);
            m.rib(i, joncgrp) = k;
            m.njonc2 = free_rod_points;
            joncs2(m, i, m.u, m.v, m.rib, m.x21, m.xjonc2, m.njonc2, m.wtype, m.np, b, k);
            pjoncs2(m, i, m.xjonc2, m.njonc2, m.jonc_pocket, x0, y0, m.rib, m.xkf);
            m.joncf(i, b, k, 6) = m.rib(i, jonclen);
        }
    }
    if (m.rib(i, mylargrp) != 0)
        mylars(m, i, m.u, m.v, x0, y0, m.rib, m.mylar_par, m.np, m.xkf, m.wtype);
}

}  // namespace cpw
