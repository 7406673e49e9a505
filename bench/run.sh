#!/usr/bin/env bash
# Builds the release program and runs it on every example design several times, on ds-40 with
# its 3D outputs off, and on the widest wing the limits allow (made by bench/wide_design.py from
# ds-40); prints, per design, the median wall time of a run, the time per cell, the megabytes
# written and the rate, and the peak resident memory of the runs.
#   bench/run.sh [runs]        (default 5 runs per design)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
src=$PWD

if [ ! -x /usr/bin/time ]; then
  echo "bench/run.sh needs /usr/bin/time (Debian package \"time\")" >&2
  exit 1
fi

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCPW_TESTS=OFF >/dev/null
cmake --build build-release -j8 >/dev/null
prog=$src/build-release/canopywrights

scratch=$(mktemp -d /tmp/cpw-bench-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# The designs: the examples, ds-40 without its 3D outputs, the 99-rib half wing.
mkdir -p "$scratch/designs"
for dir in examples/*/; do
  [ -f "$dir/canopywrights.txt" ] && cp -r "$dir" "$scratch/designs/$(basename "$dir")"
done
cp -r examples/ds-40 "$scratch/designs/ds-40-2d"
awk 'on && NF == 5 && $2 == 1 {$2 = 0} /^\*  3D outputs/ {on = 1} /^\*---/ {on = 0} {print}' \
  examples/ds-40/canopywrights.txt >"$scratch/designs/ds-40-2d/canopywrights.txt"
python3 bench/wide_design.py examples/ds-40 "$scratch/designs/wide-99"

bytes() { find "$1" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }

printf '%-12s %5s %5s %14s %10s %12s %10s %8s %14s\n' design cells runs "median wall s" "cpu s" \
  "ms per cell" "MB written" "MB/s" "peak RSS MiB"
for dir in "$scratch"/designs/*/; do
  name=$(basename "$dir")
  cells=$(awk 'prev ~ /Number of cells/ {print $1; exit} {prev = $0}' "$dir/canopywrights.txt")
  times=()
  cpus=()
  peak=0
  written=0
  for ((k = 1; k <= runs; k++)); do
    rm -rf "$scratch/run" && mkdir -p "$scratch/run/wing"
    cp -r "$dir". "$scratch/run/wing"
    before=$(bytes "$scratch/run")
    start=$(date +%s%N)
    if ! (cd "$scratch/run/wing" && /usr/bin/time -f '%U %S %M' -o "$scratch/rss" "$prog" >/dev/null); then
      echo "$name: the run failed" >&2
      exit 1
    fi
    end=$(date +%s%N)
    times+=($((end - start)))
    rss=$(tail -n 1 "$scratch/rss" | awk '{print $3}')
    cpus+=("$(tail -n 1 "$scratch/rss" | awk '{print $1 + $2}')")
    [ "$rss" -gt "$peak" ] && peak=$rss
    written=$(($(bytes "$scratch/run") - before))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.4f", m / 1e9}')
  cpu=$(printf '%s\n' "${cpus[@]}" | sort -n | awk '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.2f", m}')
  awk -v n="$name" -v c="$cells" -v r="$runs" -v t="$median" -v u="$cpu" -v b="$written" -v k="$peak" 'BEGIN {
    mb = b / 1e6
    printf "%-12s %5d %5d %14s %10s %12.2f %10.1f %8.0f %14.1f\n", n, c, r, t, u, t * 1000 / c, mb, mb / t, k / 1024
  }'
done
