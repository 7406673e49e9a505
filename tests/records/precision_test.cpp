// Built optimised whatever the build type (see CMakeLists.txt): single-precision roundings must
// survive the optimiser, or the release program writes other lengths than the debug one.
#include <gtest/gtest.h>

#include <cmath>

#include "records/precision.hpp"

namespace {

struct P2 {
    double u, v;
};

bool single(double x) { return x == static_cast<double>(static_cast<float>(x)); }

// The end of a partial middle rib's line: set off from its first point by its length towards
// the cut, both coordinates rounded as the rib's own cut point is.
[[gnu::noinline]] P2 line_end(P2 mp, P2 kp, double len) {
    const double du = kp.u - mp.u, dv = kp.v - mp.v;
    const double dk = std::hypot(du, dv);
    return P2{cpw::to_single(mp.u + len * du / dk), cpw::to_single(mp.v + len * dv / dk)};
}

// The same pair through named single-precision values, as the anchor and mark code holds them.
[[gnu::noinline]] P2 scaled_pair(double a, double b, double c) {
    const float fa = static_cast<float>(a * c), fb = static_cast<float>(b * c);
    return P2{fa, fb};
}

TEST(SinglePrecision, PairsStayRoundedInAnOptimisedBuild) {
    // Through volatiles, so that the compiler cannot work the results out beforehand.
    volatile double u0 = 2103.212345678, v0 = 87.654321987, du = 17.123456789, dv = -3.98765432;
    volatile double len = 10.1234567891;
    const P2 e = line_end({u0, v0}, {u0 + du, v0 + dv}, len);
    EXPECT_TRUE(single(e.u)) << e.u;
    EXPECT_TRUE(single(e.v)) << e.v;
    EXPECT_NE(e.u, static_cast<double>(u0) + len * du / std::hypot(du, dv));   // it was rounded

    const P2 s = scaled_pair(u0, v0, len);
    EXPECT_TRUE(single(s.u)) << s.u;
    EXPECT_TRUE(single(s.v)) << s.v;
}

}  // namespace
