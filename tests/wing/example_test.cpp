// The example design through the wing-geometry phases: read in-process for the rib tables, and
// run as a user runs it for the console and the drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "../driver/program.hpp"
#include "driver/driver.hpp"
#include "fixture.hpp"

namespace cpw::wingtest {

namespace {

// The example's design read into a model, in a scratch copy of the example.
struct Example {
    // Declared before the model, so it is destroyed after it: the model's open files go first.
    testing::Scratch scratch;
    Model m;
    Example() {
        testing::copy_example(scratch);
        // The design is opened by a relative name, so the working directory has to be the copy
        // here. The guard ends with the constructor; a test whose phases read files by name must
        // enter the directory again.
        testing::InDir here(scratch.dir());
        m.console.open((scratch.root() / "console.txt").string());
        m.dxf2d.file.open((scratch.root() / "plan.dxf").string());
        dxfinit(m.dxf2d);
        m.design.open("canopywrights.txt");
        read_design(m);
    }
};

// The whole wing's flat area in m2 from the planform rows: a centre strip and trapezoids.
double area_m2(const Model& m) {
    const Table2<double>& R = m.rib;
    // The strip spans both sides of rib 1, hence the 2; the trapezoids need no factor 0.5 because
    // each stands for both wing halves. Ribs at 10, 110 and 210 cm with chords 200, 185 and 140
    // give 4000 + 38500 + 32500 = 75000 cm2, or 7.5 m2.
    double a = 2 * R(1, xflat) * R(1, chord);
    for (int i = 1; i < m.nribs; ++i)
        a += (R(i + 1, xflat) - R(i, xflat)) * (R(i, chord) + R(i + 1, chord));
    return a / 1e4;
}

TEST(Example, EveryRibPlacedWithItsChordWashinAndVaultPosition) {
    Example ex;
    Model& m = ex.m;
    {
        testing::InDir here(ex.scratch.dir());
        first_computations(m);
        planform(m);
        ribs3d(m);
    }
    const Table2<double>& R = m.rib;
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const int le = m.np(i, np_le);
        const double dx = m.x(i, 1) - m.x(i, le), dy = m.y(i, 1) - m.y(i, le),
                     dz = m.z(i, 1) - m.z(i, le);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), R(i, chord), 1e-9);
        ASSERT_EQ(R(i, rotz), 0);
        ASSERT_EQ(R(i, vdispl), 0);
        // A height h in the rib plane spreads into h sin(beta) along x and -h cos(beta) along z,
        // so the sum below gives h back. It undoes the inclination alone, which is why rotz has to
        // be zero; a vdispl would shift the pivot checked further down.
        const double b = R(i, beta) * m.pi / 180;
        const double dv = -dz * std::cos(b) + dx * std::sin(b);
        EXPECT_NEAR(std::atan2(-dv, dy) * 180 / m.pi, R(i, washin), 1e-9);
        const double t = R(i, washpiv) / 100;
        EXPECT_NEAR(m.x(i, le) + t * dx, R(i, xvault), 1e-9);
        EXPECT_NEAR(m.z(i, le) + t * dz, R(i, zvault), 1e-9);
        EXPECT_EQ(m.np(i, np_total), m.np(1, np_total));
    }
    for (int j = 1; j <= m.np(1, np_total); ++j) {
        // Negating a double is exact, so the mirrored points are compared without a tolerance.
        EXPECT_EQ(m.x(0, j), -m.x(1, j));
        EXPECT_EQ(m.y(0, j), m.y(1, j));
        EXPECT_EQ(m.z(0, j), m.z(1, j));
    }
}

TEST(Example, RunPrintsTheAreaAndDrawsTheSheets) {
    double area = 0, xkf = 0;
    {
        // Area and scale come from an in-process read that ends with this block; the program then
        // runs on its own copy.
        Example ex;
        area = area_m2(ex.m);
        xkf = ex.m.xkf;
    }
    testing::Scratch s;
    testing::copy_example(s);
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    char line[96];
    std::snprintf(line, sizeof line, " All data read! Calculus start...\n\n Area = %5.2f m2\n", area);
    EXPECT_NE(o.out.find(line), std::string::npos) << line << o.out.substr(0, 1500);

    const std::string dxf = (s.dir() / "canopywrights.dxf").string();
    const dxftest::DxfSummary sum = dxftest::audit_dxf(dxf);
    ASSERT_TRUE(sum.loaded) << sum.load_error;
    EXPECT_EQ(sum.errors, 0) << sum.json;

    // Every sheet frame's corners at the multiples of the sheet, times xkf.
    const std::vector<std::string> r = dxftest::read_records(dxf);
    std::set<std::tuple<long, long>> corners;
    // Counted from its LINE record, an entity has the x of its ends at 6 and 10, each y two
    // records later and its colour at 16, padded to three characters. The bound keeps these inside
    // the vector; y is stored negated.
    for (std::size_t k = 0; k + 17 < r.size(); ++k)
        if (r[k] == "LINE" && r[k + 16] == "  9")
            for (std::size_t c : {k + 6, k + 10})
                corners.insert({std::lround(std::stod(r[c]) * 100),
                                std::lround(-std::stod(r[c + 2]) * 100)});
    for (int I = 0; I <= 7; ++I)
        for (int J = 0; J <= 3; ++J)
            for (double cx : {1260.0 * I - 630, 1260.0 * I + 630})
                for (double cy : {J * static_cast<double>(890.95f) - 50,
                                  J * static_cast<double>(890.95f) + static_cast<double>(840.95f)})
                    EXPECT_TRUE(corners.count({std::lround(cx * xkf * 100),
                                               std::lround(cy * xkf * 100)}))
                        << "sheet " << I << "-" << J << " corner " << cx << ", " << cy;
}

}  // namespace

}  // namespace cpw::wingtest
