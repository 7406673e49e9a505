#pragma once
// A DXF drawing: the file and the little state its writers keep.

#include <string>

#include "records/records.hpp"

namespace cpw {

struct Drawing {
    RecordFile file;
    // TEXT entities each carry their own handle, counting up in hexadecimal from 10A380000.
    // Readers number the entities that carry none on from a low seed (one handle each, in file
    // order), so a text handle must lie above any count a drawing reaches: 10A38 itself is
    // reached after some 68000 lines, and the entity numbered so is then lost to the text.
    long next_handle = 0x10A380000;
    // Entities left out because a coordinate was not finite; reported once at the end of the run.
    long dropped = 0;
};

}  // namespace cpw
