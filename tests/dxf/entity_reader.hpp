#pragma once
// Reads back the entities a test wrote into the 2D drawing: the records as written and each
// entity's items by group code.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw::dxftest {

struct Entity {
    std::string name;
    std::vector<std::string> records;          // name record up to the closing group-0 code
    std::multimap<int, std::string> items;     // group code -> value record
    std::string layer() const { return items.find(8)->second; }
    std::string field(int code) const { return items.find(code)->second; }
    double num(int code) const { return std::stod(field(code)); }
    int colour() const { return std::stoi(field(62)); }
};

// A point as drawn (y as written, that is minus the sheet y).
struct Pt {
    double x;
    double y;
};

inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A LINE entity as drawn, from its first point to its second.
struct Seg {
    Pt a;
    Pt b;
};

constexpr double pi = 3.141592653589793;

class EntityTest : public DrawingTest {
  protected:
    // The 2D drawing again empty after its header, for the next case of a table.
    void fresh() {
        m.dxf2d.file.close();
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        dxfinit(m.dxf2d);
        m.dxf2d.dropped = 0;
    }

    // The records of the 2D drawing after its header.
    std::vector<std::string> records() { return entities2d(); }

    // The entities of the 2D drawing; each ends with the group-0 code that closes it.
    std::vector<Entity> parsed() {
        const std::vector<std::string> r = records();
        std::vector<Entity> out;
        std::size_t k = 0;
        while (k < r.size()) {
            Entity e;
            e.name = r[k];
            e.records.push_back(r[k++]);
            while (k < r.size()) {
                const int code = std::stoi(r[k]);
                e.records.push_back(r[k]);
                if (code == 0 || k + 1 >= r.size()) {
                    ++k;
                    break;
                }
                e.items.emplace(code, r[k + 1]);
                e.records.push_back(r[k + 1]);
                k += 2;
            }
            out.push_back(std::move(e));
        }
        return out;
    }

    // LINE entities written so far, checking layer and colour on the way.
    std::vector<Seg> segs(const std::string& layer, int colour) {
        std::vector<Seg> out;
        for (const Entity& e : parsed()) {
            EXPECT_EQ(e.name, "LINE");
            EXPECT_EQ(e.layer(), layer);
            EXPECT_EQ(e.colour(), colour);
            out.push_back({{e.num(10), e.num(20)}, {e.num(11), e.num(21)}});
        }
        return out;
    }
};

}  // namespace cpw::dxftest
