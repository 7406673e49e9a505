#!/usr/bin/python3
"""Load a DXF drawing with ezdxf, audit it, and print a JSON summary on standard output.

Usage: dxf_audit.py FILE

The summary:
  loaded         true when ezdxf read the file at all
  load_error     the reader's complaint when it did not
  errors         audit errors plus audit fixes that mean a real fault
  messages       the text of each of those
  ignored        fixes that only fill in what the dialect leaves out (not errors)
  entities       entity counts by type, as the reader keeps them after its audit
  layers         sorted layer names used by the entities, exactly as read
  colours        sorted colour numbers used by the entities
  texts          contents of the TEXT entities in file order, exactly as read
  handles        handles of the TEXT entities in file order
  vertices       vertex count of every POLYLINE in file order

The drawings have no TABLES, BLOCKS or OBJECTS section: a layer exists by being named in an
entity. Fixes with which the reader only creates what such a file lacks (a missing table, a
required root object) are listed under "ignored". Everything else the audit reports counts,
among it an entity thrown away for a duplicate handle.
"""

import json
import sys

import ezdxf
from ezdxf.audit import AuditError

DIALECT_OMISSIONS = {
    AuditError.TABLE_NOT_FOUND,
    AuditError.MISSING_REQUIRED_ROOT_DICT_ENTRY,
    AuditError.CREATED_MISSING_OBJECT,
}


def summary(path):
    out = {"loaded": False, "load_error": "", "errors": 0, "messages": [], "ignored": [],
           "entities": {}, "layers": [], "colours": [], "texts": [], "handles": [],
           "vertices": []}
    try:
        doc = ezdxf.readfile(path)
    except Exception as exc:  # the reader's own reason, whatever its kind
        out["load_error"] = f"{type(exc).__name__}: {exc}"
        return out
    out["loaded"] = True
    auditor = doc.audit()
    for entry in auditor.errors:
        out["messages"].append(f"error {entry.code}: {entry.message}")
    for entry in auditor.fixes:
        if entry.code in DIALECT_OMISSIONS:
            out["ignored"].append(f"fix {entry.code}: {entry.message}")
        else:
            out["messages"].append(f"fix {entry.code}: {entry.message}")
    out["errors"] = len(out["messages"])

    layers, colours = set(), set()
    for e in doc.modelspace():
        kind = e.dxftype()
        out["entities"][kind] = out["entities"].get(kind, 0) + 1
        layers.add(e.dxf.layer)
        colours.add(e.dxf.color)
        if kind == "TEXT":
            out["texts"].append(e.dxf.text)
            out["handles"].append(e.dxf.handle)
        elif kind == "POLYLINE":
            out["vertices"].append(len(e.vertices))
    out["layers"] = sorted(layers)
    out["colours"] = sorted(colours)
    return out


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: dxf_audit.py FILE")
    json.dump(summary(sys.argv[1]), sys.stdout)
    sys.stdout.write("\n")
