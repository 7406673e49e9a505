#pragma once
// A model whose three drawings are open, with their headers, in a fresh temporary directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit.hpp"
#include "model/model.hpp"
#include "dxf/dxf.hpp"

namespace cpw::dxftest {

constexpr std::size_t header_records = 23;

class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
        m.dxf3ds.file.open(dir.file("cpw-3d-surfaces.dxf"));
        dxfinit(m.dxf2d);
        dxfinit(m.dxf3d);
        dxfinit(m.dxf3ds);
    }

    // The records written to a drawing after its header.
    std::vector<std::string> entities(Drawing& d) {
        d.file.flush();
        std::vector<std::string> all = read_records(d.file.path());
        return {all.begin() + static_cast<long>(std::min(header_records, all.size())), all.end()};
    }
    std::vector<std::string> entities2d() { return entities(m.dxf2d); }

    // Ends a drawing and has the reader audit it.
    DxfSummary audited(Drawing& d) {
        dxfend(d);
        d.file.close();
        return audit_dxf(d.file.path());
    }

    TempDir dir;
    Model m;
};

// "n blanks then text", the way the records are described.
inline std::string pad(int blanks, const std::string& text) {
    return std::string(static_cast<std::size_t>(blanks), ' ') + text;
}

// A value right-aligned in a field of the given width.
inline std::string right(std::size_t width, const std::string& text) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

}  // namespace cpw::dxftest
