#pragma once
// The small synthetic wing of the wing tests, its ribs placed in 3D, ready for the rib passes;
// the 2D drawing read back entity by entity in sheet coordinates (y as passed to the writers).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../wing/fixture.hpp"
#include "ribs/ribs.hpp"

namespace cpw::ribtest {

struct Ent {
    std::string type;
    std::string layer;
    int colour = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, h = 0;
    std::string text;
};

struct Pt {
    double x, y;
};

// The entities of a 2D drawing after its header, in sheet coordinates (y as passed to the
// writers).
inline std::vector<Ent> entities_of(const std::string& path) {
    const std::vector<std::string> r = dxftest::read_records(path);
    std::vector<Ent> out;
    std::size_t k = dxftest::header_records;
    while (k < r.size()) {
        Ent e;
        e.type = r[k++];
        if (e.type == "ENDSEC") break;
        while (k + 1 < r.size()) {
            const int code = std::stoi(r[k]);
            if (code == 0) {
                ++k;
                break;
            }
            const std::string& val = r[k + 1];
            switch (code) {
                case 1: e.text = val; break;
                case 8: e.layer = val.substr(0, val.find_last_not_of(' ') + 1); break;
                case 10: e.x1 = std::stod(val); break;
                case 20: e.y1 = -std::stod(val); break;
                case 11: e.x2 = std::stod(val); break;
                case 21: e.y2 = -std::stod(val); break;
                case 40: e.h = std::stod(val); break;
                case 62: e.colour = std::stoi(val); break;
                default: break;
            }
            k += 2;
        }
        out.push_back(e);
    }
    return out;
}


inline double seg_dist(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Whether p lies inside the closed polygon.
inline bool inside(const std::vector<Pt>& poly, Pt p) {
    bool in = false;
    for (std::size_t j = 0, k = poly.size() - 1; j < poly.size(); k = j++) {
        const Pt a = poly[j], b = poly[k];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Whether the lines make closed loops only: every end, to the drawing's decimals, shared by an
// even number of lines, and at least one line.
inline bool closed_loops(const std::vector<Ent>& lines) {
    std::map<std::pair<long, long>, int> degree;
    for (const Ent& e : lines) {
        const auto a = std::make_pair(std::lround(e.x1 * 1e3), std::lround(e.y1 * 1e3));
        const auto b = std::make_pair(std::lround(e.x2 * 1e3), std::lround(e.y2 * 1e3));
        if (a == b) continue;
        ++degree[a];
        ++degree[b];
    }
    if (degree.empty()) return false;
    for (const auto& [p, d] : degree)
        if (d % 2 != 0) return false;
    return true;
}

class RibsTest : public wingtest::WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        here = std::make_unique<testing::InDir>(dir.path);
        wingtest::write_txt("a.txt", wingtest::four_digit(30), 3, 9);
        // A layout scale other than 1 shows every region offset that forgets it.
        m.xkf = 1.5;
        m.typm4(1) = 1;   // cutting marks as points
        m.typm6(9) = 8;   // dot step of the rib numbers, mm
        m.sep_f5 = 2;     // rows far enough apart to tell the pieces of each
    }

    // The four ribs of the small wing, placed in 3D, of the given wing type.
    void build(const std::string& wtype = "ds") {
        m.wtype = wtype;
        small_wing();
        m.rib(3, vdispl) = 4;
        first_computations(m);
        ribs3d(m);
    }

    // The 2D drawing again empty after its header, for the next case of a table.
    void fresh() {
        m.dxf2d.file.close();
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        dxfinit(m.dxf2d);
    }

    // The grid place of rib i in the region starting at region_x * xkf.
    Pt origin(int i, double region_x = 700) const {
        const int c = (i - 1) / 6, r = (i - 1) - 6 * c;
        return {region_x * m.xkf + static_cast<double>(static_cast<float>(c) * m.ribpitchx),
                100 * m.xkf + static_cast<double>(static_cast<float>(r) * m.ribpitchy)};
    }
    Pt cut_origin(int i) const {
        const Pt p = origin(i);
        return {p.x + 2530 * m.xkf, p.y};
    }

    // Rib i's stage-k contour as drawn at origin o.
    std::vector<Pt> contour(int i, int k, Pt o) const {
        std::vector<Pt> out;
        for (int j = 1; j <= m.np(i, np_total); ++j)
            out.push_back({o.x + m.u(i, j, k), o.y - m.v(i, j, k)});
        return out;
    }

    // Everything drawn so far.
    std::vector<Ent> entities() {
        m.dxf2d.file.flush();
        return entities_of(m.dxf2d.file.path());
    }

    // The entities of a type and colour (any for -1) whose first point lies in the box.
    std::vector<Ent> in_box(const std::string& type, int colour, double xa, double ya, double xb,
                            double yb) {
        std::vector<Ent> out;
        for (const Ent& e : entities())
            if (e.type == type && (colour < 0 || e.colour == colour) && xa <= e.x1 && e.x1 <= xb && ya <= e.y1 &&
                e.y1 <= yb)
                out.push_back(e);
        return out;
    }
    // The entities of a colour drawn for the rib at o, not for the middle rib above it.
    std::vector<Ent> rib_lines(int colour, Pt o, const std::string& type = "LINE") {
        return in_box(type, colour, o.x - 5, o.y - 60, o.x + 400, o.y + 60);
    }

    std::unique_ptr<testing::InDir> here;
};

}  // namespace cpw::ribtest
