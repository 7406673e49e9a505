// The longitudinal equilibrium of a small wing whose forces and moments can be checked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../dxf/audit.hpp"
#include "model/model.hpp"
#include "report/report.hpp"

namespace cpw {
namespace {

class Equilibrium : public ::testing::Test {
  protected:
    void SetUp() override {
        m.console.open(dir.file("console.txt"));
        m.nribs = 2;
        const double ribs[3][5] = {{0, 0, 0, 0, 0}, {0, 200, 50, 50, 0}, {20, 180, 450, 400, 0}};
        for (int i = 1; i <= 2; ++i) {
            m.rib(i, yle) = ribs[i][0];
            m.rib(i, yte) = ribs[i][1];
            m.rib(i, xflat) = ribs[i][2];
            m.rib(i, xvault) = ribs[i][3];
        }
        m.grav = 9.81;
        m.ro = 1.225;
        m.mu = 17.89;
        m.vflow = 10.0;
        m.alpha = 0.1;
        m.cl = 0.6;
        m.cle = 1.1;
        m.cd = 0.03;
        m.cde = 1.2;
        m.spilot = 0.5;
        m.cdp = 0.6;
        m.wmass = 5.0;
        m.pmass = 80.0;
        m.pdesp = 0.4;
        m.qlmass = 10.0;
        m.ycp = 0.6;
        m.zcp = 0.1;
        m.nrisers = 2;
        m.eq_area = 1;
        m.wcgy = 70.0;
        m.wcgz = 15.0;
        m.zkarab = 700.0;
        m.lmass = 1.2;
        m.lcgy = 80.0;
        m.lcgz = 300.0;
        m.larea = 0.25;
        m.cdlines = 1.1;
        // A riser webbing and one round line.
        m.ntypes = 2;
        m.ltsec[1] = "r";
        m.ltsec[2] = "c";
        m.lta(1) = 20.0;
        m.lta(2) = 1.2;
        m.nlmain = m.nltot = 2;
        m.corda(1, clev) = 1;
        m.corda(1, ctyplev + 1) = 1;
        m.corda(2, clev) = 2;
        m.corda(2, ctyplev + 2) = 2;
        m.lsurf(1) = 120000.0;
        m.lsurf(2) = 5000.0;
        m.lcdl(1) = 1.98;
        m.lcdl(2) = 1.2;
        m.ylmid(1) = 50.0;
        m.zlmid(1) = 600.0;
        m.ylmid(2) = 70.0;
        m.zlmid(2) = 300.0;
        m.yseg(1, 2) = 60.0;
        m.zseg(1, 2) = 500.0;
    }

    double weight() const { return (m.lmass + m.wmass + m.eqmql + m.pmass) * m.grav; }

    // Pitch moment about the centre of pressure with the pilot hanging at eqpy.
    double moment() const {
        const double phi = m.eqpitch, a = m.alpha, g = m.grav;
        const double hp = m.zkarab / 100 + std::cos(phi) * m.pdesp;
        auto mass_moment = [&](double mass, double y, double z) {
            return -mass * g * (std::cos(phi) * (m.ycp - y) + std::sin(phi) * (m.zcp - z));
        };
        return mass_moment(m.wmass, m.wcgy / 100, m.wcgz / 100) +
               mass_moment(m.lmass, m.lcgy / 100, m.lcgz / 100) +
               mass_moment(m.pmass, m.eqpy, hp) +
               m.eqdlines * (std::cos(a) * (m.zcp - m.eqzl) + std::sin(a) * (m.ycp - m.eqyl)) +
               m.eqdpilot * (std::cos(a) * (m.zcp - hp) + std::sin(a) * (m.ycp - m.eqpy));
    }

    dxftest::TempDir dir;
    Model m;
};

TEST_F(Equilibrium, CommonValuesByHand) {
    m.solve_method = 4;
    equilibrium(m);
    EXPECT_DOUBLE_EQ(m.eqmql, 0.04);
    EXPECT_DOUBLE_EQ(m.flat_area, 16.4);
    EXPECT_DOUBLE_EQ(m.proj_area, 14.6);
    EXPECT_DOUBLE_EQ(m.eqarea, 16.4);
    EXPECT_DOUBLE_EQ(m.flat_span, 9.0);
    EXPECT_DOUBLE_EQ(m.flat_ar, 81 / 16.4);
    EXPECT_DOUBLE_EQ(m.eqdpilot, 18.375);
    const double d1 = 10 * (1.98 * 0.5 * 1.225 * 10) * (120000 * static_cast<double>(1e-6f));
    const double d2 = 10 * (1.2 * 0.5 * 1.225 * 10) * (5000 * static_cast<double>(1e-6f));
    EXPECT_DOUBLE_EQ(m.ldrag(1), d1);
    EXPECT_DOUBLE_EQ(m.eqdlines, 2 * (d1 + d2));
    EXPECT_NEAR(m.eqzl, (600 * d1 + 300 * d2) / (d1 + d2) / 100, 1e-12);
    EXPECT_DOUBLE_EQ(m.eqweight, 86.24 * 9.81);
    EXPECT_NEAR(m.eqmass, 86.24, 1e-12);
    EXPECT_DOUBLE_EQ(m.eqry, 0.3);
    EXPECT_DOUBLE_EQ(m.eqrz, 2.5);
    EXPECT_NEAR(m.eqdcp, std::hypot(0.1, 0.05) * 1000, 1e-9);
    // Projected area on request.
    m.eq_area = 2;
    equilibrium(m);
    EXPECT_DOUBLE_EQ(m.eqarea, 14.6);
}

TEST_F(Equilibrium, ClosedFormCarriesTheWeight) {
    m.solve_method = 4;
    equilibrium(m);
    const double q = 0.5 * 1.225 * 100 * 16.4;
    const double lift = 0.6 * 1.1 * q, drag = 0.03 * 1.2 * q + m.eqdlines + m.eqdpilot;
    EXPECT_NEAR(m.eqgamma, std::atan(drag / lift), 1e-12);
    EXPECT_NEAR(m.eqgr, lift / drag, 1e-9);
    EXPECT_NEAR(m.eqpitch, m.eqgamma - 0.1, 1e-15);
    // The speed makes the lift, its own and the adjustment, carry the weight across the path.
    EXPECT_NEAR(m.eqlift + m.eqliftadj, weight() * std::cos(m.eqgamma), 1e-9);
    EXPECT_NEAR(m.eqliftadj / m.eqlift, 0.1, 1e-12);
    EXPECT_NEAR(m.eqdtotal, m.eqdrag + m.eqdragadj + m.eqdlines + m.eqdpilot, 1e-12);
}

TEST_F(Equilibrium, SelfConsistentMethodsBalanceAlongAndAcrossThePath) {
    struct Case {
        int method;
        double tol;   // relative
    };
    for (const Case c : {Case{6, 1e-12}, Case{5, 5e-3}}) {
        SCOPED_TRACE(c.method);
        m.solve_method = c.method;
        m.vflow = 10.0;
        equilibrium(m);
        const double w = weight();
        EXPECT_NEAR(m.eqlift + m.eqliftadj, w * std::cos(m.eqgamma), c.tol * w);
        EXPECT_NEAR(m.eqdtotal, w * std::sin(m.eqgamma), c.tol * w);
        EXPECT_GT(m.eqspeed, 5.0);
        EXPECT_LT(m.eqspeed, 15.0);
        EXPECT_EQ(m.eqwarn[5], 0);
    }
    // The speed scan leaves cde as given and the flow speed past its last step.
    EXPECT_EQ(m.cde, 1.2);
    EXPECT_GT(m.vflow, m.eqspeed);
}

TEST_F(Equilibrium, ScannedFactorsAgreeAtTheResult) {
    m.solve_method = 1;
    equilibrium(m);
    EXPECT_EQ(m.eqwarn[1], 0);
    EXPECT_NEAR(m.eqk1, m.eqk2, 0.02);
    EXPECT_NEAR(m.eqk, (m.eqk1 + m.eqk2) / 2, 1e-15);
    EXPECT_NEAR(m.eqlift + m.eqliftadj, weight() * std::cos(m.eqgamma), 1e-9);
}

TEST_F(Equilibrium, PilotPlaceBalancesThePitchForEveryMethod) {
    for (int method = 1; method <= 6; ++method) {
        SCOPED_TRACE(method);
        m.solve_method = method;
        m.vflow = 10.0;
        equilibrium(m);
        EXPECT_TRUE(std::isfinite(m.eqypilot));
        EXPECT_NEAR(moment(), 0.0, 1e-9);
        EXPECT_NEAR(m.eqpy, m.eqypilot - std::sin(m.eqpitch) * 0.4, 1e-12);
        EXPECT_GT(m.eqgamma, 0.0);
    }
}

TEST_F(Equilibrium, Guards) {
    // A wing far too small for the load: the speed scan ends at its top speed.
    m.solve_method = 5;
    m.pmass = 2000.0;
    equilibrium(m);
    EXPECT_EQ(m.eqwarn[5], 1);
    // No speed balances the weight: no speed, lines drag or angle to give, and the report says
    // so, rather than the first speed with no drag.
    EXPECT_TRUE(m.equnsolved);
    EXPECT_TRUE(std::isnan(m.eqspeed));
    EXPECT_TRUE(std::isnan(m.eqdlines));
    EXPECT_TRUE(std::isnan(m.eqgamma));

    // Too little lift for the extra-drag balance: method 2 warns.
    m.pmass = 80.0;
    m.solve_method = 2;
    m.vflow = 2.0;
    equilibrium(m);
    EXPECT_EQ(m.eqwarn[2], 1);
    m.vflow = 10.0;

    // No drag at all, no pilot: a level path, finite everywhere but in its glide ratio, which
    // has no value to give.
    for (int method : {4, 6}) {
        m.solve_method = method;
        m.cd = m.cdp = m.cdlines = 0.0;
        m.pmass = 0.0;
        m.alpha = 0.0;
        for (int i = 1; i <= 2; ++i) m.lsurf(i) = 0.0;
        m.larea = 0.0;
        equilibrium(m);
        EXPECT_EQ(m.eqgamma, 0.0) << method;
        for (double v : {m.eqspeed, m.eqypilot, m.eqyl, m.eqzl, m.eqcgy, m.eqdi})
            EXPECT_TRUE(std::isfinite(v)) << method;
        EXPECT_TRUE(std::isnan(m.eqgr)) << method;
    }

    // A method the solver does not know: the default one, with a word on the console.
    m.solve_method = 9;
    equilibrium(m);
    EXPECT_EQ(m.solve_method, 1);
    m.console.close();
    const std::vector<std::string> out = dxftest::read_records(dir.file("console.txt"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("method 1 used"), std::string::npos);
}

}  // namespace
}  // namespace cpw
