#include <gtest/gtest.h>

#include <cmath>

#include "geometry/geometry.hpp"

namespace cpw {

namespace {

// Only the tables xyzt touches, at full size so the indices are those of a run.
struct Tables {
    Table3<double> u{"u", {{0, 100}, {1, 1}, {1, 1}}};
    Table3<double> v{"v", {{0, 100}, {1, 1}, {1, 1}}};
    Table3<double> w{"w", {{0, 100}, {1, 1}, {1, 1}}};
    Table2<double> rib{"rib", {{0, 100}, {1, 500}}};
    Table2<int> np{"np", {{0, 100}, {1, 6}}};
    Table3<double> ua{"u_aux", {{0, 100}, {1, 500}, {1, 10}}};
    Table3<double> va{"v_aux", {{0, 100}, {1, 500}, {1, 10}}};
    Table3<double> wa{"w_aux", {{0, 100}, {1, 500}, {1, 10}}};

    void place(int i, int j, double u1, double v1, double w1 = 0.0) {
        ua(i, j, kain) = u1;
        va(i, j, kain) = v1;
        wa(i, j, kain) = w1;
        xyzt(i, j, u, v, w, rib, np, ua, va, wa);
    }
    void set_rib(int i, double yl, double ch, double xv, double zv, double wash, double wpiv,
                 double rz, double rzpiv, double b) {
        rib(i, yle) = yl;
        rib(i, chord) = ch;
        rib(i, xvault) = xv;
        rib(i, zvault) = zv;
        rib(i, washin) = wash;
        rib(i, washpiv) = wpiv;
        rib(i, rotz) = rz;
        rib(i, rotzpiv) = rzpiv;
        rib(i, beta) = b;
    }
};

// Rounded to six decimals, as the worked case prints them.
double six(double x) { return std::round(x * 1e6) / 1e6; }

}  // namespace

TEST(Xyzt, WorkedCase) {
    Tables t;
    t.set_rib(7, 10, 200, 300, 50, 5, 25, 2, 50, 10);
    t.place(7, 33, 150, 10, 123.0);  // the stage-1 w_aux has no effect
    EXPECT_EQ(six(t.ua(7, 33, kawash)), 150.491027);
    EXPECT_EQ(six(t.va(7, 33, kawash)), 1.246373);
    EXPECT_EQ(t.wa(7, 33, kawash), 0.0);
    EXPECT_EQ(six(t.ua(7, 33, karotz)), 150.460269);
    EXPECT_EQ(six(t.wa(7, 33, karotz)), -1.762111);
    EXPECT_EQ(six(t.wa(7, 33, kabeta)), 1.518911);
    EXPECT_EQ(six(t.va(7, 33, kabeta)), 1.533425);
    EXPECT_EQ(six(t.wa(7, 33, kawing)), 298.481089);  // x
    EXPECT_EQ(six(t.ua(7, 33, kawing)), 160.460269);  // y
    EXPECT_EQ(six(t.va(7, 33, kawing)), 48.466575);   // z

    const double x = t.wa(7, 33, kawing), y = t.ua(7, 33, kawing), z = t.va(7, 33, kawing);
    t.place(7, 33, 150, 10, -5.0);
    EXPECT_EQ(t.wa(7, 33, kawing), x);
    EXPECT_EQ(t.ua(7, 33, kawing), y);
    EXPECT_EQ(t.va(7, 33, kawing), z);
    // Nothing but entry (7, 33) is written.
    EXPECT_EQ(t.ua(7, 32, kawing), 0.0);
    EXPECT_EQ(t.ua(6, 33, kawing), 0.0);
}

TEST(Xyzt, NoAnglesIsATranslation) {
    Tables t;
    t.set_rib(0, 12.5, 180, -40, 7, 0, 25, 0, 50, 0);
    t.place(0, 1, 99.1, -3.2);
    EXPECT_EQ(t.wa(0, 1, kawing), -40.0);
    EXPECT_NEAR(t.ua(0, 1, kawing), 12.5 + 99.1, 1e-12);
    EXPECT_NEAR(t.va(0, 1, kawing), 7 + 3.2, 1e-12);
}

TEST(Xyzt, PivotsAndSenses) {
    Tables t;
    // A point on the washin pivot stays put whatever the washin.
    t.set_rib(3, 0, 200, 0, 0, 17, 25, 0, 50, 0);
    t.place(3, 1, 50, 0);
    EXPECT_EQ(t.ua(3, 1, kawash), 50.0);
    EXPECT_EQ(t.va(3, 1, kawash), 0.0);
    // Positive washin lowers a point behind the pivot.
    t.place(3, 2, 150, 0);
    EXPECT_LT(t.va(3, 2, kawash), 0.0);
    EXPECT_GT(t.va(3, 2, kawing), 0.0);  // z positive down

    // A point on the plan-rotation pivot gets no span offset; one behind it moves inwards.
    t.set_rib(4, 0, 200, 300, 0, 0, 25, 8, 40, 0);
    t.place(4, 1, 80, 0);
    EXPECT_EQ(t.wa(4, 1, karotz), 0.0);
    t.place(4, 2, 180, 0);
    EXPECT_NEAR(t.wa(4, 2, kawing), 300 - 100 * std::sin(8 * 3.141592653589793 / 180), 1e-12);

    // Positive beta tilts the upper side outwards.
    t.set_rib(5, 0, 200, 300, 50, 0, 25, 0, 50, 30);
    t.place(5, 1, 0, 10);
    EXPECT_NEAR(t.wa(5, 1, kawing), 300 + 10 * 0.5, 1e-12);
    EXPECT_NEAR(t.va(5, 1, kawing), 50 - 10 * std::cos(3.141592653589793 / 6), 1e-12);
}

}  // namespace cpw
