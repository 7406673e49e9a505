// Regular marks on the ribs and seam-end marks on the panels: in the example runs read back from
// the drawing, a workshop's alignment of every panel side on its rib; on the small wing the
// rules of the rib marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "../dxf/fixture.hpp"
#include "driver/driver.hpp"
#include "fixture.hpp"
#include "rib_fixture.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

// A CIRCLE or POINT of the 2D drawing in sheet coordinates (y as passed to the writers).
struct Dot {
    std::string type;
    std::string layer;
    int colour = 0;
    double x = 0, y = 0;
};

std::vector<Dot> dots_of(const std::string& path) {
    std::vector<Dot> out;
    for (const ribtest::Ent& e : ribtest::entities_of(path))
        if (e.type == "CIRCLE" || e.type == "POINT") out.push_back({e.type, e.layer, e.colour, e.x1, e.y1});
    return out;
}

// A polyline as drawn at a place, walked from its first point.
struct Walk {
    std::vector<double> x, y;

    // The nearest foot of p on a segment (the perpendicular inside it): distance, arc length
    // of the foot from the first point and the side (+1 to the left of the walk).
    bool foot(double px, double py, double& dist, double& along, double& side) const {
        dist = std::numeric_limits<double>::infinity();
        double s = 0;
        for (std::size_t k = 0; k + 1 < x.size(); ++k) {
            const double dx = x[k + 1] - x[k], dy = y[k + 1] - y[k], l = std::hypot(dx, dy);
            if (l > 0) {
                const double t = ((px - x[k]) * dx + (py - y[k]) * dy) / (l * l);
                if (t >= -1e-9 && t <= 1 + 1e-9) {
                    const double c = (dx * (py - y[k]) - dy * (px - x[k])) / l;
                    if (std::fabs(c) < dist) {
                        dist = std::fabs(c);
                        along = s + t * l;
                        side = c > 0 ? 1 : -1;
                    }
                }
            }
            s += l;
        }
        return dist < std::numeric_limits<double>::infinity();
    }
    double length() const {
        double s = 0;
        for (std::size_t k = 0; k + 1 < x.size(); ++k) s += std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]);
        return s;
    }
};

// Points from..to (either way) of a stage of row i, drawn at (x0, y0).
Walk walk(const Model& m, int i, int stage, int from, int to, double x0, double y0) {
    Walk w;
    const int dir = to >= from ? 1 : -1;
    for (int j = from;; j += dir) {
        w.x.push_back(x0 + m.u(i, j, stage));
        w.y.push_back(y0 - m.v(i, j, stage));
        if (j == to) break;
    }
    return w;
}

bool has_dot(const std::vector<Dot>& dots, const std::string& type, int colour, double x,
             double y, double tol) {
    return std::any_of(dots.begin(), dots.end(), [&](const Dot& d) {
        return d.type == type && d.colour == colour && std::fabs(d.x - x) <= tol &&
               std::fabs(d.y - y) <= tol;
    });
}

// A panel piece: contour points j1..j2 (from the trailing-edge end) of panel p, gaps piece_gaps
// up from the panel's place.
struct Piece {
    int p;
    bool lower;
    int j1, j2;
    int gaps;
};

// The pieces of every panel as its cell's 3D-shaping group cuts them.
std::vector<Piece> pieces_of(const Model& m) {
    std::vector<Piece> out;
    for (int p = first_drawn_panel(m); p <= m.nribs - 1; ++p) {
        const pan::Group grp = pan::group_of(m, p + 1);
        const pan::Contour c = pan::contour_of(m, p);
        std::vector<int> cuts{1};
        if (grp.up >= 1) cuts.push_back(grp.c1);
        if (grp.up == 2) cuts.push_back(grp.c2);
        cuts.push_back(c.b);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            out.push_back({p, false, cuts[k], cuts[k + 1], static_cast<int>(k)});
        if (m.wtype == "ss") continue;
        if (grp.low == 1) {
            out.push_back({p, true, c.n, grp.cl, 1});
            out.push_back({p, true, grp.cl, c.e, 0});
        } else {
            out.push_back({p, true, c.n, c.e, 0});
        }
    }
    return out;
}

// One line a regular mark may sit beside: a rib's run or a panel side of a piece, drawn at its
// place, with the contour length from the trailing edge to its start.
struct Seam {
    int rib;        // the rib it is sewn to (or is)
    int surface;
    bool is_rib;
    Walk w;
    double base;
    double shift;   // of the cutting copy
    std::vector<double> along;   // the marks found beside it, from the trailing edge
};

// Every example run with its drawn marks as circles, so that the drawing tells each apart.
TEST(RibMarksExamples, EveryRibAndEachPanelSideSewnToItCarryTheSameMarks) {
    for (const char* name : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s, name);
        // Drawn marks as circles, cutting marks as points, whatever the example draws.
        const std::string d = std::regex_replace(testing::slurp(s / "canopywrights.txt"),
                                                 std::regex("\npoint +[12]  5\\.0  0\\.0  [12] "),
                                                 "\npoint   2  5.0  0.0  1 ");
        ASSERT_NE(d.find("\npoint   2  5.0  0.0  1 "), std::string::npos);
        testing::spit(s / "canopywrights.txt", d);

        Model m;
        m.console.open((s.root() / "console.txt").string());
        {
            testing::InDir here(s.dir());
            ASSERT_EQ(run(m), 0);
        }
        const std::vector<Dot> dots = dots_of((s / "canopywrights.dxf").string());
        ASSERT_EQ(m.shaping3d, 1);
        const double tol = 0.01;   // 0.1 mm, as the drawing's two decimals allow
        const bool lower_ribs = m.wtype == "ds" || m.wtype == "pc";
        const int i0 = first_drawn_panel(m);
        const std::vector<Piece> pieces = pieces_of(m);

        std::vector<Seam> seams;
        for (int i = 1; i <= m.nribs; ++i) {
            const int c = (i - 1) / 6, r = (i - 1) - 6 * c;
            const double x0 = 700 * m.xkf + static_cast<float>(c) * m.ribpitchx;
            const double y0 = 100 * m.xkf + static_cast<float>(r) * m.ribpitchy;
            const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
            seams.push_back({i, 1, true, walk(m, i, kprof, 1, b, x0, y0), 0, 2530 * m.xkf, {}});
            if (lower_ribs)
                seams.push_back({i, 2, true, walk(m, i, kprof, m.np(i, np_total), e, x0, y0), 0,
                                 2530 * m.xkf, {}});
        }
        for (const Piece& pc : pieces) {
            const pan::Place at = pan::panel_place(m, pc.p, pc.lower);
            const double y0 = at.y - pc.gaps * m.piece_gap;
            const int start = pc.lower ? m.np(pc.p, np_total) : 1;
            for (int side : {1, 2}) {
                const int k = side == 1 ? kseaml : kseamr;
                const double base = start == pc.j1 ? 0 : walk(m, pc.p, k, start, pc.j1, 0, 0).length();
                seams.push_back({side == 1 ? std::max(pc.p, 1) : pc.p + 1, pc.lower ? 2 : 1, false,
                                 walk(m, pc.p, k, pc.j1, pc.j2, at.x, y0), base, 2520 * m.xkf,
                                 {}});
            }
        }

        // Each drawn regular mark sits dinset beside exactly one of them, into its seam
        // allowance, with its cutting mark on the cutting copy.
        int drawn = 0;
        for (const Dot& dot : dots) {
            if (dot.type != "CIRCLE" || dot.colour != 3 || dot.layer != "mcircles") continue;
            ++drawn;
            int found = 0;
            for (Seam& sm : seams) {
                double dist = 0, along = 0, side = 0;
                if (!sm.w.foot(dot.x, dot.y, dist, along, side) || std::fabs(dist - m.dinset) > tol)
                    continue;
                ++found;
                sm.along.push_back(sm.base + along);
                EXPECT_TRUE(has_dot(dots, "POINT", 7, dot.x + sm.shift, dot.y, 1e-6))
                    << "no cutting mark for " << dot.x << " " << dot.y;
                // A rib's marks lie outside its profile: left of the upper run walked from the
                // trailing edge, right of the lower one.
                if (sm.is_rib) {
                    EXPECT_EQ(side, sm.surface == 1 ? 1 : -1) << dot.x << " " << dot.y;
                }
            }
            EXPECT_EQ(found, 1) << "mark at " << dot.x << " " << dot.y;
        }
        EXPECT_GT(drawn, 0);

        // Every dmarks from the trailing edge, as many on each panel side as on its rib.
        std::map<std::pair<int, int>, int> on_rib;
        std::map<std::pair<int, int>, std::vector<double>> on_panels;
        for (Seam& sm : seams) {
            if (!sm.is_rib) {
                auto& all = on_panels[{sm.rib, sm.surface}];
                all.insert(all.end(), sm.along.begin(), sm.along.end());
                continue;
            }
            std::sort(sm.along.begin(), sm.along.end());
            on_rib[{sm.rib, sm.surface}] = static_cast<int>(sm.along.size());
            const int fits = static_cast<int>(std::ceil(sm.w.length() / m.dmarks)) - 1;
            ASSERT_EQ(static_cast<int>(sm.along.size()), std::min(60, fits))
                << "rib " << sm.rib << " surface " << sm.surface;
            for (std::size_t k = 0; k < sm.along.size(); ++k)
                EXPECT_NEAR(sm.along[k], static_cast<double>(k + 1) * m.dmarks, tol)
                    << "rib " << sm.rib << " surface " << sm.surface;
        }
        // Rib r is sewn to side 1 of panel r and side 2 of panel r-1; off the centre line rib 1
        // also to side 1 of the centre panel.
        for (const auto& [key, marks] : on_panels) {
            if (key.second == 2 && !lower_ribs) continue;
            const int r = key.first;
            const int sides = (r <= m.nribs - 1) + (r - 1 >= i0) + (r == 1 && i0 == 0);
            std::vector<double> sorted = marks;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted.size(), static_cast<std::size_t>(sides * on_rib.at(key)))
                << "rib " << r << " surface " << key.second;
            // A panel mark is set off by its segment's slope folded to 0..90 degrees, not quite
            // square to a seam that leans the other way, so near a nose it may sit up to half a
            // millimetre along it.
            for (std::size_t k = 0; k < sorted.size(); ++k)
                EXPECT_NEAR(sorted[k], static_cast<double>(k / sides + 1) * m.dmarks, 0.05)
                    << "rib " << r << " surface " << key.second;
        }

        // The four seam-line ends of every piece carry an end mark on each copy.
        for (const Piece& pc : pieces) {
            const pan::Place at = pan::panel_place(m, pc.p, pc.lower);
            const double y0 = at.y - pc.gaps * m.piece_gap;
            for (int k : {kseaml, kseamr})
                for (int j : {pc.j1, pc.j2}) {
                    const double ex = at.x + m.u(pc.p, j, k), ey = y0 - m.v(pc.p, j, k);
                    const bool ok = std::any_of(dots.begin(), dots.end(), [&](const Dot& dt) {
                        return dt.type == "CIRCLE" && dt.colour == 4 &&
                               std::fabs(std::hypot(dt.x - ex, dt.y - ey) - m.dinset) <= tol &&
                               has_dot(dots, "POINT", 7, dt.x + 2520 * m.xkf, dt.y, 1e-6);
                    });
                    EXPECT_TRUE(ok) << "panel " << pc.p << (pc.lower ? " lower" : " upper")
                                    << " piece " << pc.j1 << ".." << pc.j2 << " end " << j;
                }
        }
        EXPECT_EQ(testing::slurp(s.root() / "console.txt").find("WARNING"), std::string::npos);
    }
}

// The rib marks on the small wing of four ribs (upper runs of some 250 to 310 cm).
class RibMarks : public ribstest::RibPatternTest {
  protected:
    void wing_of(const std::string& type) {
        m.wtype = type;
        wing();
        m.typm1(1) = 2;   // drawn marks as circles of 0.5 cm
        m.typm2(1) = 5;
        m.dinset = 0.5;
        m.shaping3d = 0;  // no panels unless a case lays them
    }
    // The regular (colour 3) and trailing-edge (colour 4) marks drawn at rib i's place, with
    // the cutting marks of its cutting copy.
    struct Count {
        int regular = 0, te = 0, cutting = 0;
    };
    Count count(int i) {
        m.dxf2d.file.flush();
        Count c;
        const ribstest::Mark o{700 * m.xkf + ((i - 1) / 6) * m.ribpitchx,
                               100 * m.xkf + ((i - 1) % 6) * m.ribpitchy, 0};
        for (const Dot& d : dots_of(m.dxf2d.file.path())) {
            const bool here = d.x > o.x - 10 && d.x < o.x + 400 && d.y > o.y - 60 && d.y < o.y + 60;
            const bool there = d.x - 2530 * m.xkf > o.x - 10 && d.x - 2530 * m.xkf < o.x + 400 &&
                               d.y > o.y - 60 && d.y < o.y + 60;
            if (here && d.type == "CIRCLE") (d.colour == 3 ? c.regular : c.te) += 1;
            if (there && d.type == "POINT" && d.colour == 7) ++c.cutting;
        }
        return c;
    }
    double run(int i, int stage, int from, int to) const {
        double s = 0;
        const int dir = to > from ? 1 : -1;
        for (int j = from; j != to; j += dir)
            s += std::hypot(u(i, j + dir, stage) - u(i, j, stage), v(i, j + dir, stage) - v(i, j, stage));
        return s;
    }
    int b(int i) const { return m.np(i, np_inlet1); }
    int e(int i) const { return b(i) + m.np(i, np_ninlet) - 1; }
    int n(int i) const { return m.np(i, np_total); }
    static int fits(double len, double step) { return static_cast<int>(std::ceil(len / step)) - 1; }
};

TEST_F(RibMarks, EachSurfaceFromItsTrailingEdgeByWingType) {
    for (const char* type : {"ds", "pc", "ss"}) {
        SCOPED_TRACE(type);
        fresh();
        wing_of(type);
        m.dmarks = 20;
        rib_marks(m);
        for (int i = 1; i <= m.nribs; ++i) {
            const int up = fits(run(i, kprof, 1, b(i)), 20);
            const int low = std::string(type) == "ss" ? 0 : fits(run(i, kprof, n(i), e(i)), 20);
            const Count c = count(i);
            EXPECT_EQ(c.regular, up + low) << "rib " << i;
            EXPECT_EQ(c.cutting, up + low) << "rib " << i;
            EXPECT_EQ(c.te, 1) << "rib " << i;
        }
    }
}

TEST_F(RibMarks, FlatTipLongSpacingAndNoPanels) {
    wing_of("ds");
    // Spacing past the whole upper surface: the trailing-edge mark alone.
    m.dmarks = 400;
    rib_marks(m);
    for (int i = 1; i <= m.nribs; ++i) {
        const Count c = count(i);
        EXPECT_EQ(c.regular + c.cutting, 0) << "rib " << i;
        EXPECT_EQ(c.te, 1) << "rib " << i;
    }
    // A tip without height takes no marks at all; no panel has seam-end marks.
    fresh();
    m.dmarks = 20;
    for (int j = 1; j <= n(m.nribs); ++j) m.v(m.nribs, j, kprof) = 0;
    EXPECT_TRUE(flat_tip(m));
    rib_marks(m);
    seam_end_marks(m);
    const Count tip = count(m.nribs);
    EXPECT_EQ(tip.regular + tip.te + tip.cutting, 0);
    EXPECT_GT(count(1).regular, 0);
    m.dxf2d.file.flush();
    for (const Dot& d : dots_of(m.dxf2d.file.path()))
        if (d.type == "CIRCLE") {
            EXPECT_LT(d.x, 1970 * m.xkf) << d.x;
        }
}

// A rib takes as many marks as the shortest panel side sewn to it holds, and past the limit
// sixty on each, said once.
TEST_F(RibMarks, AsManyAsTheShortestSideSewnToItAndSixtyAtMost) {
    wing_of("ds");
    m.shaping3d = 1;
    m.xrib1 = 0;   // rib 1 off the centre line: panels 0..2
    // Each panel side is its rib's profile scaled: side 1 of panel 1 a fifth shorter.
    for (int p = 0; p <= m.nribs - 1; ++p)
        for (int j = 1; j <= n(p); ++j) {
            const double f = p == 1 ? 0.8 : 1.0;
            m.u(p, j, kseaml) = f * u(std::max(p, 1), j);
            m.v(p, j, kseaml) = f * v(std::max(p, 1), j);
            m.u(p, j, kseamr) = u(p + 1, j) + 30;
            m.v(p, j, kseamr) = v(p + 1, j);
        }
    m.dmarks = 20;
    long long needed = 0;
    EXPECT_EQ(regular_mark_count(m, 1, 1, needed), fits(0.8 * run(1, kprof, 1, b(1)), 20));
    EXPECT_EQ(regular_mark_count(m, 1, 2, needed), fits(0.8 * run(1, kprof, n(1), e(1)), 20));
    EXPECT_EQ(regular_mark_count(m, 2, 1, needed), fits(run(2, kprof, 1, b(2)), 20));
    rib_marks(m);
    EXPECT_EQ(count(1).regular, fits(0.8 * run(1, kprof, 1, b(1)), 20) +
                                    fits(0.8 * run(1, kprof, n(1), e(1)), 20));
    EXPECT_EQ(m.nregmarks(0, 1), m.nregmarks(1, 1));

    fresh();
    m.dmarks = 2;
    rib_marks(m);
    const std::string out = console();
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        EXPECT_EQ(count(i).regular, 120);
        long long up = 0, low = 0;
        regular_mark_count(m, i, 1, up);
        regular_mark_count(m, i, 2, low);
        const std::string says = "WARNING: rib " + std::to_string(i) + " would need " +
                                 std::to_string(up) + " regular marks on its upper surface and " +
                                 std::to_string(low) + " on its lower surface; it and the panel "
                                 "sides sewn to it carry the first 60 (the limit of 60 regular "
                                 "marks per seam line)";
        const std::size_t at = out.find(says);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(says, at + 1), std::string::npos);
    }
}

TEST(MarksAlong, EachShortOfTheFarEndUpToTheLimit) {
    const struct {
        double len, step;
        int count, needed;
    } cases[] = {
        {95, 10, 9, 9},
        {100, 10, 9, 9},            // none on the far end itself: the end mark is there
        {100.0001, 10, 10, 10},
        {100 + 1e-7, 10, 9, 9},     // a rounding past it is not enough
        {5, 10, 0, 0},
        {1000, 10, 60, 99},
        {10, 0, 0, 0},              // no spacing, no marks
        {10, -2, 0, 0},
    };
    for (const auto& c : cases) {
        long long needed = -1;
        EXPECT_EQ(marks_along(c.len, c.step, needed), c.count) << c.len << " " << c.step;
        EXPECT_EQ(needed, c.needed) << c.len << " " << c.step;
    }
}

// A cambered nose drawn the standard way: the upper surface runs ahead of the leading-edge
// point (0, 0) and back to it, then the run goes on along the lower surface. Each mark stands
// dinset outside the profile, on the right of the run walked from the trailing edge, whichever
// way its segment runs.
TEST(RegularMarkAt, OutsideTheProfileOnEverySegmentOfANose) {
    auto m = std::make_unique<Model>();
    const ribtest::Pt nose[] = {{10, 4}, {4, 3}, {0.5, 1.5}, {-0.4, 0.6}, {0, 0}, {1, -1}, {5, -1.6}};
    const int n = static_cast<int>(std::size(nose));
    for (int j = 1; j <= n; ++j) {
        m->u(1, j, kprof) = nose[j - 1].x;
        m->v(1, j, kprof) = nose[j - 1].y;
    }
    m->dinset = 0.5;
    double walked = 0;
    for (int j = 1; j < n; ++j) {
        const double dx = nose[j].x - nose[j - 1].x, dy = nose[j].y - nose[j - 1].y;
        const double len = std::hypot(dx, dy);
        SCOPED_TRACE("segment " + std::to_string(j));
        // One mark in the middle of the segment.
        m->dmarks = walked + len / 2;
        double qu = 0, qv = 0;
        ASSERT_TRUE(regular_mark_at(*m, 1, kprof, 1, n, 1, qu, qv));
        const double mu = static_cast<double>(static_cast<float>(1)) * m->dmarks;
        const double t = (mu - walked) / len;
        const double fx = nose[j - 1].x + t * dx, fy = nose[j - 1].y + t * dy;
        EXPECT_NEAR(qu - fx, m->dinset * dy / len, 1e-9);
        EXPECT_NEAR(qv - fy, -m->dinset * dx / len, 1e-9);
        walked += len;
    }
}

}  // namespace

}  // namespace cpw
