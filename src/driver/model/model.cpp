/*
 * Gives the model's tables their names and index bounds when a Model is constructed. Most of the
 * geometry tables share the same rib and point bounds, so one rib and point pair addresses the
 * same place in each of them. Raising a shared limit enlarges every table built on it.
 */
#include "driver/model/model.hpp"

namespace cpw {

Model::Model() {
    // Rib rows start at 0 because rows 0 and nribs + 1 are filled beside the half wing's ribs 1 to
    // nribs, so max_rib_rows has to leave room for that extra last row.
    const Bounds ribs{0, max_rib_rows};
    const Bounds pts{1, max_points};
    rib.reset("rib", {ribs, {1, max_columns}});
    np.reset("np", {ribs, {1, 6}});
    u.reset("u", {ribs, pts, {1, max_stages}});
    v.reset("v", {ribs, pts, {1, max_stages}});
    w.reset("w", {ribs, pts, {1, max_stages}});
    x.reset("x", {ribs, pts});
    y.reset("y", {ribs, pts});
    z.reset("z", {ribs, pts});
    // These three have no rib index and hold one contour at a time.
    xmir.reset("xmir", {pts});
    ymir.reset("ymir", {pts});
    zmir.reset("zmir", {pts});
    u_aux.reset("u_aux", {ribs, pts, {1, 10}});
    v_aux.reset("v_aux", {ribs, pts, {1, 10}});
    w_aux.reset("w_aux", {ribs, pts, {1, 10}});
    pl1x.reset("pl1x", {ribs, pts});
    pl1y.reset("pl1y", {ribs, pts});
    pr1x.reset("pr1x", {ribs, pts});
    pr1y.reset("pr1y", {ribs, pts});
    pl2x.reset("pl2x", {ribs, pts});
    pl2y.reset("pl2y", {ribs, pts});
    pr2x.reset("pr2x", {ribs, pts});
    pr2y.reset("pr2y", {ribs, pts});
    uf.reset("uf", {ribs, pts, {1, max_kinds}});
    vf.reset("vf", {ribs, pts, {1, max_kinds}});
    ufe.reset("ufe", {ribs, pts, {1, max_kinds}});
    vfe.reset("vfe", {ribs, pts, {1, max_kinds}});
    ufi.reset("ufi", {ribs, pts, {1, max_kinds}});
    vfi.reset("vfi", {ribs, pts, {1, max_kinds}});
    ufv.reset("ufv", {ribs, pts, {1, max_kinds}});
    vfv.reset("vfv", {ribs, pts, {1, max_kinds}});
    hautok.reset("hautok", {ribs, pts});
    // The coordinate index comes first here, ahead of the rib, unlike u, v and w, which are
    // separate tables.
    tesse3d.reset("tesse3d", {{1, 3}, ribs, pts, {1, max_stages}});
    zinf.reset("zinf", {ribs, {1, 100}});
    hol.reset("hol", {ribs, {1, max_holes}, {1, 20}});
    // The six tables share one bound, so a mark kind valid in one is valid in the others.
    typm1.reset("typm1", {{1, max_mark_kinds}});
    typm2.reset("typm2", {{1, max_mark_kinds}});
    typm3.reset("typm3", {{1, max_mark_kinds}});
    typm4.reset("typm4", {{1, max_mark_kinds}});
    typm5.reset("typm5", {{1, max_mark_kinds}});
    typm6.reset("typm6", {{1, max_mark_kinds}});
    print3d.reset("print3d", {{1, 5}, {1, 5}});
    pattern_x.reset("pattern_x", {ribs});
    rplx.reset("rplx", {ribs});
    rply.reset("rply", {ribs});
    rplz.reset("rplz", {ribs});

    vredis_x.reset("vredis_x", {{1, vredis_dense}});
    vredis_y.reset("vredis_y", {{1, vredis_dense}});
    const Bounds groups{1, max_shape_groups};
    ishape_up.reset("ishape_up", {groups});
    ishape_low.reset("ishape_low", {groups});
    // The group is the last index in these tables but the only one in ishape_up, ishape_low and
    // shp_dlow.
    iupp.reset("iupp", {{1, 10}, {1, 10}, groups});
    ilow.reset("ilow", {{1, 10}, {1, 10}, groups});
    shp_dup.reset("shp_dup", {{1, 10}, groups});
    shp_dlow.reset("shp_dlow", {groups});
}

}  // namespace cpw
