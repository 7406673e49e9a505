// canopywrights: reads canopywrights.txt in the current directory and writes the patterns.

#include <cstdio>
#include <exception>

#include "driver/driver.hpp"

int main() {
    try {
        cpw::Model m;
        m.console.attach_stdout();
        return cpw::run(m);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "canopywrights: %s\n", e.what());
        return 2;
    }
}
