#!/usr/bin/env bash
# same_outputs.sh PROGRAM... : runs every example design with each program and fails unless all
# of them write the same bytes into every output file (the drawings, the report, the lines list,
# ../stl and ../xflr5). A stored drawing must come out again from any build of the same source.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM PROGRAM..." >&2; exit 2; }
for program in "$@"; do
  [ -x "$program" ] || { echo "$program: no such program" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
designs=0
for design in "$here"/examples/*/; do
  name="$(basename "$design")"
  [ -f "$design/canopywrights.txt" ] || continue
  designs=$((designs + 1))
  k=0
  for program in "$@"; do
    k=$((k + 1))
    run="$work/$name/$k"
    mkdir -p "$run/wing"
    cp -r "$design/." "$run/wing"
    rc=0
    (cd "$run/wing" && "$program" >/dev/null 2>&1) || rc=$?
    {
      echo "status $rc"
      # Only what the program wrote: the design's own files are left out.
      (cd "$run" && find . -type f | LC_ALL=C sort) | while read -r f; do
        case "$f" in ./wing/*) [ -e "$design/${f#./wing/}" ] && continue ;; esac
        (cd "$run" && sha256sum "$f")
      done
    } > "$work/$name.$k.sums"
  done
  for j in $(seq 2 $k); do
    if ! diff -u "$work/$name.1.sums" "$work/$name.$j.sums"; then
      echo "$name: $1 and ${!j} write different outputs" >&2
      status=1
    fi
  done
done
[ $designs -gt 0 ] || { echo "no example design under $here/examples" >&2; exit 1; }
[ $status = 0 ] && echo "same outputs from $# builds for every example"
exit $status
