#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

struct Mark {
    double u, v;  // in piece coordinates
};

class RegularMarks : public PieceTest {
  protected:
    // Lays a piece into row ipan, measures it and marks it at the origin (100, 500).
    void piece(const std::vector<std::pair<double, double>>& side1,
               const std::vector<std::pair<double, double>>& side2) {
        set_kind(ipan, kind_seam1, side1);
        set_kind(ipan, kind_seam2, side2);
        npts = static_cast<int>(side1.size());
        llarlr(ipan, isurf, ipiece, npts, m.uf, m.vf, m.llarl, m.llarr);
    }
    void mark(double xinil, double xinir, double dmarks = 10.0) {
        xmarksi(m, ipan, isurf, ipiece, npts, m.uf, m.vf, xinil, xinir, m.xfinl, m.xfinr, dmarks,
                m.llarl, m.llarr, 100.0, 500.0, psize, 0.5, 1.0);
    }
    // Each mark is a drawn circle on copy 1 and a cutting point on copy 2, at the same place.
    void expect_marks(const std::vector<Mark>& want) {
        const std::vector<Entity> e = take();
        ASSERT_EQ(e.size(), 2 * want.size());
        for (std::size_t k = 0; k < want.size(); ++k) {
            const Entity& c1 = e[2 * k];
            const Entity& c2 = e[2 * k + 1];
            EXPECT_EQ(c1.type, "CIRCLE") << k;
            EXPECT_EQ(c1.colour, 3) << k;
            EXPECT_NEAR(c1.r, 0.5, 1e-3);
            EXPECT_TRUE(near(c1.x1, 100.0 + want[k].u, mark_tol) &&
                        near(c1.y1, want[k].v - 500.0, mark_tol))
                << "mark " << k << " at " << c1.x1 - 100.0 << " " << c1.y1 + 500.0;
            EXPECT_EQ(c2.type, "POINT") << k;
            EXPECT_EQ(c2.colour, 7) << k;
            EXPECT_NEAR(c2.x1, 2620.0 + want[k].u, mark_tol) << k;
            EXPECT_NEAR(c2.y1, want[k].v - 500.0, mark_tol) << k;
        }
    }

    int ipan = 5;
    int isurf = 1;
    int ipiece = 1;
    int npts = 0;
    double psize = 0.0;
};

}  // namespace

// A segment whose squared sides pow(d, 2) rounds apart from d * d: the seam measures the same
// in every build, the correctly rounded length.
TEST_F(RegularMarks, SeamLengthDoesNotDependOnTheBuild) {
    const double du = 0x1.b8bed9e7a0fa4p+0, dv = -0x1.3c6652908f808p-1;
    piece({{0, 0}, {du, dv}}, {{0, 0}, {dv, du}});
    const double exact = std::sqrt(du * du + dv * dv);
    EXPECT_EQ(m.llarl(5, 1, 1), exact);
    EXPECT_EQ(m.llarr(5, 1, 1), exact);
}

TEST_F(RegularMarks, SpacingRunsOnAcrossThePiecesOfAPanel) {
    // Piece 1: side 1 is 5 + 30 = 35 long, side 2 is 25 long.
    piece({{0, 0}, {3, 4}, {3, 34}}, {{50, 0}, {50, 12}, {50, 25}});
    EXPECT_EQ(m.llarl(5, 1, 1), 35.0);
    EXPECT_EQ(m.llarr(5, 1, 1), 25.0);
    mark(0.0, 0.0);
    // The position at 0 is the trailing-edge point and is not drawn; the marks sit 10, 20, 30
    // along the line, set 0.5 off it.
    expect_marks({{2.5, 9}, {2.5, 19}, {2.5, 29}, {50.5, 10}, {50.5, 20}});
    EXPECT_EQ(m.xfinl(5, 1, 1), 5.0);
    EXPECT_EQ(m.xfinr(5, 1, 1), 5.0);
    EXPECT_EQ(psize, 5.0 * static_cast<double>(0.1f));

    // Piece 2 starts where piece 1 left off: side 1 is 12 + 10 long, side 2 only 3, so no
    // position falls on side 2 and its spacing runs on by the piece's length.
    ipiece = 2;
    piece({{3, 0}, {3, 12}, {11, 18}}, {{50, 0}, {50, 3}, {50, 3}});
    mark(m.xfinl(5, 1, 1), m.xfinr(5, 1, 1));
    // At 15: 3 along the segment (8, 6), then set off across it.
    expect_marks({{2.5, 5}, {5.4 - 0.3, 13.8 + 0.4}});
    EXPECT_DOUBLE_EQ(m.xfinl(5, 1, 2), 3.0);
    EXPECT_DOUBLE_EQ(m.xfinr(5, 1, 2), 2.0);

    // Piece 3: side 2's next mark lies 2 from the cut, 10 after the last one drawn on piece 1.
    ipiece = 3;
    piece({{3, 0}, {3, 10}}, {{50, 0}, {50, 10}});
    mark(m.xfinl(5, 1, 2), m.xfinr(5, 1, 2));
    expect_marks({{2.5, 3}, {50.5, 2}});
    EXPECT_DOUBLE_EQ(m.xfinl(5, 1, 3), 3.0);
    EXPECT_DOUBLE_EQ(m.xfinr(5, 1, 3), 2.0);
}

TEST_F(RegularMarks, LowerSurfaceMeasuresFromTheLastPoint) {
    isurf = 2;
    // Side 1 ends with a 5-long segment (4, 3) at its trailing-edge end; side 2 is straight.
    piece({{0, 0}, {0, 20}, {4, 23}}, {{50, 0}, {50, 10}, {50, 25}});
    mark(3.0, 0.0);
    expect_marks({{1.6 - 0.3, 21.2 + 0.4}, {-0.5, 12}, {-0.5, 2}, {50.5, 15}, {50.5, 5}});
    EXPECT_DOUBLE_EQ(m.xfinl(5, 2, 1), 8.0);
    EXPECT_DOUBLE_EQ(m.xfinr(5, 2, 1), 5.0);
}

TEST_F(RegularMarks, StartOffsetsAndLimits) {
    const struct {
        int piece;
        double start;
        double length;
        int drawn;       // marks drawn on each side
        double carry;
    } cases[] = {
        {1, 0.0, 5.0, 0, 5.0},         // only the hidden position at the trailing edge
        {1, 0.0099, 5.0, 0, 5.0099},   // still the trailing edge
        {1, 0.01, 5.0, 1, 5.01},
        {2, 0.005, 5.0, 1, 5.005},     // just past a cut: the rib has this one too
        {1, 0.0, 10.0, 1, 10.0},       // a position equal to the length is drawn
        {1, -3.0, 25.0, 2, 2.0},       // 7 and 17
        {1, 8.0, 5.0, 0, 3.0},         // shorter than its start: the next piece starts at 3
        {1, -3.0, 5.0, 0, 2.0},        // no position on it: the next one, 7, lies 2 beyond
        {1, 0.0, 1000.0, 60, 10.0},    // sixty marks at most, the last at 600; the spacing
                                       // still runs on to the end
    };
    for (const auto& c : cases) {
        ipiece = c.piece;
        piece({{0, 0}, {0, c.length}}, {{50, 0}, {50, c.length}});
        mark(c.start, c.start);
        EXPECT_EQ(take().size(), static_cast<std::size_t>(4 * c.drawn)) << c.start << " " << c.length;
        EXPECT_NEAR(m.xfinl(5, 1, c.piece), c.carry, 1e-12) << c.start << " " << c.length;
        EXPECT_NEAR(m.xfinr(5, 1, c.piece), c.carry, 1e-12) << c.start << " " << c.length;
    }
}

TEST_F(RegularMarks, EachSideStopsWhereTheRibSewnToItDoes) {
    // Side 1 is sewn to rib 5, side 2 to rib 6; their counts hold across the panel's pieces.
    m.nregmarks(5, 1) = 3;
    m.nregmarks(6, 1) = 1;
    piece({{0, 0}, {0, 25}}, {{50, 0}, {50, 25}});
    mark(0.0, 0.0);
    expect_marks({{-0.5, 10}, {-0.5, 20}, {50.5, 10}});
    ipiece = 2;
    piece({{0, 0}, {0, 25}}, {{50, 0}, {50, 25}});
    mark(m.xfinl(5, 1, 1), m.xfinr(5, 1, 1));
    expect_marks({{-0.5, 5}});
    EXPECT_EQ(m.nfinl(5, 1, 2), 3);
    EXPECT_EQ(m.nfinr(5, 1, 2), 1);
    // The spacing runs on all the same.
    EXPECT_DOUBLE_EQ(m.xfinl(5, 1, 2), 10.0);
}

TEST_F(RegularMarks, MarkOnAnInnerPointGoesOnTheSegmentStartingThereOnly) {
    piece({{0, 0}, {0, 10}, {0, 10}, {6, 18}}, {{50, 0}, {50, 5}, {50, 5}, {50, 5}});
    mark(10.0, 1.0);
    // At 10 beside the segment (6, 8) that starts there, past the one of zero length; at 20 on
    // its end.
    expect_marks({{-0.4, 10.3}, {5.6, 18.3}, {50.5, 1}});
}

TEST_F(RegularMarks, OtherSurfaceCodeDoesNothing) {
    piece({{0, 0}, {0, 30}}, {{50, 0}, {50, 30}});
    m.xfinl(5, 3, 1) = 7.0;
    isurf = 3;
    mark(0.0, 0.0);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m.xfinl(5, 3, 1), 7.0);
}

}  // namespace cpw::piecetest
