// The XFLR5 wing file and airfoil files: a small three-rib wing written in process, exact
// records; the names built from the design; the example design run with the export on; and the
// foils of the example that exports them, loaded in xfoil.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "records/errors.hpp"
#include "export/export.hpp"
#include "mesh_tools.hpp"

namespace cpw {
namespace {

namespace fs = std::filesystem;
using testing::InDir;
using testing::Scratch;
using testing::slurp;
using testing::spit;
using testing::split_lines;

std::string pad(const std::string& s, std::size_t n) {
    std::string out = s;
    out.resize(n, ' ');
    return out;
}

// Three ribs, the first off the centre line; two share the "txt" airfoil at two thicknesses,
// the tip has a "dat" airfoil.
struct SmallWing {
    Scratch s;
    std::unique_ptr<Model> m = std::make_unique<Model>();

    SmallWing() {
        Model& w = *m;
        w.console.open((s.root() / "console.txt").string());
        w.model = pad("Test wing", 50);
        w.nribs = 3;
        const double rows[4][6] = {{0, 0, 0, 0, 0, 0},
                                   // xflat, yle, chord, xvault, zvault, washin
                                   {10, 0, 200, 10, 0, 0},
                                   {110, 5, 180, 110, 10, 1.5},
                                   {200, 20, 150, 190, 50, 3}};
        for (int i = 1; i <= 3; ++i) {
            w.rib(i, xflat) = rows[i][0];
            w.rib(i, yle) = rows[i][1];
            w.rib(i, chord) = rows[i][2];
            w.rib(i, xvault) = rows[i][3];
            w.rib(i, zvault) = rows[i][4];
            w.rib(i, washin) = rows[i][5];
        }
        w.airfoil_file[1] = pad("root.txt", 50);
        w.airfoil_file[2] = pad("root.txt", 50);
        w.airfoil_file[3] = pad("tip.dat", 50);
        w.rib(1, thickf) = 1.0;
        w.rib(2, thickf) = 0.9;
        w.rib(3, thickf) = 1.15;
        w.xflr5_on = 1;
        w.xflr5_nx = 13;
        w.xflr5_ny = 7;
        w.xflr5_xd = 1;
        w.xflr5_yd = 2;
        spit(s / "root.txt", "root section\n5\n3\n2\n2\n1.0 0.0\n0.5 0.06\n0.0 0.0\n"
                             "0.5 -0.04\n1.0 0.0\n");
        spit(s / "tip.dat", "tip section\n1.0 0.0\n0.5 0.05\n0.0 0.0\n0.5 -0.03\n1.0 0.0\n\n");
    }

    void run() {
        InDir here(s.dir());
        xflr5_export(*m);
    }
    std::vector<std::string> records(const std::string& name) const {
        return split_lines(slurp(s.root() / "xflr5" / name));
    }
};

TEST(Xflr5, WingFileHasACentreSectionThenOneSectionPerRib) {
    SmallWing w;
    w.run();
    const auto tail = [](const std::string& foil) {
        return "  13   7  1  2 " + pad(foil, 30) + " " + pad(foil, 30);
    };
    const std::vector<std::string> expected = {
        " " + pad("Test wing", 50),
        "  0.00000   2.00000   0.00000   0.00000   0.00000" + tail("root-1000"),
        "  0.10000   2.00000   0.00000  -5.71059   0.00000" + tail("root-1000"),
        "  1.10000   1.80000   0.05000 -26.56505   1.50000" + tail("root-0900"),
        "  2.00000   1.50000   0.20000 -26.56505   3.00000" + tail("tip-1150"),
    };
    EXPECT_EQ(w.records("Test wing.xwimp"), expected);
}

TEST(Xflr5, RibOnTheCentreLineGivesNoExtraSection) {
    SmallWing w;
    w.m->rib(1, xflat) = 0.1;   // at most 0.1 counts as the centre line
    w.run();
    const std::vector<std::string> r = w.records("Test wing.xwimp");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].substr(0, 20), "  0.00100   2.00000 ");
}

TEST(Xflr5, AirfoilsAreWrittenInFileOrderWithTheHeightsThickened) {
    SmallWing w;
    w.run();
    const std::string root = "root-1000";
    EXPECT_EQ(w.records("root-1000.dat"),
              (std::vector<std::string>{" " + pad(root, 50),
                                        " 1.00000000    0.00000000",
                                        " 0.50000000    0.06000000",
                                        " 0.00000000    0.00000000",
                                        " 0.50000000   -0.04000000",
                                        " 1.00000000    0.00000000"}));
    EXPECT_EQ(w.records("root-0900.dat"),
              (std::vector<std::string>{" " + pad("root-0900", 50),
                                        " 1.00000000    0.00000000",
                                        " 0.50000000    0.05400000",
                                        " 0.00000000    0.00000000",
                                        " 0.50000000   -0.03600000",
                                        " 1.00000000    0.00000000"}));
    // A "dat" airfoil is thickened too, and kept as given: not split at the air inlet.
    EXPECT_EQ(w.records("tip-1150.dat"),
              (std::vector<std::string>{" " + pad("tip-1150", 50),
                                        " 1.00000000    0.00000000",
                                        " 0.50000000    0.05750000",
                                        " 0.00000000    0.00000000",
                                        " 0.50000000   -0.03450000",
                                        " 1.00000000    0.00000000"}));
    EXPECT_EQ(slurp(w.s.root() / "console.txt"), "");
}

TEST(Xflr5, ThicknessCodes) {
    const struct {
        double f;
        const char* code;
    } cases[] = {{1.0, "1000"}, {0.9, "0900"}, {1.15, "1150"}, {0.95, "0950"}, {0.095, "0095"},
                 {0.009, "0009"}, {0.0, "0000"}, {-0.0001, "0000"}, {9.999, "9999"},
                 {10.0, "****"}};
    for (const auto& c : cases) EXPECT_EQ(thickness_code(c.f), c.code) << c.f;
}

TEST(Xflr5, NamesStayPlainFilesInsideTheExportDirectory) {
    SmallWing w;
    w.m->model = pad("../../escape", 50);
    fs::create_directories(w.s.dir() / "foils");
    fs::rename(w.s / "tip.dat", w.s.dir() / "foils" / "tip.dat");
    w.m->airfoil_file[3] = pad("foils/tip.dat", 50);
    w.run();
    EXPECT_TRUE(fs::exists(w.s.root() / "xflr5" / ".._.._escape.xwimp"));
    EXPECT_TRUE(fs::exists(w.s.root() / "xflr5" / "foils_tip-1150.dat"));
    EXPECT_FALSE(fs::exists(w.s.root().parent_path() / "escape.xwimp"));
    // The model name inside the wing file is the design's own; a foil name is the one its
    // file carries, so that the analysis program finds the foil.
    EXPECT_EQ(w.records(".._.._escape.xwimp")[0], " " + pad("../../escape", 50));
    EXPECT_EQ(w.records("foils_tip-1150.dat")[0], " " + pad("foils_tip-1150", 50));
    EXPECT_EQ(w.records(".._.._escape.xwimp")[4].substr(64, 31), pad("foils_tip-1150", 30) + " ");
}

// A foil name longer than 30 characters is written whole, twice, in the wing file, the same as
// in its foil file; the columns before it stay where they are.
TEST(Xflr5, LongFoilNamesAreWrittenWhole) {
    SmallWing w;
    const std::string airfoil = "a-rather-long-name-of-the-tip-airfoil.dat";   // 41 characters
    fs::rename(w.s / "tip.dat", w.s / airfoil);
    w.m->airfoil_file[3] = pad(airfoil, 50);
    w.run();
    const std::string foil = "a-rather-long-name-of-the-tip-airfoil-1150";
    const std::vector<std::string> r = w.records("Test wing.xwimp");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[4], "  2.00000   1.50000   0.20000 -26.56505   3.00000  13   7  1  2 " + foil +
                        " " + foil);
    EXPECT_EQ(r[3].substr(64), pad("root-0900", 30) + " " + pad("root-0900", 30));
    EXPECT_EQ(w.records(foil + ".dat")[0], " " + pad(foil, 50));
}

TEST(Xflr5, NamesTooLongForTheirFileNamesStopTheRun) {
    {
        SmallWing w;
        w.m->model = std::string(44, 'm') + std::string(6, ' ');
        EXPECT_NO_THROW(w.run());
    }
    {
        SmallWing w;
        w.m->model = std::string(45, 'm') + std::string(5, ' ');
        try {
            w.run();
            FAIL() << "a 45-character model name was accepted";
        } catch (const RunError& e) {
            EXPECT_NE(std::string(e.what()).find("the model name"), std::string::npos) << e.what();
        }
    }
    {
        SmallWing w;
        w.m->airfoil_file[2] = std::string(42, 'a') + ".dat" + std::string(4, ' ');
        EXPECT_THROW(w.run(), RunError);   // 42 + "-0900" is 47 characters
    }
}

// A run that stops inside the export leaves no wing file naming foils it did not write, not
// even the one an earlier run left.
TEST(Xflr5, NoWingFileWhenAFoilCannotBeWritten) {
    SmallWing w;
    fs::create_directories(w.s.root() / "xflr5");
    spit(w.s.root() / "xflr5" / "Test wing.xwimp", "an earlier run\n");
    spit(w.s / "tip.dat", "tip section\n1.0 0.0\n0.5 abc\n0.0 0.0\n");
    EXPECT_THROW(w.run(), RunError);
    EXPECT_TRUE(fs::exists(w.s.root() / "xflr5" / "root-1000.dat"));
    EXPECT_FALSE(fs::exists(w.s.root() / "xflr5" / "Test wing.xwimp"));
}

// The example with the export switched on, run as a user runs it.
TEST(Xflr5, ExampleRunWritesTheWingAndItsAirfoils) {
    Scratch s;
    testing::copy_example(s, "ds-40");
    std::vector<std::string> design = split_lines(slurp(s / "canopywrights.txt"));
    const auto at = std::find(design.begin(), design.end(), "*  36. XFLR5 EXPORT (0: off)");
    ASSERT_NE(at, design.end());
    *(at + 2) = "1\npanels\n13\n7\n1\n2\nend\n0";
    spit(s / "canopywrights.txt", testing::join_lines(design));
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("    ../xflr5/ *.xwimp\n    ../xflr5/ *.dat\n"), std::string::npos);

    const std::vector<std::string> wing =
        split_lines(slurp(s.root() / "xflr5" / "DS-40 example.xwimp"));
    ASSERT_EQ(wing.size(), 22u);   // the model name, then ribs 1 to 21 (rib 1 on the centre)
    // The sections at the rib positions with their chords (section 1 rows, cm).
    const double rows[][3] = {{1, 0.00, 258.00}, {2, 32.85, 257.60}, {15, 431.10, 177.87},
                              {21, 575.00, 66.52}};
    for (const auto& r : rows) {
        std::istringstream in(wing[static_cast<std::size_t>(r[0])]);
        double span = 0, c = 0;
        in >> span >> c;
        EXPECT_NEAR(span, r[1] / 100, 5e-6) << "rib " << r[0];
        EXPECT_NEAR(c, r[2] / 100, 5e-6) << "rib " << r[0];
    }
    EXPECT_NE(wing[1].find("ds40-root-1000"), std::string::npos);
    EXPECT_NE(wing[21].find("ds40-tip-1000"), std::string::npos);
    // Every section names, left and right, a foil file that carries that name.
    for (std::size_t k = 1; k < wing.size(); ++k) {
        std::istringstream in(wing[k]);
        double number = 0;
        for (int f = 0; f < 9; ++f) in >> number;
        std::string left, right;
        in >> left >> right;
        EXPECT_EQ(left, right) << k;
        const fs::path file = s.root() / "xflr5" / (left + ".dat");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_EQ(split_lines(slurp(file)).at(0), " " + pad(left, 50));
    }

    // Each airfoil reads back as the file it came from.
    for (const char* foil : {"ds40-root", "ds40-mid", "ds40-tip"}) {
        SCOPED_TRACE(foil);
        const std::vector<std::string> given = split_lines(slurp(s / (std::string(foil) + ".dat")));
        const std::vector<std::string> out =
            split_lines(slurp(s.root() / "xflr5" / (std::string(foil) + "-1000.dat")));
        ASSERT_EQ(out.size(), given.size());
        EXPECT_EQ(out[0], " " + pad(std::string(foil) + "-1000", 50));
        for (std::size_t k = 1; k < out.size(); ++k) {
            double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
            std::istringstream(given[k]) >> u0 >> v0;
            std::istringstream(out[k]) >> u1 >> v1;
            EXPECT_NEAR(u1, u0, 5e-9) << k;
            EXPECT_NEAR(v1, v0, 5e-9) << k;
        }
    }
}

struct Foil {
    std::vector<double> x, y;
};

// The points of an airfoil file after its first `skip` records (the header, and the point
// counts of the "txt" layout), the heights times a thickness factor.
Foil read_foil(const fs::path& p, std::size_t skip, double factor) {
    Foil f;
    const std::vector<std::string> rows = split_lines(slurp(p));
    for (std::size_t k = skip; k < rows.size(); ++k) {
        double x = 0, y = 0;
        if (std::istringstream(rows[k]) >> x >> y) {
            f.x.push_back(x);
            f.y.push_back(y * factor);
        }
    }
    return f;
}

// The largest height between the surfaces at the upper surface's stations, the lower one
// interpolated there: points run from the trailing edge over the upper surface to the nose.
double max_thickness(const Foil& f) {
    const std::size_t le =
        static_cast<std::size_t>(std::min_element(f.x.begin(), f.x.end()) - f.x.begin());
    double t = 0;
    for (std::size_t j = 0; j < le; ++j)
        for (std::size_t k = le; k + 1 < f.x.size(); ++k)
            if (f.x[k] <= f.x[j] && f.x[j] <= f.x[k + 1] && f.x[k + 1] > f.x[k]) {
                const double s = (f.x[j] - f.x[k]) / (f.x[k + 1] - f.x[k]);
                t = std::max(t, f.y[j] - (f.y[k] + s * (f.y[k + 1] - f.y[k])));
                break;
            }
    return t;
}

// The examples that export to XFLR5, as their users go on: every foil a wing file names loads
// in xfoil with the point count and the thickness of the rib airfoil it was written from. ds-40s
// gives "dat" airfoils as they are; pc-135 a "txt" airfoil that section 30 thins at the tip.
TEST(Xflr5, ExampleFoilsLoadInXfoil) {
    CPW_NEED_PROGRAM("xfoil");
    CPW_NEED_PROGRAM("timeout");
    struct Source {
        std::string foil, airfoil;
        std::size_t skip;   // records before the points
        double factor;
    };
    const struct {
        const char* example;
        const char* wing;
        std::size_t sections;
        std::vector<Source> foils;
    } examples[] = {
        {"ds-40s", "DS-40S example.xwimp", 21,
         {{"ds40s-root-1000", "ds40s-root.dat", 1, 1.0}, {"ds40s-tip-1000", "ds40s-tip.dat", 1, 1.0}}},
        // A centre cell: a section on the centre line before rib 1's.
        {"pc-135", "PC-135 example.xwimp", 6,
         {{"pc-135-1000", "pc-135.txt", 5, 1.0}, {"pc-135-0960", "pc-135.txt", 5, 0.96},
          {"pc-135-0920", "pc-135.txt", 5, 0.92}}},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.example);
        Scratch s;
        testing::copy_example(s, e.example);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::vector<std::string> wing = split_lines(slurp(s.root() / "xflr5" / e.wing));
        ASSERT_EQ(wing.size(), e.sections + 1);
        std::vector<std::string> named;
        for (std::size_t k = 1; k < wing.size(); ++k) {
            std::istringstream in(wing[k]);
            double number = 0;
            for (int f = 0; f < 9; ++f) in >> number;
            std::string left;
            in >> left;
            if (std::find(named.begin(), named.end(), left) == named.end()) named.push_back(left);
        }
        std::vector<std::string> want;
        for (const Source& f : e.foils) want.push_back(f.foil);
        EXPECT_EQ(named, want);
        for (const Source& f : e.foils) {
            SCOPED_TRACE(f.foil);
            const Foil given = read_foil(s / f.airfoil, f.skip, f.factor);
            const exporttest::XfoilLoad r = exporttest::xfoil_load(s.root() / "xflr5" / (f.foil + ".dat"));
            ASSERT_GT(r.points, 0) << r.text;
            EXPECT_EQ(r.points, static_cast<long>(given.x.size())) << r.text;
            EXPECT_NEAR(r.thickness, max_thickness(given), 1e-4) << r.text;
        }
    }
}

}  // namespace
}  // namespace cpw
