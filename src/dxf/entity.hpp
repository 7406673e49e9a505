#pragma once
// The record rules every DXF writer follows, kept in one place: one item per record, no field
// ever filled with asterisks, no entity with a value that is not a finite number, and a handle
// of its own for every TEXT.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "records/records.hpp"
#include "model/drawing.hpp"

namespace cpw {

// Writes one formatted write of an entity; each item is a record of its own. A number too wide
// for its field goes into the narrowest field that holds it, with the same decimals, so a
// reader never meets a row of asterisks (a 3D coordinate past -999.999 cm, a colour of 1000).
void dxfput(Drawing& d, std::string_view layout, std::initializer_list<Item> items);
// The same with a layout parsed once, for the entities written by the million.
void dxfput(Drawing& d, const RecordLayout& layout, std::initializer_list<Item> items);

// True when every value is finite. Otherwise the entity is not written at all and is counted
// in the drawing's dropped entities, reported once at the end of the run.
bool dxfkeep(Drawing& d, std::initializer_list<double> values);

// The drawing's next TEXT handle in upper-case hexadecimal ("10A380000", "10A380001", ...).
std::string dxfhandle(Drawing& d);

// A text in a field of exactly n characters: blanks after a shorter text, a longer one cut.
std::string dxffield(std::string_view text, std::size_t n);

// POINT and CIRCLE of the 2D drawing on the given layer, centre (x, -y); the layer is written
// exactly as given. Left out when a value is not finite.
void point_entity(Drawing& d, std::string_view layer, double x, double y, int colour);
void circle_entity(Drawing& d, std::string_view layer, double x, double y, double radius,
                   int colour);

}  // namespace cpw
