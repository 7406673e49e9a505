#pragma once
// An example design taken in-process through the panel development, then through the 3D shaping
// and the panel patterns into a drawing of their own, read back line by line as a workshop's
// plotter and cutting table would get it.

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <set>
#include <tuple>
#include <vector>

#include "../development/measure.hpp"
#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "development/development.hpp"
#include "driver/driver.hpp"
#include "dxf/dxf.hpp"
#include "panels/panels.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"

namespace cpw::paneltest {

using testing::fs::path;

// One entity of the drawing, coordinates as written (y is minus the sheet y).
struct Ent {
    std::string type, layer;
    int colour = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline std::vector<Ent> read_entities(const std::string& file) {
    const std::vector<std::string> r = dxftest::read_records(file);
    std::vector<Ent> out;
    auto trim = [](const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a);
    };
    std::size_t k = 0;
    while (k < r.size() && trim(r[k]) != "ENTITIES") ++k;
    k += 2;
    while (k < r.size()) {
        const std::string type = trim(r[k++]);
        if (type == "ENDSEC" || type == "EOF") break;
        Ent e;
        e.type = type;
        while (k + 1 < r.size()) {
            const int code = std::stoi(r[k++]);
            if (code == 0) break;
            const std::string value = r[k++];
            switch (code) {
                case 8: e.layer = trim(value); break;
                case 10: e.x1 = std::stod(value); break;
                case 20: e.y1 = std::stod(value); break;
                case 11: e.x2 = std::stod(value); break;
                case 21: e.y2 = std::stod(value); break;
                case 62: e.colour = std::stoi(value); break;
                default: break;
            }
        }
        out.push_back(e);
    }
    return out;
}

// The middle airfoils of the cells lie right of every panel copy, from this x on (times xkf).
constexpr double shaped_x = 8000;

// A drawn point on the records' grid of 1e-4 cm, so that equal records compare equal.
using Key = std::tuple<long, long>;
inline Key key(double x, double y) { return {std::lround(x * 1e4), std::lround(y * 1e4)}; }
// An undirected segment.
using SegKey = std::tuple<Key, Key>;
inline SegKey seg_key(Key a, Key b) { return a < b ? SegKey{a, b} : SegKey{b, a}; }
inline SegKey seg_key(double x1, double y1, double x2, double y2) {
    return seg_key(key(x1, y1), key(x2, y2));
}

// The segments of a drawing, found again from computed coordinates within a step of the grid.
struct SegSet {
    std::set<SegKey> s;
    void insert(double x1, double y1, double x2, double y2) { s.insert(seg_key(x1, y1, x2, y2)); }
    bool exact(double x1, double y1, double x2, double y2) const {
        return s.count(seg_key(x1, y1, x2, y2)) > 0;
    }
    bool near(double x1, double y1, double x2, double y2) const {
        const auto [ax, ay] = key(x1, y1);
        const auto [bx, by] = key(x2, y2);
        for (long i = -1; i <= 1; ++i)
            for (long j = -1; j <= 1; ++j)
                for (long k = -1; k <= 1; ++k)
                    for (long l = -1; l <= 1; ++l)
                        if (s.count(seg_key(Key{ax + i, ay + j}, Key{bx + k, by + l}))) return true;
        return false;
    }
};

// The example through the panel phases; `edit` may change the design text first.
struct PanelRun {
    testing::Scratch scratch;
    std::unique_ptr<Model> mp = std::make_unique<Model>();
    Model& m = *mp;
    std::string drawing;   // the panel phases' own 2D drawing
    std::string console;

    template <typename Edit>
    PanelRun(const std::string& example, Edit edit) {
        testing::copy_example(scratch, example);
        const path design = scratch / "canopywrights.txt";
        testing::spit(design, edit(testing::slurp(design)));
        testing::InDir here(scratch.dir());
        console = (scratch.root() / "console.txt").string();
        m.console.open(console);
        m.dxf2d.file.open((scratch.root() / "wing.dxf").string());
        dxfinit(m.dxf2d);
        m.design.open("canopywrights.txt");
        read_design(m);
        first_computations(m);
        planform(m);
        ribs3d(m);
        ribs_first(m);
        panel_development(m);
        // The middle ribs read only the development; their drawings stay out of the panels'.
        rib_anchors(m);
        midribs(m);
        // The panel phases write into a drawing of their own.
        dxfend(m.dxf2d);
        m.dxf2d.file.close();
        drawing = (scratch.root() / "panels.dxf").string();
        m.dxf2d.file.open(drawing);
        dxfinit(m.dxf2d);
        shape3d(m);
        extrados_panels(m);
        intrados_panels(m);
        midrib_marks(m);
        colour_marks(m);
        dxfend(m.dxf2d);
        m.dxf2d.file.close();
        m.console.close();
    }
    explicit PanelRun(const std::string& example = "ds-40")
        : PanelRun(example, [](const std::string& s) { return s; }) {}

    std::vector<Ent> entities() const { return read_entities(drawing); }
};

// Replaces the body of the section whose title line starts with `from` (the lines after its
// title lines up to the next rule line "*---") by `body`.
inline std::string with_section(const std::string& text, const std::string& from,
                                const std::string& body) {
    const std::size_t a = text.find(from);
    if (a == std::string::npos) throw std::runtime_error("no section " + from);
    std::size_t b = text.find('\n', a) + 1;
    while (text.compare(b, 1, "*") == 0) b = text.find('\n', b) + 1;
    const std::size_t c = text.find("\n*---", b) + 1;
    return text.substr(0, b) + body + text.substr(c);
}

}  // namespace cpw::paneltest
