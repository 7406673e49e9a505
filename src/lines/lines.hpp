#pragma once
// Suspension lines, brakes and calage: the pilot's place under the wing and the flight attitude,
// the line cascades from the karabiners up to the rib anchors with their loads, nodes, lengths
// and elastic corrections, the brake lines, and the lines' weight, area and drag.

#include <string>

#include "model/model.hpp"

namespace cpw {

// ---- phases, in run order
// Calage and plumb point in cm, assiette, glide angle, central angle of attack, the karabiner
// point, per rib the angles phi and chi against the glide path; the calage figure.
void calage(Model& m);
// The main lines of the plans in corda, every anchor placed in the wing frame (kanwash, kwash,
// kanbeta, kan3d; kan3d0 on single skins), the brake law's height on point 6, the anchor and
// line loads, target points and both ends of every main line.
void line_table(Model& m);
// Single skin only: each top line of a 3- or 4-level path gets a tab below the skin, drawn in
// the 3D drawing, whose apex becomes the line's anchor.
void sstabs(Model& m);
// Length, elastic elongation and length to make of every main line; each plan's cascade drawn
// as a front view.
void line_lengths(Model& m);
// The brake plan's lines after the main lines: attachments between ribs, nodes, lengths, their
// drawing and the brake distribution diagram.
void brake_lines(Model& m);
// Per line its type's loops, weight, area, mid-point, Reynolds number and drag coefficient;
// the totals totlen, totlenl, rmass, rarea, lmass, larea, the mass centre and cdlines.
void line_characteristics(Model& m);

// ---- shared with the readers
// Path j of plan p as messages name it: "brake path 3" or "path 3 of plan 2".
std::string path_name(const Model& m, int p, int j);

}  // namespace cpw
