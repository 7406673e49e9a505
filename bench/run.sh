#!/usr/bin/env bash
# Builds the release program and runs it on every example design several times; prints, per
# design, the median wall time of a run and the peak resident memory of the runs.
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

printf '%-16s %6s %14s %16s\n' design runs "median wall s" "peak RSS MiB"
for dir in examples/*/; do
  name=$(basename "$dir")
  [ -f "$dir/canopywrights.txt" ] || continue
  times=()
  peak=0
  for ((k = 1; k <= runs; k++)); do
    rm -rf "$scratch/run" && mkdir -p "$scratch/run/wing"
    cp -r "$dir". "$scratch/run/wing"
    start=$(date +%s%N)
    if ! (cd "$scratch/run/wing" && /usr/bin/time -f '%M' -o "$scratch/rss" "$prog" >/dev/null); then
      echo "$name: the run failed" >&2
      exit 1
    fi
    end=$(date +%s%N)
    times+=($((end - start)))
    rss=$(tail -n 1 "$scratch/rss")
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m = (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2; printf "%.4f", m / 1e9}')
  printf '%-16s %6d %14s %16.1f\n' "$name" "$runs" "$median" "$(awk -v k="$peak" 'BEGIN {print k / 1024}')"
done
