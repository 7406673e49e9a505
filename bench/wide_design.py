#!/usr/bin/env python3
"""Writes the widest wing the limits allow, 99 ribs in the half wing (196 cells), from the
ds-40 example: the rib table is interpolated along the span, every per-rib row is taken from the
nearest rib of the example, and every rib number elsewhere moves to the same place of the span.

    bench/wide_design.py EXAMPLE_DIR OUT_DIR     (OUT_DIR gets canopywrights.txt and the airfoils)
"""
import os
import re
import shutil
import sys

HALF = 99  # ribs in the half wing


def main():
    src, out = sys.argv[1], sys.argv[2]
    with open(os.path.join(src, "canopywrights.txt")) as f:
        lines = f.read().split("\n")
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(src):
        if name != "canopywrights.txt":
            shutil.copy(os.path.join(src, name), out)

    # Sections by their title lines; the example's own half wing.
    section = 0
    sec_of = []
    for ln in lines:
        m = re.match(r"\*\s+(\d+)\.\s", ln)
        if m:
            section = int(m.group(1))
        if ln.startswith("*  3D outputs"):
            section = 29.5
        sec_of.append(section)
    ribs1 = [i for i, ln in enumerate(lines) if sec_of[i] == 1 and re.match(r"\s+\d+\s+-?\d", ln)]
    old = len(ribs1)
    scale = (HALF - 1) / (old - 1)

    def place(r):  # a rib number of the example, as a (real) rib of the wide wing
        return 1 + (float(r) - 1) * scale

    def rib(r):
        return max(1, min(HALF, int(round(place(r)))))

    def last_of(r):  # the last rib of a range that ends at rib r
        return HALF if int(r) >= old else rib(int(r) + 1) - 1

    def nearest(j):  # the example's rib nearest to rib j of the wide wing
        return int(round(1 + (j - 1) / scale))

    def per_rib(idx):  # rows "rib ..." of a section, one per rib of the wide wing
        rows = [lines[i] for i in idx]
        outrows = []
        for j in range(1, HALF + 1):
            words = rows[nearest(j) - 1].split()
            words[0] = str(j)
            outrows.append("  " + "  ".join(words))
        return outrows

    # Section 1: counts, and the rib table interpolated.
    table = [[float(w) for w in lines[i].split()[1:]] for i in ribs1]
    new1 = []
    for j in range(1, HALF + 1):
        t = (j - 1) / scale
        k = min(int(t), old - 2)
        f = t - k
        vals = [a + (b - a) * f for a, b in zip(table[k], table[k + 1])]
        new1.append("%4d " % j + " ".join("%8.2f" % v for v in vals))

    out_lines = []
    i = 0
    cells_done = False
    while i < len(lines):
        ln, s = lines[i], sec_of[i]
        prev = lines[i - 1] if i else ""
        words = ln.split()
        if s == 1 and prev.startswith("*  Number of cells"):
            out_lines.append(str(2 * (HALF - 1)))
        elif s == 1 and prev.startswith("*  Number of ribs"):
            out_lines.append(str(2 * (HALF - 1) + 1))
        elif s == 1 and i == ribs1[0]:
            out_lines += new1
            i = ribs1[-1] + 1
            continue
        elif s in (2, 3) and not ln.startswith("*") and words and words[0] == "1":
            idx = [k for k in range(i, len(lines)) if sec_of[k] == s and not lines[k].startswith("*")]
            out_lines += per_rib(idx)
            i = idx[-1] + 1
            continue
        elif s == 4 and not ln.startswith("*"):
            # groups: count, then per group first rib, last rib, holes, hole rows
            ngroups = int(words[0])
            out_lines.append(ln)
            i += 1
            for _ in range(ngroups):
                first, last, nh = int(lines[i]), int(lines[i + 1]), int(lines[i + 2])
                out_lines += [str(rib(first)), str(last_of(last)), str(nh)]
                out_lines += lines[i + 3:i + 3 + nh]
                i += 3 + nh
            continue
        elif s == 9 and len(words) == 11:
            words[10] = str(rib(words[10]))
            out_lines.append("  ".join(words))
        elif s == 10 and len(words) == 11:
            words[10] = "%.2f" % place(words[10])
            out_lines.append("  ".join(words))
        elif s == 12 and len(words) == 10:
            first = rib(words[2])
            if words[1] == "1":  # two neighbouring ribs stay neighbours
                words[4] = str(first + int(words[4]) - int(words[2]))
            words[2] = str(first)
            out_lines.append("  ".join(words))
        elif s == 15 and len(words) == 2:
            words[0] = str(rib(words[0]))
            out_lines.append("  ".join(words))
        elif s == 21 and len(words) == 3:
            out_lines.append("%s %d %d" % (words[0], rib(words[1]), last_of(words[2])))
        elif s == 29 and words and words[0] == "group":
            out_lines.append("group %s %d %d" % (words[1], rib(words[2]), last_of(words[3])))
        elif s == 29.5 and len(words) == 5:
            words[3] = str(last_of(words[3]))
            out_lines.append("  ".join(words))
        else:
            out_lines.append(ln)
        i += 1

    with open(os.path.join(out, "canopywrights.txt"), "w") as f:
        f.write("\n".join(out_lines))


main()
