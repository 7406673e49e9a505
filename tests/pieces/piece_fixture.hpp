#pragma once
// Pieces drawn into a fresh 2D drawing and read back entity by entity; every drawing a test
// leaves behind is audited by the DXF reader when the test ends.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../dxf/fixture.hpp"
#include "pieces/pieces.hpp"

namespace cpw::piecetest {

// One entity as written: coordinates as in the records (y already negated).
struct Entity {
    std::string type;
    std::string layer;
    int colour = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
};

inline std::vector<Entity> parse_entities(const std::vector<std::string>& recs) {
    std::vector<Entity> out;
    auto trim = [](const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a);
    };
    std::size_t k = 0;
    while (k < recs.size()) {
        const std::string type = trim(recs[k++]);
        if (type == "ENDSEC" || type == "EOF") break;
        Entity e;
        e.type = type;
        while (k < recs.size()) {
            const int code = std::stoi(recs[k++]);
            if (code == 0) break;  // the next record names the next entity
            if (k >= recs.size()) break;
            const std::string value = recs[k++];
            switch (code) {
                case 8: e.layer = trim(value); break;
                case 10: e.x1 = std::stod(value); break;
                case 20: e.y1 = std::stod(value); break;
                case 11: e.x2 = std::stod(value); break;
                case 21: e.y2 = std::stod(value); break;
                case 40: e.r = std::stod(value); break;
                case 62: e.colour = std::stoi(value); break;
                default: break;
            }
        }
        out.push_back(e);
    }
    return out;
}

constexpr int piece_kinds[] = {kind_seam1, kind_seam2, kind_cut1,    kind_cut2,
                               kind_end1,  kind_end2,  kind_corner1, kind_corner2};

class PieceTest : public dxftest::DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Drawn marks as circles of 5 mm, cutting marks as points.
        m.typm1(1) = 2;
        m.typm2(1) = 5.0;
        m.typm4(1) = 1;
    }
    void TearDown() override {
        const dxftest::DxfSummary s = audited(m.dxf2d);
        EXPECT_TRUE(s.loaded) << s.load_error;
        EXPECT_EQ(s.errors, 0) << s.json;
        EXPECT_EQ(m.dxf2d.dropped, 0) << "entities with coordinates that are not numbers";
    }

    // The entities drawn since the last call.
    std::vector<Entity> take() {
        std::vector<Entity> all = parse_entities(entities2d());
        std::vector<Entity> fresh(all.begin() + static_cast<long>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }

    // Points 1..n of a kind of row i of (uf, vf).
    void set_kind(int i, int kind, const std::vector<std::pair<double, double>>& pts) {
        for (std::size_t j = 0; j < pts.size(); ++j) {
            m.uf(i, static_cast<int>(j) + 1, kind) = pts[j].first;
            m.vf(i, static_cast<int>(j) + 1, kind) = pts[j].second;
        }
    }

    // Every point of the piece named by its place: u = 100 * kind + point, v = point.
    void label_piece(int i, int n) {
        for (int k : piece_kinds)
            for (int j = 1; j <= n; ++j) {
                m.uf(i, j, k) = 100.0 * k + j;
                m.vf(i, j, k) = j;
            }
    }
    // The lines drawn since the last call, as "kind.point-kind.point:colour".
    std::string labels() {
        std::ostringstream out;
        auto name = [](double x) {
            const long u = std::lround(x);
            return std::to_string(u / 100) + "." + std::to_string(u % 100);
        };
        for (const Entity& e : take()) {
            if (out.tellp() > 0) out << ' ';
            out << name(e.x1) << '-' << name(e.x2) << ':' << e.colour;
        }
        return out.str();
    }

  private:
    std::size_t seen_ = 0;
};

// The cut closing of end j as labels: end line, then the two corner runs.
inline std::string cut_closing_labels(int j) {
    const std::string p = "." + std::to_string(j);
    return "14" + p + "-15" + p + ":3 14" + p + "-24" + p + ":3 11" + p + "-24" + p + ":3 15" +
           p + "-25" + p + ":3 12" + p + "-25" + p + ":3";
}

// LINE records hold four decimals, POINT and CIRCLE centres two.
constexpr double rec_tol = 0.6e-4;
constexpr double mark_tol = 0.006;

inline bool near(double a, double b, double tol = rec_tol) { return std::fabs(a - b) <= tol; }

}  // namespace cpw::piecetest
