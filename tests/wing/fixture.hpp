#pragma once
// A small synthetic wing in a model whose 2D drawing is open in a fresh directory: a few ribs of
// one cambered four-digit section, the design values a run would have read, and the drawing's
// lines read back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../dxf/audit.hpp"
#include "../dxf/fixture.hpp"
#include "model/model.hpp"
#include "dxf/dxf.hpp"
#include "wing/wing.hpp"

namespace cpw::wingtest {

using Points = std::vector<std::pair<double, double>>;

// A section of thickness t laid square to a mean line: `mean(x)` gives the line's height and
// slope at x. Closed trailing edge, n segments a surface, cosine spaced, from the upper trailing
// edge over (0, 0) to the lower trailing edge.
template <typename MeanLine>
Points naca_section(int n, double t, MeanLine mean) {
    const double pi = 3.141592653589793;
    auto surface = [&](double x, double side) {
        const double yt = 5 * t *
                          (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                           0.2843 * x * x * x - 0.1036 * x * x * x * x);
        const auto [yc, dyc] = mean(x);
        const double th = std::atan(dyc);
        return std::make_pair(x - side * yt * std::sin(th), yc + side * yt * std::cos(th));
    };
    Points pts;
    for (int k = n; k >= 0; --k) pts.push_back(surface((1 - std::cos(k * pi / n)) / 2, 1));
    for (int k = 1; k <= n; ++k) pts.push_back(surface((1 - std::cos(k * pi / n)) / 2, -1));
    pts[static_cast<std::size_t>(n)] = {0.0, 0.0};
    return pts;
}

// A four-digit section of camber m at p with thickness t.
inline Points four_digit(int n, double m = 0.02, double p = 0.4, double t = 0.12) {
    return naca_section(n, t, [&](double x) {
        const double yc = x < p ? m / (p * p) * (2 * p * x - x * x)
                                : m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
        const double dyc = x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
        return std::make_pair(yc, dyc);
    });
}

// A 230-series five-digit section of thickness t: its mean line rises steeply at the nose, so
// the upper surface runs ahead of (0, 0).
inline Points five_digit_230(int n, double t = 0.15) {
    const double r = 0.2025, k1 = 15.957;
    return naca_section(n, t, [&](double x) {
        const double yc = x < r ? k1 / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x)
                                : k1 * r * r * r / 6 * (1 - x);
        const double dyc = x < r ? k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))
                                 : -k1 * r * r * r / 6;
        return std::make_pair(yc, dyc);
    });
}

inline std::string fixed(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7f", v);
    return buf;
}

// The program's own layout: title, point count, first inlet point, inlet points, lower-surface
// points, then the points. The inlet runs over lower-surface points k1..k2 (k from the nose).
inline void write_txt(const std::string& path, const Points& pts, int k1, int k2) {
    const int n = static_cast<int>(pts.size());
    const int half = (n - 1) / 2;
    const int np2 = half + 1 + k1, np3 = k2 - k1 + 1;
    std::ofstream f(path);
    f << "four-digit section\n" << n << "\n" << np2 << "\n" << np3 << "\n"
      << n - (np2 + np3 - 1) + 1 << "\n";
    for (auto [u, v] : pts) f << fixed(u) << " " << fixed(v) << "\n";
}

inline void write_dat(const std::string& path, const Points& pts) {
    std::ofstream f(path);
    f << "four-digit section\n";
    for (auto [u, v] : pts) f << " " << fixed(u) << "  " << fixed(v) << "\n";
}

struct RibRow {
    double xflat, yle, yte, xvault, zvault, beta, washpiv, washin, rotz, rotzpiv;
};

// A LINE of the 2D drawing in sheet coordinates (y as passed to the writer).
struct Seg {
    double x1, y1, x2, y2;
    int colour;
};

class WingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m.console.open(dir.file("console.txt"));
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        dxfinit(m.dxf2d);
        m.xkf = 1;
        m.wscale = 1;
        m.wtype = "ds";
        m.sep_f1 = m.sep_f2 = m.sep_f3 = m.sep_f4 = m.sep_f5 = m.sep_f6 = 1;
        m.sewex_lat = 10;
        m.sewrib = 8;
        m.psize = 0.5;
        m.typm3(9) = 10;
    }

    // The rows as the design reader leaves them: chords, washin, row 0 mirrored, row nribs+1
    // one step beyond the tip. Every rib gets the same airfoil file, inlet and anchors.
    void set_ribs(const std::vector<RibRow>& rows, const std::string& airfoil = "a.txt") {
        Table2<double>& R = m.rib;
        const int n = static_cast<int>(rows.size());
        m.nribs = n;
        m.ncells = 2 * n - 2;
        for (int i = 1; i <= n; ++i) {
            const RibRow& r = rows[static_cast<std::size_t>(i - 1)];
            R(i, ribno) = i;
            R(i, xflat) = r.xflat;
            R(i, yle) = r.yle;
            R(i, yte) = r.yte;
            R(i, chord) = r.yte - r.yle;
            R(i, xvault) = r.xvault;
            R(i, zvault) = r.zvault;
            R(i, beta) = r.beta;
            R(i, washpiv) = r.washpiv;
            R(i, washin) = r.washin;
            R(i, rotz) = r.rotz;
            R(i, rotzpiv) = r.rotzpiv;
            R(i, ventini) = 2;
            R(i, ventfin) = 9;
            R(i, ventopen) = 1;
            R(i, nanchor) = 4;
            const double pct[6] = {10, 28, 50, 75, 0, 100};
            for (int k = 0; k < 6; ++k) R(i, anchpct + k) = pct[k];
            R(i, thickf) = 1;
            m.airfoil_file[i] = airfoil;
        }
        m.xrib1 = static_cast<float>(R(1, xflat));
        if (n >= 2) {
            for (int c = 1; c <= 300; ++c) R(n + 1, c) = R(n - 1, c);
            R(n + 1, xvault) = 2 * R(n, xvault) - R(n - 1, xvault);
            R(n + 1, zvault) = 2 * R(n, zvault) - R(n - 1, zvault);
            m.airfoil_file[n + 1] = m.airfoil_file[n - 1];
        }
        for (int c = 1; c <= 300; ++c) R(0, c) = R(1, c);
        R(0, xflat) = -R(1, xflat);
        R(0, xvault) = -R(1, xvault);
    }

    // Four ribs of an arched, tapered wing with washin, inclination and a centre cell.
    void small_wing() {
        set_ribs({{20, 0, 250, 19.9, 0.5, 2, 25, 0, 0, 50},
                  {120, 2, 245, 117, 12, 10, 25, -1, 0, 50},
                  {220, 8, 232, 210, 45, 25, 25, -2, 0, 50},
                  {300, 25, 200, 275, 95, 40, 25, -3, 0, 50}});
    }

    // The 2D drawing's lines so far, y turned back to the sheet's.
    std::vector<Seg> lines2d() {
        m.dxf2d.file.flush();
        const std::vector<std::string> r = dxftest::read_records(m.dxf2d.file.path());
        std::vector<Seg> out;
        for (std::size_t k = dxftest::header_records; k + 17 < r.size(); ++k) {
            if (r[k] != "LINE" || r[k + 1] != "8") continue;
            out.push_back({std::stod(r[k + 6]), -std::stod(r[k + 8]), std::stod(r[k + 10]),
                           -std::stod(r[k + 12]), std::stoi(r[k + 16])});
        }
        return out;
    }

    std::vector<Seg> lines2d(int colour) {
        std::vector<Seg> out;
        for (const Seg& s : lines2d())
            if (s.colour == colour) out.push_back(s);
        return out;
    }

    std::string console() {
        m.console.flush();
        return dxftest::read_bytes(m.console.path());
    }

    dxftest::TempDir dir;
    Model m;
};

// Whether a line from (x1, y1) to (x2, y2) in that colour is among the segments, either way
// round, to the drawing's four decimals.
inline bool has_line(const std::vector<Seg>& segs, double x1, double y1, double x2, double y2,
                     int colour) {
    const double e = 6e-5;
    auto near = [&](double a, double b) { return std::fabs(a - b) < e; };
    for (const Seg& s : segs) {
        if (s.colour != colour) continue;
        if (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) return true;
        if (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1)) return true;
    }
    return false;
}

}  // namespace cpw::wingtest
