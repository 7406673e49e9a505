#pragma once
// Reads back the entities a test wrote into a model's 2D drawing: the records as written and
// each entity's items by group code.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "driver/model/model.hpp"

namespace cpw::test {

struct Entity {
    std::string name;
    std::vector<std::string> records;          // name record up to the closing group-0 code
    std::multimap<int, std::string> items;     // group code -> value record
    std::string layer() const { return items.find(8)->second; }
    double num(int code) const { return std::stod(items.find(code)->second); }
    int colour() const { return std::stoi(items.find(62)->second); }
};

// A model whose 2D drawing is a fresh file in a temporary directory, with the mark-type rows
// the writers read set by the test.
class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("cpw-dxf-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        m.dxf2d.file.open((dir_ / "drawing.dxf").string());
    }
    // Starts the drawing again empty, for the next case of a table.
    void fresh() {
        m.dxf2d.file.close();
        m.dxf2d.file.open((dir_ / "drawing.dxf").string());
        m.dxf2d.dropped = 0;
    }
    void TearDown() override {
        m.dxf2d.file.close();
        std::filesystem::remove_all(dir_);
    }

    // Every record written so far.
    std::vector<std::string> records() {
        m.dxf2d.file.flush();
        std::ifstream in(dir_ / "drawing.dxf");
        std::vector<std::string> out;
        for (std::string r; std::getline(in, r);) out.push_back(r);
        return out;
    }

    // The entities written so far; each ends with the group-0 code that closes it.
    std::vector<Entity> entities() {
        const std::vector<std::string> r = records();
        std::vector<Entity> out;
        std::size_t k = 0;
        while (k < r.size()) {
            Entity e;
            e.name = r[k];
            e.records.push_back(r[k++]);
            while (k + 1 < r.size() || (k < r.size() && std::stoi(r[k]) == 0)) {
                const int code = std::stoi(r[k]);
                e.records.push_back(r[k]);
                if (code == 0) {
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

    Model m;

  private:
    std::filesystem::path dir_;
};

// A point of the drawing (y as written, that is minus the sheet y).
struct Pt {
    double x;
    double y;
};

inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace cpw::test
