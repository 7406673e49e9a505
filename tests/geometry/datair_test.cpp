#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace fs = std::filesystem;

namespace {

// A fresh directory per test; the console of the model goes to a file in it.
struct Rib {
    fs::path dir;
    std::unique_ptr<Model> m = std::make_unique<Model>();
    Reader file;

    Rib() {
        const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("cpw-datair-" + std::string(t->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        m->console.open((dir / "console.txt").string());
    }
    ~Rib() { fs::remove_all(dir); }

    // Reads `content` as rib i's airfoil with the inlet at ventini..ventfin % of the chord.
    void read(const std::string& content, double ventini, double ventfin, int i = 1) {
        m->rib(i, cpw::ventini) = ventini;
        m->rib(i, cpw::ventfin) = ventfin;
        file.open_text("foil.dat", content);
        datair(*m, i, file);
    }

    std::vector<std::string> console() {
        m->console.close();
        std::ifstream in(dir / "console.txt");
        std::vector<std::string> out;
        for (std::string s; std::getline(in, s);) out.push_back(s);
        return out;
    }

    double u(int j, int i = 1) const { return m->u(i, j, kfile); }
    double v(int j, int i = 1) const { return m->v(i, j, kfile); }
    int np(int c, int i = 1) const { return m->np(i, c); }
};

std::string rows(const std::vector<std::pair<double, double>>& pts) {
    std::ostringstream s;
    s.precision(17);
    for (auto [x, y] : pts) s << x << ' ' << y << '\n';
    return s.str();
}

// NACA 2412 at cosine spacing, thickness laid off across the chord: 30 upper points from the
// trailing edge, the leading edge at (0, 0), 30 lower points back to the trailing edge.
std::vector<std::pair<double, double>> naca2412() {
    const double pi = 3.141592653589793, mc = 0.02, pc = 0.4, t = 0.12;
    const auto x_at = [&](int k) { return 0.5 * (1 - std::cos(pi * k / 30)); };
    const auto camber = [&](double x) {
        return x < pc ? mc / (pc * pc) * (2 * pc * x - x * x)
                      : mc / ((1 - pc) * (1 - pc)) * ((1 - 2 * pc) + 2 * pc * x - x * x);
    };
    const auto half = [&](double x) {
        return t / 0.2 *
               (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                0.1036 * x * x * x * x);
    };
    std::vector<std::pair<double, double>> p;
    for (int k = 30; k >= 1; --k) p.push_back({x_at(k), camber(x_at(k)) + half(x_at(k))});
    p.push_back({0.0, 0.0});
    for (int k = 1; k <= 30; ++k) p.push_back({x_at(k), camber(x_at(k)) - half(x_at(k))});
    return p;
}

std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& s) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(s, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST(Datair, NacaAirfoilSplitAtTheInlet) {
    Rib r;
    const auto foil = naca2412();
    r.read("NACA 2412\n" + rows(foil), 2.5, 8.0);

    // The start (2.5 %) lies near lower point 3 (j 34), which moves onto it; no point lies near
    // the end (8 %), between lower points 5 and 6 (j 36, 37): it is inserted as point 37.
    EXPECT_EQ(r.np(np_total), 62);
    EXPECT_EQ(r.np(np_inlet1), 34);
    EXPECT_EQ(r.np(np_ninlet), 4);
    EXPECT_EQ(r.np(np_nlower), 26);
    EXPECT_EQ(r.np(np_inlet1) + r.np(np_ninlet) - 1, r.np(np_total) - r.np(np_nlower) + 1);
    EXPECT_EQ(r.u(34), 2.5 / 100);
    EXPECT_EQ(r.u(37), 8.0 / 100);
    // On the contour between the points read, to the single-precision slope and intercept.
    const auto line_at = [](std::pair<double, double> a, std::pair<double, double> b, double x) {
        return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
    };
    EXPECT_NEAR(r.v(34), line_at(foil[33], foil[34], 0.025), 1e-7);
    EXPECT_NEAR(r.v(37), line_at(foil[35], foil[36], 0.08), 1e-7);
    // Every other point is as read, the later ones one place on.
    for (int j = 1; j <= 62; ++j) {
        if (j == 34 || j == 37) continue;
        const auto& p = foil[j < 37 ? j - 1 : j - 2];
        EXPECT_EQ(r.u(j), p.first) << j;
        EXPECT_EQ(r.v(j), p.second) << j;
    }

    const auto con = r.console();
    // reads, count, start, end twice (found, then found again on the inserted point), counts,
    // and the spacing report
    EXPECT_EQ(con.size(), 62u + 1 + 5 + 10 + 4 + 2 + 33 + 1 + 1 + 34 + 65 + 1);
    EXPECT_EQ(con[61], freeform({1, 62, 0.0, 0.0}));  // the read that meets the end
    EXPECT_EQ(con[62], " Num punts initial          61");
    EXPECT_EQ(starting(con, " jkini="), std::vector<std::string>{freeform({"jkini= ", 34})});
    EXPECT_EQ(starting(con, " jkfin="),
              (std::vector<std::string>{freeform({"jkfin= ", 36}), freeform({"jkfin= ", 37})}));
    EXPECT_EQ(starting(con, " np(i,"),
              (std::vector<std::string>{" np(i,1)=           62", " np(i,2)=           34",
                                        " np(i,3)=            4", " np(i,4)=           26"}));
    EXPECT_EQ(con.back().substr(0, 6), " XLN= ");
}

// Every record of the trace of a small airfoil, in order.
TEST(Datair, ConsoleTrace) {
    Rib r;
    // The header holds a pair, and is skipped all the same.
    r.read("0.5 0.5\n1 0\n0.5 0.1\n0 0\n0.5 -0.1\n1 0\n", 0.0, 0.0);
    EXPECT_EQ(r.np(np_total), 5);
    EXPECT_EQ(r.np(np_inlet1), 3);
    EXPECT_EQ(r.np(np_ninlet), 1);
    EXPECT_EQ(r.np(np_nlower), 3);

    const double seg = std::sqrt(0.5 * 0.5 + 0.1 * 0.1);
    const double mean = (((seg + 0.0) + seg) + seg) / 3;
    std::vector<std::string> want = {
        freeform({1, 1, 1.0, 0.0}),  freeform({1, 2, 0.5, 0.1}), freeform({1, 3, 0.0, 0.0}),
        freeform({1, 4, 0.5, -0.1}), freeform({1, 5, 1.0, 0.0}), freeform({1, 6, 0.0, 0.0}),
        " Num punts initial           5",
        " jkini=            3",
        " Ep ini",
        freeform({0.0, 0.0}),
        freeform({0.0, 0.0}),
        freeform({seg, 0.0, seg, seg, mean}),
        " jkfin=            3",
        " Ep fin",
        freeform({0.0, 0.0}),
        freeform({0.0, 0.0}),
        freeform({seg, 0.0, seg, seg, mean}),
        " np(i,1)=            5",
        " np(i,2)=            3",
        " np(i,3)=            1",
        " np(i,4)=            3",
        " Ep reformat",
        freeform({1, 3}),
        freeform({1, 100 * seg, 100 * seg, 0.0}),
        freeform({2, 100 * seg, 100 * (seg + seg), 0.5}),
        freeform({100 * (seg + seg)}),
        " Law of points distribution",
        freeform({1, 0.0, 1.0}),
        freeform({2, 0.5, 1.0}),
        freeform({3, 1.0, 1.0}),
    };
    // The law of 66 points on an even spacing: steps of 1/65, summed one step behind.
    const double h = 1.0 / 65;
    double s = 0;
    for (int k = 1; k <= 65; ++k) {
        want.push_back(freeform({k, 100 * h, 100 * s}));
        s += h;
    }
    want.push_back(freeform({"XLN= ", 100 * (s - h)}));
    EXPECT_EQ(r.console(), want);
    // The free form of the records, once spelled out.
    EXPECT_EQ(want[3], "           1           4  0.50000000000000000      -0.10000000000000001     ");
}

TEST(Datair, ReadingRules) {
    struct Case {
        const char* name;
        std::string content;
        int n;
    };
    const std::string head = "any header at all\n";
    const Case cases[] = {
        {"blank lines after the last row add no point", head + "1 0\n0 0\n1 -0.1\n\n\n  \n", 3},
        {"a lone x takes its y from the next line, whose rest is skipped",
         head + "1\n0 7 7\n0 0\n1 -0.1\n", 3},
        {"commas, tabs, blank lines and the d exponent", head + "1,0\n\n0\t0\n1 , -1d-1\n", 3},
        {"values after the pair are skipped", head + "1 0 5 5\n0 0 x\n1 -0.1\n", 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rib r;
        r.read(k.content, 0.0, 0.0);
        EXPECT_EQ(r.np(np_total), k.n);
        EXPECT_EQ(r.u(1), 1.0);
        EXPECT_EQ(r.v(1), 0.0);
        EXPECT_EQ(r.u(2), 0.0);
        EXPECT_EQ(r.u(3), 1.0);
        EXPECT_EQ(r.v(3), -0.1);
    }
}

// Where the inlet ends land on a small contour: LE at point 3, lower points at x 0.1 .. 1.
TEST(Datair, InletEnds) {
    const std::string foil =
        "h\n1 0.05\n0.5 0.05\n0 0\n0.1 -0.02\n0.2 -0.03\n0.3 -0.03\n0.6 -0.02\n1 0\n";
    // The same with a short segment from 0.3 to 0.302.
    const std::string shortseg =
        "h\n1 0.05\n0.5 0.05\n0 0\n0.1 -0.02\n0.2 -0.03\n0.3 -0.03\n0.302 -0.03\n0.6 -0.02\n1 0\n";
    struct Case {
        const char* name;
        const std::string& content;
        double ventini, ventfin;
        int n, first, count, lower;
        double u_first, u_last;
    };
    const Case cases[] = {
        {"both on the leading edge", foil, 0, 0, 8, 3, 1, 6, 0.0, 0.0},
        {"start on a point; end near the next point, which moves", foil, 20, 29, 8, 5, 2, 3, 0.2,
         0.29},
        {"end far from any point: inserted", foil, 10, 45, 9, 4, 4, 3, 0.1, 0.45},
        {"end next to the start point: inserted, the start kept", foil, 30, 31, 9, 6, 2, 3, 0.3,
         0.31},
        // Both ends of the short segment move onto the end: the index is the second one's.
        {"end on a short segment: both its points move", shortseg, 20, 30.1, 9, 5, 3, 3, 0.2,
         0.301},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rib r;
        r.read(k.content, k.ventini, k.ventfin);
        EXPECT_EQ(r.np(np_total), k.n);
        EXPECT_EQ(r.np(np_inlet1), k.first);
        EXPECT_EQ(r.np(np_ninlet), k.count);
        EXPECT_EQ(r.np(np_nlower), k.lower);
        EXPECT_DOUBLE_EQ(r.u(k.first), k.u_first);
        EXPECT_DOUBLE_EQ(r.u(k.first + k.count - 1), k.u_last);
        EXPECT_EQ(r.u(r.np(np_total)), 1.0);
        for (int j = 4; j < r.np(np_total); ++j) EXPECT_LE(r.u(j - 1), r.u(j)) << j;
        if (&k.content == &shortseg) {
            EXPECT_EQ(r.u(6), r.u(7));
        }
    }
}

TEST(Datair, FaultsStopTheRun) {
    struct Case {
        const char* name;
        std::string content;
        double ventini, ventfin;
        std::vector<std::string> says;
    };
    std::string many = "h\n";
    for (int j = 0; j < 501; ++j) many += rows({{1.0 - j / 600.0, 0.1}});
    // 500 points: 249 upper, the leading edge, 250 lower at even steps.
    std::string full = "h\n";
    for (int j = 0; j < 249; ++j) full += rows({{1.0 - j / 249.0, 0.05}});
    full += "0 0\n";
    for (int k = 1; k <= 250; ++k) full += rows({{k / 250.0, -0.05}});
    const std::string foil = "h\n1 0\n0.5 0.1\n0 0\n0.5 -0.1\n1 0\n";
    const Case cases[] = {
        {"a value that is not a number", "h\n1 0\nabc 0\n0 0\n0.5 -0.1\n", 0, 0,
         {"foil.dat:3:", "rib 1", "abc"}},
        {"an x without its y at the end", "h\n1 0\n0 0\n0.5 -0.1\n1\n", 0, 0, {"foil.dat:5:"}},
        {"an empty file", "", 0, 0, {"foil.dat", "rib 1", "empty"}},
        {"a header and no points", "h\n\n", 0, 0, {"foil.dat", "rib 1", "no points"}},
        {"an inlet end beyond the lower surface", foil, 0, 120,
         {"foil.dat", "rib 1", "air-inlet end at 120 %"}},
        {"an inlet start ahead of the leading edge", foil, -3, 10,
         {"rib 1", "upper surface", "air-inlet start at -3 %"}},
        {"a trailing-edge point written twice", "h\n1 0\n1 0\n0 0\n0.5 -0.1\n1 0\n", 0, 0,
         {"foil.dat:3: airfoil of rib 1: point 2 (1, 0) repeats point 1"}},
        {"more points than a rib holds", many, 0, 0, {"foil.dat:502:", "500"}},
        {"a full store the inlet split adds to", full, 0, 100 * 10.5 / 250,
         {"foil.dat", "rib 1", "limit of 500"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rib r;
        try {
            r.read(k.content, k.ventini, k.ventfin);
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            const std::string what = e.what();
            for (const auto& s : k.says) EXPECT_NE(what.find(s), std::string::npos) << what;
        }
    }
    // The full store itself reads, with its ends on points.
    Rib r;
    r.read(full, 0, 4);
    EXPECT_EQ(r.np(np_total), 500);
    EXPECT_EQ(r.np(np_inlet1), 250);
    EXPECT_EQ(r.np(np_ninlet), 11);
}

TEST(Datair, MissingAirfoilFileIsNotCreated) {
    Rib r;
    const fs::path missing = r.dir / "nosuch.dat";
    r.m->airfoil_file[4] = missing.string() + "      ";
    try {
        open_airfoil(*r.m, 4, r.file);
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("rib 4"), std::string::npos) << what;
        EXPECT_NE(what.find("nosuch.dat"), std::string::npos) << what;
    }
    EXPECT_FALSE(fs::exists(missing));

    // An existing file opens, and reads.
    std::ofstream(r.dir / "foil.dat") << "h\n1 0\n0 0\n1 -0.1\n";
    r.m->airfoil_file[4] = (r.dir / "foil.dat").string();
    open_airfoil(*r.m, 4, r.file);
    datair(*r.m, 4, r.file);
    EXPECT_EQ(r.np(np_total, 4), 3);
}

}  // namespace cpw
