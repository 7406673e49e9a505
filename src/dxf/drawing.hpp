#pragma once
// A DXF drawing: the file and the little state its writers keep.

#include <string>

#include "driver/records.hpp"

namespace cpw {

struct Drawing {
    RecordFile file;
    // TEXT entities each carry their own handle, counting up in hexadecimal from 10A38.
    long next_handle = 0x10A38;
    // Entities left out because a coordinate was not finite; reported once at the end of the run.
    long dropped = 0;
};

}  // namespace cpw
