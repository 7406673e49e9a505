// The four 3D outputs written side by side give the files they give one after another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_fixture.hpp"

namespace cpw::exporttest {
namespace {

class Outputs3d : public MeshTest {
  protected:
    // The files of the four outputs, whole.
    std::vector<std::string> written() {
        for (RecordFile* f : files()) f->close();
        std::vector<std::string> out;
        for (RecordFile* f : files()) out.push_back(dxftest::read_bytes(f->path()));
        return out;
    }
    std::vector<RecordFile*> files() {
        return {&m.dxf3d.file, &m.dxf3ds.file, &m.scad, &m.stl[0], &m.stl[1], &m.stl[2], &m.stl[3]};
    }
    // The same files opened again, empty, with the drawings' headers.
    void reopen() {
        for (RecordFile* f : files()) f->open(std::string(f->path()));
        dxfinit(m.dxf3d);
        dxfinit(m.dxf3ds);
    }
    void setup_wing() {
        contours_from_mesh();
        // Rows 1-4 on, and meshes from cell 0 with their mirror images: the model and meshes
        // start on cell 2, rib 1 standing on the centre line.
        rows(0, 3, 1);
        m.rib(1, xflat) = 0.05;
    }
};

TEST_F(Outputs3d, SideBySideTheSameBytesAsOneAfterAnother) {
    setup_wing();
    wire3d(m);
    surfaces3d(m);
    openscad(m);
    stl_meshes(m);
    const std::vector<std::string> one_after_another = written();
    EXPECT_EQ(m.print3d(5, 2), 2);

    reopen();
    setup_wing();
    outputs3d(m);
    const std::vector<std::string> side_by_side = written();
    ASSERT_EQ(side_by_side.size(), one_after_another.size());
    for (std::size_t k = 0; k < side_by_side.size(); ++k) {
        SCOPED_TRACE(files()[k]->path());
        EXPECT_GT(side_by_side[k].size(), 100u);
        EXPECT_TRUE(side_by_side[k] == one_after_another[k]);
    }
}

}  // namespace
}  // namespace cpw::exporttest
