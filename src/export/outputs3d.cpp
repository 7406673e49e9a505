// The 3D outputs side by side. Each reads the finished model and writes files of its own, one
// file per thread in its usual order, so every file holds the same bytes as when the outputs
// are written one after another.

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "export/cells.hpp"
#include "export/export.hpp"

namespace cpw {

namespace {

using Output = void (*)(Model&);

void caught(Output output, Model& m, std::exception_ptr& fault) {
    try {
        output(m);
    } catch (...) {
        fault = std::current_exception();
    }
}

}  // namespace

void outputs3d(Model& m) {
    // The mesh range is settled first: the OpenSCAD model and the STL meshes then only read it.
    if (m.print3d(5, 1) == 1) model_mesh_cells(m);
    constexpr Output outputs[] = {wire3d, surfaces3d, openscad, stl_meshes};
    constexpr int n = sizeof outputs / sizeof outputs[0];
    std::exception_ptr faults[n];
    std::vector<std::thread> threads;
    std::vector<int> inline_outputs{0};
    for (int k = 1; k < n; ++k) {
        try {
            threads.emplace_back(caught, outputs[k], std::ref(m), std::ref(faults[k]));
        } catch (const std::system_error&) {
            inline_outputs.push_back(k);  // no thread to be had: written here instead
        }
    }
    for (int k : inline_outputs) caught(outputs[k], m, faults[k]);
    for (std::thread& t : threads) t.join();
    // A fault ends the run as it would have one output after another: the first in run order.
    for (const std::exception_ptr& fault : faults)
        if (fault) std::rethrow_exception(fault);
}

}  // namespace cpw
