#pragma once
// Helpers of the design-file section readers: section heads and progress messages, layout
// probes, and the checks that stop a count, a code or a rib number from taking the reader out of
// step or a table out of its bounds. Every failure names the file, the line and the section.

#include <string>
#include <string_view>

#include "model/model.hpp"

namespace cpw {

// Names the section in every later message of the reader and skips its title lines.
void begin_section(Model& m, int section, int titles);
// The section's progress message on the console, e.g. " 05-Skin tension read".
void section_read(Model& m, std::string_view message);

// The number of words of the next row that is not blank (blank rows before it are passed
// over); the row itself is not consumed.
int probe_words(Reader& r, std::string_view what);
// Stops the run unless the next row holds at least n values for its layout.
void need_values(Reader& r, int n, std::string_view what);

// Stops the run unless lo <= value <= hi; `what` names the value, `limit` says what the bound is.
void check_range(Reader& r, long value, long lo, long hi, std::string_view what,
                 std::string_view limit = {});
// Stops the run unless lo <= value <= hi; `what` names the value with its unit.
void check_real(Reader& r, double value, double lo, double hi, std::string_view what);
// Stops the run unless 0 < value <= hi: masses, scales, chords, lengths, densities.
void check_positive(Reader& r, double value, double hi, std::string_view what);
// Stops the run unless -limit < value < limit (degrees): the tangent of a rotation or a slope
// is taken, or its cosine divides.
void check_angle(Reader& r, double value, double limit, std::string_view what);
// A percentage of a chord or a length, 0 to 100.
void check_percent(Reader& r, double value, std::string_view what);
// Design-file lengths in cm, positions and offsets: a kilometre is past any wing.
constexpr double max_cm = 1.0e5;

// A switch of the file: 0 or 1, anything else selects nothing.
void check_flag(Reader& r, int value, std::string_view what);
// A rib number within 1..nribs.
void check_rib(const Model& m, Reader& r, long rib, std::string_view what);
// An integer held in a real field (a type code written as 4 or 4.0).
bool is_whole(double v);

// Numbers as messages show them.
std::string str(int v);
std::string str(long v);
std::string str(double v);

}  // namespace cpw
