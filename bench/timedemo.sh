#!/bin/sh
# Timed demo benchmark: plays a fixture demo on a level of 100 sectors with
# -timedemo (every tic drawn) and with -timedemo -nodraw (simulation only),
# several runs each, and prints the median frames per second of each.
#
#   bench/timedemo.sh [BUILD_DIR] [RUNS] [TICS]
#
# BUILD_DIR defaults to build/release (configured and built when needed),
# RUNS to 5, TICS (length of the demo) to 6000. The -nodraw runs play a demo
# 50 times as long, since without drawing a short one ends within a tic of
# the clock and its rate says nothing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
runs=${2:-5}
tics=${3:-6000}

if [ ! -x "$build/winqel64" ] || [ ! -x "$build/tests/mkwad" ] || [ ! -x "$build/tests/mkdemo" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j6 >/dev/null)
  build=$root/build/release
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vorn-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

"$build/tests/mkwad" minimal-iwad "$work/vorn2.wad"
"$build/tests/mkwad" bench100-monsters "$work/bench.wad"
"$build/tests/mkdemo" --tics "$tics" "$work/bench.lmp"
"$build/tests/mkdemo" --tics "$((tics * 50))" "$work/benchnd.lmp"

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# One run: the frame rate of the program's "Timed" line.
run_once() {
  (cd "$work" && "$build/winqel64" -iwad vorn2.wad -file bench.wad -nosound "$@" </dev/null 2>&1 || true) |
    sed -n 's/^Timed \([0-9]*\) gametics in \([0-9]*\) realtics = \([0-9.]*\) frames per second.*/\3 \1 \2/p'
}

# The median of the frame rates of RUNS runs with the given options.
median() {
  label=$1
  shift
  : >"$work/rates"
  i=0
  while [ "$i" -lt "$runs" ]; do
    line=$(run_once "$@")
    if [ -z "$line" ]; then
      echo "$label: a run printed no timing line" >&2
      exit 1
    fi
    echo "$line" >>"$work/rates"
    i=$((i + 1))
  done
  sort -n "$work/rates" | awk -v label="$label" '
    { rate[NR] = $1; tics = $2 }
    END {
      m = (NR % 2) ? rate[(NR + 1) / 2] : (rate[NR / 2] + rate[NR / 2 + 1]) / 2
      printf "%-20s median %.1f frames per second (%d runs of %d gametics)\n", label, m, NR, tics
    }'
}

median "-timedemo" -timedemo bench
median "-timedemo -nodraw" -timedemo benchnd -nodraw
