// Lightening holes: each outline closed, inside its shape's corners, touching every side, at its
// place on the rib; the holes of a rib lie inside its profile on both copies.

#include <string>

#include "rib_fixture.hpp"

namespace cpw::ribtest {

namespace {

class Holes : public RibsTest {
  protected:
    static constexpr double x0 = 1000, y0 = 500, c = 200;
    void SetUp() override {
        RibsTest::SetUp();
        m.rib(1, chord) = c;
    }
    // One hole on rib 1: type, reference point, width, height, angle, radius (% of chord).
    void hole(int type, double x, double y, double w, double h, double angle, double r) {
        m.hol(1, 1, hnhol) = 1;
        const double f[] = {x, y, w, h, angle, r};
        for (int k = 0; k < 6; ++k) m.hol(1, 1, hxpct + k) = f[k];
        m.hol(1, 1, htype) = type;
    }
    // The hole's outline back in the rib frame, in cm: the start of every line, then the end
    // of the last.
    std::vector<Pt> drawn() {
        std::vector<Pt> out;
        const std::vector<Ent> es = in_box("LINE", 3, -1e9, -1e9, 1e9, 1e9);
        for (const Ent& e : es) out.push_back({e.x1 - x0, y0 - e.y1});
        if (!es.empty()) out.push_back({es.back().x2 - x0, y0 - es.back().y2});
        return out;
    }
};

double cross(Pt a, Pt b, Pt p) {
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
           std::hypot(b.x - a.x, b.y - a.y);
}

// Every point on the inner side of every side of the convex polygon (either turning sense),
// and every side touched, to the drawing's four decimals.
void expect_inscribed(const std::vector<Pt>& pts, const std::vector<Pt>& corners) {
    const std::size_t n = corners.size();
    double turn = 0;
    for (std::size_t k = 0; k < n; ++k)
        turn += cross(corners[k], corners[(k + 1) % n], corners[(k + 2) % n]);
    const double sense = turn > 0 ? 1 : -1;
    for (std::size_t k = 0; k < n; ++k) {
        const Pt a = corners[k], b = corners[(k + 1) % n];
        double nearest = 1e300;
        for (const Pt& p : pts) {
            EXPECT_GE(sense * cross(a, b, p), -1e-4) << "side " << k << " at " << p.x << ", "
                                                     << p.y;
            nearest = std::min(nearest, std::fabs(cross(a, b, p)));
        }
        EXPECT_LT(nearest, 1e-4) << "side " << k << " not touched";
    }
}

}  // namespace

TEST_F(Holes, EllipseUprightWithItsSemiAxesAtItsCentre) {
    hole(1, 40, -2, 5, 3, 0, 1);
    rib_holes(m, 1, x0, y0, 3);
    const std::vector<Pt> p = drawn();
    ASSERT_EQ(p.size(), 40u);
    double xa = 1e9, xb = -1e9, ya = 1e9, yb = -1e9;
    for (const Pt& q : p) {
        xa = std::min(xa, q.x), xb = std::max(xb, q.x);
        ya = std::min(ya, q.y), yb = std::max(yb, q.y);
    }
    // 40 points round the ellipse, the first at the end of its first axis.
    EXPECT_NEAR(xa, 80 - 10, 0.04);
    EXPECT_NEAR(xb, 80 + 10, 1e-4);
    EXPECT_NEAR(ya, -4 - 6, 0.04);
    EXPECT_NEAR(yb, -4 + 6, 0.04);
}

TEST_F(Holes, RoundedTrianglesAndQuadrilateralsInscribedInTheirCorners) {
    auto at = [](double deg) {
        const double a = deg * 3.141592653589793 / 180;
        return Pt{std::cos(a), std::sin(a)};
    };
    const struct {
        int type;
        double w, angle;   // % of chord, degrees
        std::size_t points;
    } cases[] = {{3, 8, 0, 22}, {3, 8, 25, 22}, {3, -8, 25, 22}, {4, 8, 0, 29}, {4, -8, 0, 29},
                 {4, 8, 30, 29}, {4, -8, -15, 29}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + " w " + std::to_string(k.w) + " at " +
                     std::to_string(k.angle));
        fresh();
        hole(k.type, 40, -2, k.w, 6, k.angle, 1);
        rib_holes(m, 1, x0, y0, 3);
        const std::vector<Pt> pts = drawn();
        ASSERT_EQ(pts.size(), k.points);
        EXPECT_NEAR(pts.front().x, pts.back().x, 1e-9);
        EXPECT_NEAR(pts.front().y, pts.back().y, 1e-9);
        // Corners in cm: the first side |w| from P at the angle (mirrored for w < 0), the
        // second of height h, upright for the triangle, square to the first for the rest.
        const double s = k.w > 0 ? 1 : -1, b = std::fabs(k.w) * 2, h = 12;
        const Pt p{80, -4}, d = at(k.angle);
        const Pt pb{p.x + s * b * d.x, p.y + b * d.y};
        std::vector<Pt> corners;
        if (k.type == 3) {
            corners = {p, pb, {p.x, p.y + h}};
        } else {
            const Pt up{-s * h * d.y, h * d.x};
            corners = {p, pb, {pb.x + up.x, pb.y + up.y}, {p.x + up.x, p.y + up.y}};
        }
        expect_inscribed(pts, corners);
    }
}

TEST_F(Holes, OnlyKnownShapesOfSomeWidthAreDrawn) {
    for (const auto& [type, w] : {std::pair{3, 0.0}, {4, 0.0}, {2, 8.0}, {11, 8.0}}) {
        SCOPED_TRACE(type);
        fresh();
        hole(type, 40, -2, w, 6, 0, 1);
        rib_holes(m, 1, x0, y0, 3);
        EXPECT_TRUE(drawn().empty());
    }
}

TEST_F(Holes, ATriangleTurnedBackOnItselfStillEnds) {
    // Its first corner does not turn at all: one point there, no endless arc.
    hole(3, 40, -2, 8, 6, -90, 1);
    rib_holes(m, 1, x0, y0, 3);
    EXPECT_LT(drawn().size(), 200u);
}

TEST_F(RibsTest, HolesInsideTheProfileOnBothCopies) {
    build();
    const double f[][7] = {
        {1, 20, 1, 4, 3, 0, 1}, {3, 38, -2, 8, 6, 10, 1}, {4, 70, -1, -8, 3, 5, 0.8}};
    for (int h = 1; h <= 3; ++h) {
        m.hol(2, h, hnhol) = 3;
        for (int k = 0; k < 6; ++k) m.hol(2, h, hxpct + k) = f[h - 1][k + 1];
        m.hol(2, h, htype) = f[h - 1][0];
    }
    ribs_first(m);
    ribs_cut(m);
    const Pt o = origin(2), oc = cut_origin(2);
    const std::vector<Pt> profile = contour(2, kprof, o);
    // Copy 1: the cutting outline and the washin copy are the other lines of colour 3.
    std::vector<Ent> holes;
    for (const Ent& e : rib_lines(3, o))
        if (inside(profile, {e.x1, e.y1}) && inside(profile, {e.x2, e.y2})) holes.push_back(e);
    EXPECT_EQ(holes.size(), 39u + 21 + 28);
    // Copy 2: the same lines, in the laser's colour, beside the cutting outline.
    std::vector<Ent> cut;
    for (const Ent& e : rib_lines(1, oc))
        if (inside(contour(2, kprof, oc), {e.x1, e.y1})) cut.push_back(e);
    ASSERT_EQ(cut.size(), holes.size());
    for (std::size_t k = 0; k < cut.size(); ++k) {
        EXPECT_NEAR(cut[k].x1 - holes[k].x1, oc.x - o.x, 1e-4);
        EXPECT_NEAR(cut[k].y2, holes[k].y2, 1e-4);
    }
    EXPECT_TRUE(closed_loops(holes));
}

}  // namespace cpw::ribtest
