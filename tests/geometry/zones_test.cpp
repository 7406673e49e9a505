#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr int cellno = 3;
constexpr int npts = 14;

// Cell 3 of group 2: the straight middle airfoil runs along v with unit steps; the ballooned one
// takes the v positions given (w = 0). Inlet from point 8 over 3 points.
std::unique_ptr<Model> zone_cell(const double (&balloon_v)[npts]) {
    auto m = std::make_unique<Model>();
    m->rib(cellno, shapegrp) = 2.0;
    m->np(cellno, np_total) = npts;
    m->np(cellno, np_inlet1) = 8;
    m->np(cellno, np_ninlet) = 3;
    for (int j = 1; j <= npts; ++j) {
        m->u(cellno, j, kmidloc) = 100.0 * j;  // across the middle plane: not measured
        m->v(cellno, j, kmidloc) = j;
        m->v(cellno, j, kcrestloc) = balloon_v[j - 1];
    }
    for (int c = 1; c <= 100; ++c) m->zinf(cellno, c) = -7.0;  // marks what is left unwritten
    return m;
}

// Zone excesses: 2 (points 1-3), 1 (3-5), 3 (5-8), 0.5 over the inlet (8-10), 0.5 (10-12),
// 2 (12-14).
const double balloon[npts] = {0, 2, 4, 5.5, 7, 9, 11, 13, 14, 15.5, 16.75, 18, 20, 22};

void cuts(Model& m, int up, int low) {
    m.ishape_up(2) = up;
    m.ishape_low(2) = low;
    m.iupp(1, 2, 2) = 1;
    m.iupp(1, 3, 2) = 3;
    m.iupp(2, 2, 2) = 3;
    m.iupp(2, 3, 2) = 5;
    m.ilow(1, 2, 2) = 12;
    m.ilow(1, 3, 2) = 14;
    m.shp_dup(1, 2) = 1.0;
    m.shp_dup(2, 2) = 1.0;
    m.shp_dlow(2) = 2.0;
}

}  // namespace

TEST(Czinf, TwoUpperCutsAndALowerCut) {
    auto m = zone_cell(balloon);
    cuts(*m, 2, 1);
    czinf(*m, cellno);
    const Model& z = *m;
    // zone: straight, ballooned, share1, share2, excess
    const double want[6][5] = {
        {2, 4, 0, 2, 2}, {2, 3, 0.5, 0.5, 1}, {3, 6, 3, 0, 3},
        {2, 2.5, 0.25, 0.25, 0.5}, {2, 2.5, 0, 0.5, 0.5}, {2, 4, 2, 0, 2},
    };
    for (int zone = 0; zone < 6; ++zone)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(z.zinf(cellno, 10 * zone + c + 1), want[zone][c]) << zone + 1 << " " << c + 1;
    EXPECT_EQ(z.zinf(cellno, 6), 1.25);   // (2 + 1/2) / 2
    EXPECT_EQ(z.zinf(cellno, 16), 1.75);  // (1/2 + 3) / 2
    EXPECT_EQ(z.zinf(cellno, 36), 2.5);   // 2 (0.5 + 2) / 2
    EXPECT_EQ(z.zinf(cellno, 26), -7.0);
    EXPECT_EQ(z.zinf(cellno, 46), -7.0);
}

TEST(Czinf, OneUpperCutClearsTheMiddleZone) {
    auto m = zone_cell(balloon);
    cuts(*m, 1, 0);
    czinf(*m, cellno);
    EXPECT_EQ(m->zinf(cellno, 5), 2.0);
    for (int c = 11; c <= 14; ++c) EXPECT_EQ(m->zinf(cellno, c), 0.0) << c;
    EXPECT_EQ(m->zinf(cellno, 15), -7.0);
    EXPECT_EQ(m->zinf(cellno, 16), -7.0);
    EXPECT_EQ(m->zinf(cellno, 21), 5.0);   // from the cut at 3 to the inlet at 8
    EXPECT_EQ(m->zinf(cellno, 22), 9.0);
    EXPECT_EQ(m->zinf(cellno, 25), 4.0);
    EXPECT_EQ(m->zinf(cellno, 6), 3.0);    // (2 + 4) / 2
    EXPECT_EQ(m->zinf(cellno, 41), -7.0);  // no lower cut
}

TEST(Czinf, WithoutGroupOnlyTheInlet) {
    auto m = zone_cell(balloon);
    cuts(*m, 2, 1);
    m->rib(cellno, shapegrp) = 0.0;
    czinf(*m, cellno);
    for (int c = 1; c <= 100; ++c) {
        if (c >= 31 && c <= 35) continue;
        EXPECT_EQ(m->zinf(cellno, c), -7.0) << c;
    }
    EXPECT_EQ(m->zinf(cellno, 35), 0.5);
}

TEST(Czinf, LengthsInTheMiddlePlaneHeldInSinglePrecision) {
    double flat[npts];
    for (int j = 0; j < npts; ++j) flat[j] = j + 1;
    auto m = zone_cell(flat);
    cuts(*m, 0, 0);
    // One inlet segment of (3, 4) in (v, w), and a tenth-step one that a double sum would
    // not round the same way.
    m->v(cellno, 9, kmidloc) = 8 + 3;
    m->w(cellno, 9, kmidloc) = 4;
    m->v(cellno, 10, kmidloc) = 11.1;
    m->w(cellno, 10, kmidloc) = 4;
    czinf(*m, cellno);
    const double straight = m->zinf(cellno, 31);
    EXPECT_EQ(straight, static_cast<double>(static_cast<float>(5.0 + 0.1)));
    EXPECT_NE(straight, 5.0 + (11.1 - 11.0));
    // Equal polylines but for the moved points: ballooned 2 over the inlet.
    EXPECT_EQ(m->zinf(cellno, 32), 2.0);
}

TEST(Czinf, CellWithoutMiddleAirfoilsHasZeroLengths) {
    auto m = std::make_unique<Model>();
    m->rib(0, shapegrp) = 2.0;
    m->np(0, np_total) = npts;
    m->np(0, np_inlet1) = 8;
    m->np(0, np_ninlet) = 3;
    cuts(*m, 2, 1);
    czinf(*m, 0);
    for (int c : {1, 2, 5, 6, 11, 15, 16, 21, 31, 35, 36, 41, 51, 55}) EXPECT_EQ(m->zinf(0, c), 0.0);
}

TEST(Czinf, RejectsCutPointsOffTheContour) {
    struct Case {
        int cut;    // 1, 2 upper, 3 lower
        int field;  // 2 cutz0, 3 cutj
        int point;
        const char* names;
    };
    const Case cases[] = {
        {1, 2, 0, "upper cut 1 cutz0 = 0"},
        {1, 3, npts + 1, "upper cut 1 cutj = 15"},
        {2, 3, -2, "upper cut 2 cutj = -2"},
        {3, 2, 99, "lower cut cutz0 = 99"},
    };
    for (const Case& k : cases) {
        auto m = zone_cell(balloon);
        cuts(*m, 2, 1);
        (k.cut == 3 ? m->ilow(1, k.field, 2) : m->iupp(k.cut, k.field, 2)) = k.point;
        try {
            czinf(*m, cellno);
            ADD_FAILURE() << k.names;
        } catch (const RunError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("group 2"), std::string::npos) << what;
            EXPECT_NE(what.find(k.names), std::string::npos) << what;
            EXPECT_NE(what.find("points 1 to 14"), std::string::npos) << what;
        }
        EXPECT_EQ(m->zinf(cellno, 1), -7.0) << "nothing written before the check";
    }
}

}  // namespace cpw
