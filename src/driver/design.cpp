// The design file in its order: sections 1 to 12, then 15 to 37 (13 and 14 do not exist).

#include "driver/driver.hpp"

namespace cpw {

void read_sections_5_37(Model& m) {
    read_sections_5_8(m);
    read_sections_9_11(m);
    read_section_12(m);
    read_sections_15_20(m);
    read_sections_21_25(m);
    read_sections_26_31(m);
    read_sections_32_37(m);
}

void read_design(Model& m) {
    read_sections_1_4(m);
    read_sections_5_37(m);
}

}  // namespace cpw
