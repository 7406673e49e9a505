#pragma once
// The small synthetic wing of the wing tests with its ribs placed, ready for the rib-pattern
// phases, and the drawing's cutting marks read back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../wing/fixture.hpp"
#include "ribs/ribs.hpp"

namespace cpw::ribstest {

using wingtest::four_digit;
using wingtest::has_line;
using wingtest::Points;
using wingtest::Seg;

// A POINT of the 2D drawing in sheet coordinates (y as passed to the writer).
struct Mark {
    double x, y;
    int colour;
};

class RibPatternTest : public wingtest::WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        here = std::make_unique<testing::InDir>(dir.path);
        wingtest::write_txt("a.txt", four_digit(30), 3, 9);
        m.typm4(1) = 1;                     // cutting marks as POINTs
        m.typm4(4) = 1;                     // inlet ends: two marks
        m.typm5(4) = 6;                     // mm
        m.typm6(4) = 2;
        m.typm4(5) = 2;                     // anchors: three marks on the normal
        m.typm5(5) = 10;                    // mm, turned into cm by the first computations
        m.typm6(5) = 5;
        m.typm6(9) = 30;
    }

    // The small wing on one airfoil, as read; then placed in 3D.
    void design(const std::string& airfoil = "a.txt") {
        small_wing();
        for (int i = 0; i <= m.nribs + 1; ++i) m.airfoil_file[i] = airfoil;
    }
    void wing(const std::string& airfoil = "a.txt") {
        design(airfoil);
        place();
    }
    void place() {
        first_computations(m);
        ribs3d(m);
    }

    // The 2D drawing empty again after its header.
    void fresh() {
        m.dxf2d.file.close();
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        dxfinit(m.dxf2d);
    }

    std::vector<Mark> marks2d() {
        m.dxf2d.file.flush();
        const std::vector<std::string> r = dxftest::read_records(m.dxf2d.file.path());
        std::vector<Mark> out;
        for (std::size_t k = dxftest::header_records; k + 13 < r.size(); ++k) {
            if (r[k] != "POINT" || r[k + 1] != "8") continue;
            out.push_back({std::stod(r[k + 6]), -std::stod(r[k + 8]), std::stoi(r[k + 12])});
        }
        return out;
    }

    std::vector<Mark> marks2d(int colour) {
        std::vector<Mark> out;
        for (const Mark& p : marks2d())
            if (p.colour == colour) out.push_back(p);
        return out;
    }

    // Profile point j of stage k of rib i.
    double u(int i, int j, int k = kprof) const { return m.u(i, j, k); }
    double v(int i, int j, int k = kprof) const { return m.v(i, j, k); }

    std::unique_ptr<testing::InDir> here;
};

// Whether a mark of that colour lies within tol of (x, y).
inline bool has_mark(const std::vector<Mark>& marks, double x, double y, int colour,
                     double tol = 0.006) {
    for (const Mark& p : marks)
        if (p.colour == colour && std::fabs(p.x - x) < tol && std::fabs(p.y - y) < tol)
            return true;
    return false;
}

}  // namespace cpw::ribstest
